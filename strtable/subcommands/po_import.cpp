// strtable po-import [--language=CODE] [--fail-on=REASONS] [--list=REASONS]
// [--format=text|json] [--substitute] [--check] <english.dll> <translation.po>
// [<texts.rc>]: checks every translation of the PO file against the English
// library and, when none is refused, writes the resource script of the
// language's string table (with --check: writes nothing). The language comes
// from the PO header unless given. Every text that keeps its English is
// noted with its number and why, and a summary line counts them; --fail-on
// makes the reasons it names (corvmsg_translation::KeptWords) fail the
// import, for a release gate; --list prints the notes of the reasons it
// names that are otherwise only counted (untranslated); --substitute stores the code page's
// standard substitutes for characters it lacks, with a note per text. --format=json prints the
// whole report as one JSON object on standard output instead, and so takes
// a file, not "-", for the script.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>

#include "command_table.h"
#include "common/atomic_file.h"
#include "common/hex.h"
#include "common/input_error.h"
#include "common/read_file.h"
#include "common/text_codec.h"
#include "common/text_escape.h"
#include "corvmsg_translation/languages.h"
#include "corvmsg_translation/po_file.h"
#include "corvmsg_translation/rc_script.h"
#include "corvmsg_translation/translation_import.h"
#include "corvmsg_translation/translation_rules.h"
#include "corvmsg_translation/word_count.h"
#include "english_library.h"
#include "exit_status.h"
#include "reader/string_library.h"
#include "usage.h"

