// strtable po-import [--language=CODE] <english.dll> <translation.po> <texts.rc>:
// checks every translation of the PO file against the English library and,
// when none is refused, writes the resource script of the language's
// string table. The language comes from the PO header unless given.
#include <iostream>

#include "command.h"
#include "languages.h"
#include "output_file.h"
#include "po_file.h"
#include "rc_script.h"
#include "string_library.h"
#include "template_export.h"
#include "translation_import.h"

namespace strtable {
namespace {

const translation::Language* chooseLanguage(const std::string& given, const translation::PoFile& po,
                                            const std::string& poName) {
  const std::string header = po.headerField("Language");
  const translation::Language* fromHeader =
      header.empty() ? nullptr : translation::findLanguage(header);
  if (!header.empty() && !fromHeader)
    throw translation::PoError(poName + ": the header's language \"" + header +
                               "\" has no code page in strtable's table (see strtable language)");
  if (given.empty()) {
    if (!fromHeader)
      throw translation::PoError(poName + ": the header names no language: give --language=CODE");
    return fromHeader;
  }
  const translation::Language* chosen = translation::findLanguage(given);
  if (!chosen)
    throw translation::PoError("unknown language \"" + given + "\" (see strtable language)");
  if (fromHeader && fromHeader != chosen)
    throw translation::PoError(poName + ": the header's language is " + header + ", not " + given);
  return chosen;
}

}  // namespace

int runPoImport(const std::vector<std::string>& args) {
  const auto [languageCode, files] = splitLanguageOption(args);
  if (files.size() != 3)
    return usageError("po-import",
                      "expected [--language=CODE] <english.dll> <translation.po> <texts.rc>");
  const std::string& poName = files[1];
  try {
    const reader::StringLibrary english = reader::StringLibrary::openFile(files[0]);
    const std::string other = translation::otherLanguageThanEnglish(english);
    if (!other.empty())
      return usageError("po-import", files[0] + " holds texts in " + other +
                                         ": translations are checked against the English library");
    std::string content, error;
    if (!translation::readWholeFile(poName, content, error)) return usageError("po-import", error);
    const translation::PoFile po = translation::parsePo(content, poName);
    const translation::Language& language = *chooseLanguage(languageCode, po, poName);
    const translation::ImportResult result =
        translation::importTranslation(english, po, poName, language);
    for (const translation::Note& note : result.notes)
      std::cerr << poName << ":" << note.line << ": note: " << note.message << "\n";
    for (const translation::Refusal& refusal : result.refusals)
      std::cerr << translation::describeRefusal(refusal, poName);
    std::cerr << poName << ": " << language.localeName << " (language 0x" << std::hex
              << language.languageId << std::dec << ", code page " << language.codePage
              << "): " << result.translated << " texts translated, " << result.untranslated
              << " stay English, " << result.refusals.size() << " refused\n";
    if (!result.refusals.empty()) {
      std::cerr << poName
                << ": nothing written: fix the refused translations, or empty their msgstr\n";
      return kFailed;
    }
    error = translation::writeFileAtomically(
        files[2], translation::formatLanguageScript(result.texts, language, poName));
    return error.empty() ? kOk : usageError("po-import", error);
  } catch (const reader::ReadError& e) {
    return usageError("po-import", e.what());
  } catch (const std::runtime_error& e) {  // PoError, CodePageError
    return usageError("po-import", e.what());
  }
}

}  // namespace strtable
