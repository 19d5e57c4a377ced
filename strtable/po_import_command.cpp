// strtable po-import [--language=CODE] <english.dll> <translation.po> <texts.rc>:
// checks every translation of the PO file against the English library and,
// when none is refused, writes the resource script of the language's
// string table. The language comes from the PO header unless given.
#include <iostream>

#include "command.h"
#include "common/atomic_file.h"
#include "common/hex.h"
#include "common/read_file.h"
#include "corvmsg_translation/languages.h"
#include "corvmsg_translation/po_file.h"
#include "corvmsg_translation/rc_script.h"
#include "corvmsg_translation/translation_import.h"
#include "reader/string_library.h"

namespace strtable {
namespace {

const corvmsg_translation::Language* chooseLanguage(const std::string& given,
                                                    const corvmsg_translation::PoFile& po,
                                                    const std::string& poName) {
  const std::string header = po.headerField("Language");
  const corvmsg_translation::Language* fromHeader =
      header.empty() ? nullptr : corvmsg_translation::findLanguage(header);
  if (!header.empty() && !fromHeader)
    throw corvmsg_translation::PoError(
        poName, 0,
        "the header's language \"" + header +
            "\" has no code page in strtable's table (see strtable language)");
  if (given.empty()) {
    if (!fromHeader)
      throw corvmsg_translation::PoError(poName, 0,
                                         "the header names no language: give --language=CODE");
    return fromHeader;
  }
  const corvmsg_translation::Language* chosen = corvmsg_translation::findLanguage(given);
  if (!chosen)
    throw corvmsg_translation::PoError(
        {}, 0, "unknown language \"" + given + "\" (see strtable language)");
  if (fromHeader && fromHeader != chosen)
    throw corvmsg_translation::PoError(poName, 0,
                                       "the header's language is " + header + ", not " + given);
  return chosen;
}

}  // namespace

int runPoImport(const Invocation& call) {
  const std::vector<std::string>& files = call.operands;
  const std::string& poName = files[1];
  const reader::StringLibrary english = reader::StringLibrary::openFile(files[0]);
  const corvmsg_translation::PoFile po =
      corvmsg_translation::parsePo(common::ReadFile(poName), poName);
  const corvmsg_translation::Language& language =
      *chooseLanguage(call.option("language"), po, poName);
  const corvmsg_translation::ImportResult result =
      corvmsg_translation::importTranslation(english, po, poName, language);
  for (const corvmsg_translation::Note& note : result.notes)
    std::cerr << poName << ":" << note.line << ": note: " << note.message << "\n";
  for (const corvmsg_translation::Refusal& refusal : result.refusals)
    std::cerr << corvmsg_translation::describeRefusal(refusal, poName);
  std::cerr << poName << ": " << language.localeName << " (language "
            << common::Hex(language.languageId) << ", code page " << language.codePage
            << "): " << result.translated << " texts translated, " << result.untranslated
            << " stay English, " << result.refusals.size() << " refused\n";
  if (!result.refusals.empty()) {
    std::cerr << poName
              << ": nothing written: fix the refused translations, or empty their msgstr\n";
    return kFailed;
  }
  const common::WriteResult written = common::ReplaceFile(
      files[2], corvmsg_translation::formatLanguageScript(result.texts, language, poName));
  return written.ok() ? kOk : usageError(call.command, written.error);
}

}  // namespace strtable
