// strtable po-import [--language=CODE] <english.dll> <translation.po> <texts.rc>:
// checks every translation of the PO file against the English library and,
// when none is refused, writes the resource script of the language's
// string table. The language comes from the PO header unless given.
#include <iostream>

#include "atomic_file.h"
#include "command.h"
#include "hex.h"
#include "languages.h"
#include "po_file.h"
#include "rc_script.h"
#include "read_file.h"
#include "string_library.h"
#include "translation_import.h"

namespace strtable {
namespace {

const translation::Language* chooseLanguage(const std::string& given, const translation::PoFile& po,
                                            const std::string& poName) {
  const std::string header = po.headerField("Language");
  const translation::Language* fromHeader =
      header.empty() ? nullptr : translation::findLanguage(header);
  if (!header.empty() && !fromHeader)
    throw translation::PoError(
        poName, 0,
        "the header's language \"" + header +
            "\" has no code page in strtable's table (see strtable language)");
  if (given.empty()) {
    if (!fromHeader)
      throw translation::PoError(poName, 0, "the header names no language: give --language=CODE");
    return fromHeader;
  }
  const translation::Language* chosen = translation::findLanguage(given);
  if (!chosen)
    throw translation::PoError({}, 0, "unknown language \"" + given + "\" (see strtable language)");
  if (fromHeader && fromHeader != chosen)
    throw translation::PoError(poName, 0, "the header's language is " + header + ", not " + given);
  return chosen;
}

}  // namespace

int runPoImport(const Invocation& call) {
  const std::vector<std::string>& files = call.operands;
  const std::string& poName = files[1];
  const reader::StringLibrary english = reader::StringLibrary::openFile(files[0]);
  const translation::PoFile po = translation::parsePo(common::ReadFile(poName), poName);
  const translation::Language& language = *chooseLanguage(call.option("language"), po, poName);
  const translation::ImportResult result =
      translation::importTranslation(english, po, poName, language);
  for (const translation::Note& note : result.notes)
    std::cerr << poName << ":" << note.line << ": note: " << note.message << "\n";
  for (const translation::Refusal& refusal : result.refusals)
    std::cerr << translation::describeRefusal(refusal, poName);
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
      files[2], translation::formatLanguageScript(result.texts, language, poName));
  return written.ok() ? kOk : usageError(call.command, written.error);
}

}  // namespace strtable