namespace strtable {
namespace {

using corvmsg_translation::Kept;

// The language of the import: the one --language named (`given`), which wins
// over the header (a platform's export may name the language its own way,
// or not at all); else the header's. `note` says when the two differ.
const corvmsg_translation::Language* ChooseLanguage(const corvmsg_translation::Language* given,
                                                    const std::string& givenCode,
                                                    const corvmsg_translation::PoFile& po,
                                                    const std::string& poName, std::string& note) {
  const std::string header = po.HeaderField("Language");
  if (given) {
    if (!header.empty() && corvmsg_translation::FindLanguage(header) != given)
      note = "the header's language is " + header + "; --language=" + givenCode + " builds " +
             std::string(given->localeName);
    return given;
  }
  if (header.empty())
    throw corvmsg_translation::PoError(poName, 0,
                                       "the header names no language: give --language=CODE");
  const corvmsg_translation::Language* fromHeader = corvmsg_translation::FindLanguage(header);
  // --language helps only a header that names a language of the table its
  // own way; for one the table lacks it would lead in a circle.
  if (!fromHeader)
    throw corvmsg_translation::PoError(
        poName, 0, "the header's language: " + corvmsg_translation::WhyNoLanguage(header));
  // A file named for one language ("zh_TW.po") whose header names another
  // is checked in the header's code page: say so, and how to build the other.
  const std::string stem = std::filesystem::path(poName).stem().string();
  const corvmsg_translation::Language* fromName = corvmsg_translation::FindLanguage(stem);
  if (fromName && fromName != fromHeader)
    note = "the header's language is " + header + " (" + std::string(fromHeader->englishName) +
           ", code page " + std::to_string(fromHeader->codePage) + "), which this file is " +
           "checked and built as; the file's name names " + stem + " (" +
           std::string(fromName->englishName) + ", code page " +
           std::to_string(fromName->codePage) + "): give --language=" + stem +
           " or correct the header";
  return fromHeader;
}

std::string ReasonsError(const std::string& option, const std::string& list) {
  return "--" + option + " names " + corvmsg_translation::KeptWords() +
         ", separated by commas, not \"" + list + "\"";
}

// What the run was asked for, beside its files.
struct Report {
  std::string poName;
  const corvmsg_translation::Language* language = nullptr;
  std::string languageNote;  // the header names another language than --language or the file name
  std::set<Kept> gate;       // --fail-on
  std::set<Kept> listed;     // the notes printed one by one: --list and the gate
  bool check = false;        // --check: nothing is written
};

// The notes printed: a new translation leaves most texts untranslated;
// those are counted, and listed one by one only when asked.
bool Printed(const corvmsg_translation::Note& note, const Report& report) {
  return note.why != Kept::kUntranslated || report.listed.count(note.why);
}

// A note is an error when the gate fails on its reason, in both formats.
const char* Severity(const corvmsg_translation::Note& note, const Report& report) {
  return report.gate.count(note.why) ? "error" : "note";
}

size_t Count(const corvmsg_translation::ImportResult& result, Kept why) {
  const auto count = result.kept.find(why);
  return count == result.kept.end() ? 0 : count->second;
}

// The texts the gate fails on, "3 fuzzy, 1 stale"; empty when it passes.
std::string GateFailures(const corvmsg_translation::ImportResult& result,
                         const std::set<Kept>& gate) {
  std::string failures;
  for (Kept why : gate)
    if (const size_t count = Count(result, why))
      failures += (failures.empty() ? "" : ", ") + std::to_string(count) + " " +
                  corvmsg_translation::KeptName(why);
  return failures;
}

// The English texts still to translate: those kept English for want of a
// usable translation (untranslated, fuzzy, stale) and those refused, each
// once.
corvmsg_translation::WordCount WordsToTranslate(const reader::StringLibrary& english,
                                                const corvmsg_translation::ImportResult& result) {
  std::vector<std::u16string> texts;
  for (const corvmsg_translation::Note& note : result.notes)
    if (note.why == Kept::kUntranslated || note.why == Kept::kFuzzy || note.why == Kept::kStale)
      texts.emplace_back(english.View(note.number));
  for (const corvmsg_translation::Refusal& refusal : result.refusals)
    texts.push_back(refusal.english);
  return corvmsg_translation::CountWords(texts);
}

// What to do about the refusals, one piece of advice for each kind: a
// refused translation is fixed or emptied; a text whose English the code
// page cannot hold needs a translation, whatever kept it English.
std::string RefusalAdvice(const corvmsg_translation::ImportResult& result, uint16_t codePage) {
  size_t translations = 0;
  std::map<Kept, size_t> english;
  for (const corvmsg_translation::Refusal& refusal : result.refusals)
    refusal.keptEnglish ? ++english[*refusal.keptEnglish] : ++translations;
  std::vector<std::string> advice;
  if (translations)
    advice.push_back("fix the " + std::to_string(translations) +
                     " refused translation(s), or empty their msgstr");
  const std::string cannot =
      "text(s) whose English code page " + std::to_string(codePage) + " cannot hold";
  for (const auto& [why, count] : english) {
    const std::string n = std::to_string(count);
    if (why == Kept::kFuzzy)
      advice.push_back("review the fuzzy translation(s) of the " + n + " " + cannot +
                       " and remove the mark");
    else if (why == Kept::kStale)
      advice.push_back("update the " + n + " " + cannot +
                       " with msgmerge, whose entries are for older English texts, and translate "
                       "them");
    else
      advice.push_back("translate the " + n + " " + cannot);
  }
  std::string text;
  for (const std::string& piece : advice) text += (text.empty() ? "" : "; ") + piece;
  return text;
}

// Why nothing is written; empty when the import passed.
std::string Failure(const corvmsg_translation::ImportResult& result, const Report& report) {
  std::string failure = RefusalAdvice(result, report.language->codePage);
  if (const std::string gate = GateFailures(result, report.gate); !gate.empty())
    failure += (failure.empty() ? "" : "; ") + gate +
               " text(s) keep their English, which --fail-on refuses";
  return failure;
}

std::string Summary(const corvmsg_translation::ImportResult& result) {
  std::string line = std::to_string(result.translated) + " translated";
  for (Kept why : corvmsg_translation::kEveryKept)
    line += ", " + std::to_string(Count(result, why)) + " " + corvmsg_translation::KeptName(why);
  return line + ", " + std::to_string(result.refusals.size()) + " refused";
}

void PrintText(const corvmsg_translation::ImportResult& result, const Report& report,
               const corvmsg_translation::WordCount& words, const std::string& failure) {
  const std::string& poName = report.poName;
  if (!report.languageNote.empty())
    std::cerr << common::Located(poName, 0, "note: " + report.languageNote) << "\n";
  for (const corvmsg_translation::Note& note : result.notes)
    if (Printed(note, report))
      std::cerr << common::Located(poName, note.line,
                                   std::string(Severity(note, report)) + ": " + note.message)
                << "\n";
  for (const corvmsg_translation::Substitution& substitution : result.substitutions)
    std::cerr << common::Located(poName, substitution.line, "note: " + substitution.message)
              << "\n";
  for (const corvmsg_translation::Refusal& refusal : result.refusals)
    std::cerr << corvmsg_translation::DescribeRefusal(refusal, poName);
  const corvmsg_translation::Language& language = *report.language;
  std::cerr << poName << ": " << language.localeName << " (language "
            << common::Hex(language.languageId) << ", code page " << language.codePage
            << "): " << Summary(result) << "\n";
  std::cerr << poName << ": to translate: " << words.words << " words in " << words.texts
            << " texts, placeholders and " << words.repeats << " repeated texts left out\n";
  if (!failure.empty())
    std::cerr << poName << ": nothing written: " << failure << "\n";
  else if (report.check)
    std::cerr << poName << ": nothing written (--check)\n";
}

std::string JsonString(const std::string& text) {
  return "\"" + common::Escaped(text, common::kJsonString) + "\"";
}

// One finding of the JSON report: the check's id, where, how grave, what,
// and the two texts it is about ("" where there is none).
struct JsonFinding {
  std::string check;
  uint16_t number = 0;
  size_t line = 0;
  const char* severity = "note";
  std::string message;
  std::u16string_view english;
  std::u16string_view translation;

