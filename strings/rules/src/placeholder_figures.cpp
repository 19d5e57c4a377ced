// Figures of the placeholders: how often each kind of conversion occurs and
// in how many texts, counted with a real conversion scanner.
#include <algorithm>
#include <iterator>
#include <map>
#include <set>

#include "corvmsg_rules/printf_scanner.h"
#include "figures.h"
#include "library_checks.h"

namespace corvmsg_rules {
namespace {

struct Kind {
  const char* spec;
  long occurrences;
  long texts;
};

// The conversions the application's formatter is given, as written.
constexpr Kind kKinds[] = {
    {"%s", 347, 271}, {"%d", 169, 141}, {"%g", 93, 41}, {"%Fs", 65, 47},   {"%ld", 55, 46},
    {"%f", 16, 9},    {"%c", 6, 5},     {"%lx", 3, 3},  {"%.7g", 3, 1},    {"%.1f", 2, 1},
    {"%.6f", 2, 2},   {"%x", 2, 2},     {"%i", 1, 1},   {"%.150Fs", 1, 1},
};

using BySpec = std::map<std::string, std::vector<uint32_t>>;  // by spec as written

// What the scanner found in all texts, as text numbers.
struct Placeholders {
  BySpec occurrences, textsWith;
  std::vector<uint32_t> withAny, malformed, lone;
};

Placeholders ScanPlaceholders(const StringLibrary& library) {
  Placeholders found;
  for (const NumberedText& t : StoredTexts(library)) {
    const FormatScan scan = ScanFormat(t.text);
    if (!scan.malformed.empty()) found.malformed.push_back(t.number);
    if (scan.conversions.empty()) continue;
    found.withAny.push_back(t.number);
    std::set<std::string> kindsHere;
    for (const Conversion& c : scan.conversions) {
      found.occurrences[c.spec].push_back(t.number);
      kindsHere.insert(c.spec);
    }
    for (const std::string& spec : kindsHere) found.textsWith[spec].push_back(t.number);
    if (scan.conversions.size() == 1 && scan.conversions[0].spec.size() == t.text.size())
      found.lone.push_back(t.number);
  }
  return found;
}

std::vector<uint32_t> NumbersOf(const BySpec& bySpec, const char* spec) {
  const auto found = bySpec.find(spec);
  return found == bySpec.end() ? std::vector<uint32_t>{} : found->second;
}

bool Listed(const std::string& spec) {
  return std::any_of(std::begin(kKinds), std::end(kKinds),
                     [&](const Kind& kind) { return spec == kind.spec; });
}

// One figure for the occurrences of every kind outside kKinds, naming them.
void UnlistedFigure(FigureList& figures, const Placeholders& found) {
  std::vector<uint32_t> unlisted;
  std::string others;
  for (const auto& [spec, numbers] : found.occurrences) {
    if (Listed(spec)) continue;
    unlisted.insert(unlisted.end(), numbers.begin(), numbers.end());
    others += (others.empty() ? " (" : " ") + spec;
  }
  if (!others.empty()) others += ")";
  figures.Count("unlisted-conversions",
                "occurrences of conversions that are not among the kinds above" + others, 0,
                unlisted);
}

}  // namespace

Figures PlaceholderFigures(const StringLibrary& library) {
  const Placeholders found = ScanPlaceholders(library);
  FigureList figures;
  const std::string scanner =
      "conversion = % [flags -+ #0] [width] [.precision] [length h hh l ll L F N] letter";
  figures.Count("texts-with-placeholders", "texts with at least one conversion; " + scanner, 401,
                found.withAny);
  for (const Kind& kind : kKinds) {
    figures.Count(std::string("occurrences-") + kind.spec,
                  std::string("occurrences of ") + kind.spec +
                      " exactly as written (a text is listed once per occurrence)",
                  kind.occurrences, NumbersOf(found.occurrences, kind.spec));
    figures.Count(std::string("texts-with-") + kind.spec, std::string("texts with ") + kind.spec,
                  kind.texts, NumbersOf(found.textsWith, kind.spec));
  }
  UnlistedFigure(figures, found);
  figures.Count("malformed-percent", "texts with a % that starts no conversion", 0,
                found.malformed);
  // No text holds "%%": the structural check no-double-percent holds that
  // rule; the figure shows its count beside the other placeholders.
  Findings doublePercent;
  CheckNoDoublePercent(library, doublePercent);
  figures.CountHeldBy("no-double-percent", "double-percent", "texts with %%",
                      doublePercent.empty() ? std::vector<uint32_t>{} : doublePercent[0].numbers);
  figures.Count("lone-placeholder", "texts that are one conversion and nothing else", 6,
                found.lone);
  return figures.Take();
}

}  // namespace corvmsg_rules
