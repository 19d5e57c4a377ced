// strtable po-import [--language=CODE] [--fail-on=REASONS] <english.dll>
// <translation.po> <texts.rc>: checks every translation of the PO file
// against the English library and, when none is refused, writes the
// resource script of the language's string table. The language comes from
// the PO header unless given. Every text that keeps its English is noted
// with its number and why, and a summary line counts them; --fail-on makes
// the reasons it names (fuzzy, untranslated, stale, protected, unknown, or
// all) fail the import, for a release gate.
#include <algorithm>
#include <iostream>
#include <iterator>
#include <set>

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

// The language of the import: --language=CODE when given, which wins over
// the header (a platform's export may name the language its own way, or
// not at all); else the header's.
const translation::Language* chooseLanguage(const std::string& given, const translation::PoFile& po,
                                            const std::string& poName) {
  const std::string header = po.headerField("Language");
  if (!given.empty()) {
    const translation::Language* chosen = translation::findLanguage(given);
    if (!chosen)
      throw translation::PoError("unknown language \"" + given + "\" (see strtable language)");
    if (!header.empty() && translation::findLanguage(header) != chosen)
      std::cerr << poName << ": note: the header's language is " << header
                << "; --language=" << given << " builds " << chosen->localeName << "\n";
    return chosen;
  }
  if (header.empty())
    throw translation::PoError(poName + ": the header names no language: give --language=CODE");
  const translation::Language* fromHeader = translation::findLanguage(header);
  if (!fromHeader)
    throw translation::PoError(poName + ": the header's language \"" + header +
                               "\" is not in strtable's table (see strtable language): give "
                               "--language=CODE");
  return fromHeader;
}

// The reasons "--fail-on=fuzzy,stale" names; false when a word names none.
bool parseGate(const std::string& list, std::set<translation::Kept>& gate) {
  size_t start = 0;
  while (start <= list.size()) {
    const size_t comma = std::min(list.find(',', start), list.size());
    const std::string word = list.substr(start, comma - start);
    translation::Kept why;
    if (word == "all")
      gate.insert(std::begin(translation::kEveryKept), std::end(translation::kEveryKept));
    else if (translation::keptFromName(word, why))
      gate.insert(why);
    else
      return false;
    start = comma + 1;
  }
  return true;
}

void printNotes(const translation::ImportResult& result, const std::string& poName,
                const std::set<translation::Kept>& gate) {
  for (const translation::Note& note : result.notes) {
    // A new translation leaves most texts untranslated: those are counted,
    // and listed one by one when the gate asks about them.
    if (note.why == translation::Kept::kUntranslated && !gate.count(note.why)) continue;
    std::cerr << poName << (note.line ? ":" + std::to_string(note.line) : std::string())
              << ": note: " << note.message << "\n";
  }
}

std::string summary(const translation::ImportResult& result) {
  std::string line = std::to_string(result.translated) + " translated";
  for (translation::Kept why : translation::kEveryKept) {
    const auto count = result.kept.find(why);
    line += ", " + std::to_string(count == result.kept.end() ? 0 : count->second) + " " +
            translation::keptName(why);
  }
  return line + ", " + std::to_string(result.refusals.size()) + " refused";
}

// The texts the gate fails on, "3 fuzzy, 1 stale"; empty when it passes.
std::string gateFailures(const translation::ImportResult& result,
                         const std::set<translation::Kept>& gate) {
  std::string failures;
  for (translation::Kept why : gate)
    if (const auto count = result.kept.find(why); count != result.kept.end() && count->second)
      failures += (failures.empty() ? "" : ", ") + std::to_string(count->second) + " " +
                  translation::keptName(why);
  return failures;
}

constexpr const char* kUsage =
    "expected [--language=CODE] [--fail-on=fuzzy,untranslated,stale,protected,unknown|all] "
    "<english.dll> <translation.po> <texts.rc>";

}  // namespace

int runPoImport(const std::vector<std::string>& args) {
  std::set<translation::Kept> gate;
  std::vector<std::string> rest;
  for (const std::string& arg : args) {
    if (!arg.starts_with("--fail-on="))
      rest.push_back(arg);
    else if (!parseGate(arg.substr(10), gate))
      return usageError("po-import",
                        "--fail-on names fuzzy, untranslated, stale, protected, "
                        "unknown or all, separated by commas, not \"" +
                            arg.substr(10) + "\"");
  }
  const auto [languageCode, files] = splitLanguageOption(rest);
  if (files.size() != 3) return usageError("po-import", kUsage);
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
    printNotes(result, poName, gate);
    for (const translation::Refusal& refusal : result.refusals)
      std::cerr << translation::describeRefusal(refusal, poName);
    std::cerr << poName << ": " << language.localeName << " (language 0x" << std::hex
              << language.languageId << std::dec << ", code page " << language.codePage
              << "): " << summary(result) << "\n";
    if (!result.refusals.empty()) {
      std::cerr << poName
                << ": nothing written: fix the refused translations, or empty their msgstr\n";
      return kFailed;
    }
    if (const std::string failures = gateFailures(result, gate); !failures.empty()) {
      std::cerr << poName << ": nothing written: " << failures
                << " text(s) keep their English, which --fail-on refuses\n";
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