  std::string Json() const {
    return "    {\"check\": " + JsonString(check) + ", \"number\": " + std::to_string(number) +
           ", \"line\": " + std::to_string(line) + ", \"severity\": \"" + severity +
           "\", \"message\": " + JsonString(message) +
           ", \"english\": " + JsonString(common::Utf16ToUtf8(english)) +
           ", \"translation\": " + JsonString(common::Utf16ToUtf8(translation)) + "}";
  }
};

void PrintJson(const reader::StringLibrary& english,
               const corvmsg_translation::ImportResult& result, const Report& report,
               const corvmsg_translation::WordCount& words, const std::string& failure,
               bool written) {
  std::vector<std::string> findings;
  if (!report.languageNote.empty())
    findings.push_back(JsonFinding{"language", 0, 0, "note", report.languageNote, {}, {}}.Json());
  for (const corvmsg_translation::Note& note : result.notes)
    if (Printed(note, report))
      findings.push_back(JsonFinding{corvmsg_translation::KeptName(note.why), note.number,
                                     note.line, Severity(note, report), note.message,
                                     english.View(note.number), note.translation}
                             .Json());
  for (const corvmsg_translation::Substitution& substitution : result.substitutions)
    findings.push_back(JsonFinding{"substitute", substitution.number, substitution.line, "note",
                                   substitution.message, english.View(substitution.number),
                                   substitution.translation}
                           .Json());
  for (const corvmsg_translation::Refusal& refusal : result.refusals)
    for (const corvmsg_translation::Finding& finding : refusal.findings)
      findings.push_back(JsonFinding{finding.rule, refusal.number, refusal.line,
                                     corvmsg_translation::kRefusalSeverity, finding.message,
                                     refusal.english, refusal.translation}
                             .Json());
  const corvmsg_translation::Language& language = *report.language;
  std::ostringstream out;
  out << "{\n  \"file\": " << JsonString(report.poName)
      << ",\n  \"language\": {\"locale\": " << JsonString(std::string(language.localeName))
      << ", \"id\": " << language.languageId << ", \"codePage\": " << language.codePage
      << "},\n  \"findings\": [";
  for (size_t i = 0; i < findings.size(); ++i) out << (i ? ",\n" : "\n") << findings[i];
  out << (findings.empty() ? "],\n" : "\n  ],\n")
      << "  \"summary\": {\"translated\": " << result.translated;
  for (Kept why : corvmsg_translation::kEveryKept)
    out << ", \"" << corvmsg_translation::KeptName(why) << "\": " << Count(result, why);
  out << ", \"refused\": " << result.refusals.size()
      << "},\n  \"toTranslate\": {\"words\": " << words.words << ", \"texts\": " << words.texts
      << ", \"repeats\": " << words.repeats << "},\n  \"written\": " << (written ? "true" : "false")
      << ",\n  \"failure\": " << JsonString(failure) << "\n}\n";
  std::cout << out.str();
}

}  // namespace

int RunPoImport(const Invocation& call) {
  const std::string format = call.Option("format", "text");
  if (format != "text" && format != "json")
    return UsageError(call.command, "unknown format '" + format + "' (text or json)");
  Report report;
  report.check = call.Switch("check");
  const std::vector<std::string>& files = call.operands;
  if (files.size() != (report.check ? 2u : 3u))
    return UsageError(call.command, report.check ? "--check writes nothing: give no <texts.rc>"
                                                 : "give the <texts.rc> to write, or --check");
  // The report and the script would run together on standard output.
  if (format == "json" && !report.check && files[2] == "-")
    return UsageError(call.command,
                      "--format=json prints the report on standard output: give a file for "
                      "<texts.rc>, not \"-\", or --check");
  for (const char* option : {"fail-on", "list"}) {
    const auto reasons = corvmsg_translation::ParseKeptList(call.Option(option));
    if (!reasons) return UsageError(call.command, ReasonsError(option, call.Option(option)));
    (std::string(option) == "fail-on" ? report.gate : report.listed) = *reasons;
  }
  report.listed.insert(report.gate.begin(), report.gate.end());
  const std::string languageCode = call.Option("language");
  const corvmsg_translation::Language* given = nullptr;
  if (!languageCode.empty() && !(given = corvmsg_translation::FindLanguage(languageCode)))
    return UsageError(call.command,
                      "--language: " + corvmsg_translation::WhyNoLanguage(languageCode));

  report.poName = files[1];
  const reader::StringLibrary english =
      OpenEnglishLibrary(files[0], "translations are checked against");
  const corvmsg_translation::PoFile po =
      corvmsg_translation::ParsePo(common::ReadFile(report.poName), report.poName);
  report.language = ChooseLanguage(given, languageCode, po, report.poName, report.languageNote);
  const corvmsg_translation::ImportResult result = corvmsg_translation::ImportTranslation(
      english, po, report.poName, *report.language, {.substitute = call.Switch("substitute")});
  const corvmsg_translation::WordCount words = WordsToTranslate(english, result);
  const std::string failure = Failure(result, report);
  // Written before the report is printed, so that the report says what
  // became of the file.
  common::WriteResult saved;
  if (failure.empty() && !report.check)
    saved = common::WriteOutput(files[2], corvmsg_translation::FormatLanguageScript(
                                              result.texts, *report.language, report.poName));
  if (format == "json")
    PrintJson(english, result, report, words, failure.empty() ? saved.error : failure,
              failure.empty() && !report.check && saved.Ok());
  else
    PrintText(result, report, words, failure);
  if (!failure.empty()) return kFailed;
  return saved.Ok() ? kOk : FileError(call.command, saved.error);
}

}  // namespace strtable
