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
#include "common/atomic_file.h"
#include "common/hex.h"
#include "common/input_error.h"
#include "common/read_file.h"
#include "corvmsg_translation/languages.h"
#include "corvmsg_translation/po_file.h"
#include "corvmsg_translation/rc_script.h"
#include "corvmsg_translation/translation_import.h"
#include "reader/string_library.h"

namespace strtable {
namespace {

using corvmsg_translation::Kept;

// The language of the import: --language=CODE when given, which wins over
// the header (a platform's export may name the language its own way, or
// not at all); else the header's.
const corvmsg_translation::Language* ChooseLanguage(const std::string& given,
                                                    const corvmsg_translation::PoFile& po,
                                                    const std::string& poName) {
  const std::string header = po.HeaderField("Language");
  if (!given.empty()) {
    const corvmsg_translation::Language* chosen = corvmsg_translation::FindLanguage(given);
    if (!chosen)
      throw corvmsg_translation::PoError(
          {}, 0, "--language: " + corvmsg_translation::WhyNoLanguage(given));
    if (!header.empty() && corvmsg_translation::FindLanguage(header) != chosen)
      std::cerr << common::Located(poName, 0,
                                   "note: the header's language is " + header + "; --language=" +
                                       given + " builds " + std::string(chosen->localeName))
                << "\n";
    return chosen;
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
  return fromHeader;
}

// The reasons "--fail-on=fuzzy,stale" names; throws InputError when a word
// names none.
std::set<Kept> ParseGate(const std::string& list) {
  std::set<Kept> gate;
  if (list.empty()) return gate;
  size_t start = 0;
  while (start <= list.size()) {
    const size_t comma = std::min(list.find(',', start), list.size());
    const std::string word = list.substr(start, comma - start);
    Kept why;
    if (word == "all")
      gate.insert(std::begin(corvmsg_translation::kEveryKept),
                  std::end(corvmsg_translation::kEveryKept));
    else if (corvmsg_translation::KeptFromName(word, why))
      gate.insert(why);
    else
      throw common::InputError({}, 0,
                               "--fail-on names fuzzy, untranslated, stale, protected, unknown "
                               "or all, separated by commas, not \"" +
                                   list + "\"");
    start = comma + 1;
  }
  return gate;
}

void PrintNotes(const corvmsg_translation::ImportResult& result, const std::string& poName,
                const std::set<Kept>& gate) {
  for (const corvmsg_translation::Note& note : result.notes) {
    // A new translation leaves most texts untranslated: those are counted,
    // and listed one by one when the gate asks about them.
    if (note.why == Kept::kUntranslated && !gate.count(note.why)) continue;
    std::cerr << common::Located(poName, note.line, "note: " + note.message) << "\n";
  }
}

std::string Summary(const corvmsg_translation::ImportResult& result) {
  std::string line = std::to_string(result.translated) + " translated";
  for (Kept why : corvmsg_translation::kEveryKept) {
    const auto count = result.kept.find(why);
    line += ", " + std::to_string(count == result.kept.end() ? 0 : count->second) + " " +
            corvmsg_translation::KeptName(why);
  }
  return line + ", " + std::to_string(result.refusals.size()) + " refused";
}

// The texts the gate fails on, "3 fuzzy, 1 stale"; empty when it passes.
std::string GateFailures(const corvmsg_translation::ImportResult& result,
                         const std::set<Kept>& gate) {
  std::string failures;
  for (Kept why : gate)
    if (const auto count = result.kept.find(why); count != result.kept.end() && count->second)
      failures += (failures.empty() ? "" : ", ") + std::to_string(count->second) + " " +
                  corvmsg_translation::KeptName(why);
  return failures;
}

}  // namespace

int RunPoImport(const Invocation& call) {
  const std::set<Kept> gate = ParseGate(call.Option("fail-on"));
  const std::vector<std::string>& files = call.operands;
  const std::string& poName = files[1];
  const reader::StringLibrary english =
      OpenEnglishLibrary(files[0], "translations are checked against");
  const corvmsg_translation::PoFile po =
      corvmsg_translation::ParsePo(common::ReadFile(poName), poName);
  const corvmsg_translation::Language& language =
      *ChooseLanguage(call.Option("language"), po, poName);
  const corvmsg_translation::ImportResult result =
      corvmsg_translation::ImportTranslation(english, po, poName, language);
  PrintNotes(result, poName, gate);
  for (const corvmsg_translation::Refusal& refusal : result.refusals)
    std::cerr << corvmsg_translation::DescribeRefusal(refusal, poName);
  std::cerr << poName << ": " << language.localeName << " (language "
            << common::Hex(language.languageId) << ", code page " << language.codePage
            << "): " << Summary(result) << "\n";
  if (!result.refusals.empty()) {
    std::cerr << poName
              << ": nothing written: fix the refused translations, or empty their msgstr\n";
    return kFailed;
  }
  if (const std::string failures = GateFailures(result, gate); !failures.empty()) {
    std::cerr << poName << ": nothing written: " << failures
              << " text(s) keep their English, which --fail-on refuses\n";
    return kFailed;
  }
  const common::WriteResult written = common::ReplaceFile(
      files[2], corvmsg_translation::FormatLanguageScript(result.texts, language, poName));
  return written.Ok() ? kOk : UsageError(call.command, written.error);
}

}  // namespace strtable
