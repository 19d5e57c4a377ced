// Figures of the placeholders: how often each kind of conversion occurs and
// in how many texts, counted with a real conversion scanner.
#include <map>
#include <set>

#include "figures.h"
#include "printf_scanner.h"

namespace corvmsg_rules {
namespace {

// A spec matches by exact spelling, so "%f" and "%.1f" are separate kinds. texts is below
// occurrences when a text repeats a spec: "%s" occurs 347 times in 271 texts.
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

}  // namespace

// Makes one pass over the texts to collect their numbers per spec, then turns each list into a
// figure. The tests for "%%" and malformed percents come before the early continue, so a text
// without conversions still counts there.
Figures placeholderFigures(const StringLibrary& library) {
  std::map<std::string, std::vector<uint32_t>> occurrences, textsWith;  // by spec as written
  std::vector<uint32_t> withAny, doublePercent, malformed, unlisted, lone;
  std::set<std::string> unlistedSpecs;
  for (const NumberedText& t : storedTexts(library)) {
    const FormatScan scan = scanFormat(t.text);
    if (scan.doublePercents) doublePercent.push_back(t.number);
    if (!scan.malformed.empty()) malformed.push_back(t.number);
    if (scan.conversions.empty()) continue;
    withAny.push_back(t.number);
    // The set counts a text once per spec. "%s %s %d" adds its number twice to occurrences["%s"]
    // but once to textsWith["%s"].
    std::set<std::string> kindsHere;
    for (const Conversion& c : scan.conversions) {
      occurrences[c.spec].push_back(t.number);
      kindsHere.insert(c.spec);
    }
    for (const std::string& spec : kindsHere) textsWith[spec].push_back(t.number);
    // One conversion as long as the whole text leaves no room for other characters.
    if (scan.conversions.size() == 1 && scan.conversions[0].spec.size() == t.text.size())
      lone.push_back(t.number);
  }

  FigureList figures;
  const std::string scanner =
      "conversion = % [flags -+ #0] [width] [.precision] [length h hh l ll L F N] letter";
  figures.count("texts-with-placeholders", "texts with at least one conversion; " + scanner, 401,
                withAny);
  for (const Kind& kind : kKinds) {
    figures.count(std::string("occurrences-") + kind.spec,
                  std::string("occurrences of ") + kind.spec +
                      " exactly as written (a text is listed once per occurrence)",
                  kind.occurrences, occurrences[kind.spec]);
    figures.count(std::string("texts-with-") + kind.spec, std::string("texts with ") + kind.spec,
                  kind.texts, textsWith[kind.spec]);
    // Removing each listed spec once it has been reported leaves just the unlisted ones for the
    // loop below, so this must follow the lookup above.
    occurrences.erase(kind.spec);
  }
  for (const auto& [spec, numbers] : occurrences) {
    unlisted.insert(unlisted.end(), numbers.begin(), numbers.end());
    unlistedSpecs.insert(spec);
  }
  std::string others;
  // The first spec opens the bracket and later ones follow a blank, giving for instance " (%5d
  // %u)". With no unlisted spec the string stays empty and adds nothing to the definition.
  for (const std::string& spec : unlistedSpecs) others += (others.empty() ? " (" : " ") + spec;
  if (!others.empty()) others += ")";
  figures.count("unlisted-conversions",
                "occurrences of conversions that are not among the kinds above" + others, 0,
                unlisted);
  figures.count("malformed-percent", "texts with a % that starts no conversion", 0, malformed);
  figures.count("double-percent", "texts with %%", 0, doublePercent);
  figures.count("lone-placeholder", "texts that are one conversion and nothing else", 6, lone);
  return figures.take();
}

}  // namespace corvmsg_rules
