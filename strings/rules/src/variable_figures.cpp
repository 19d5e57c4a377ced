// Figures of the script variable catalogue: the names and the descriptions
// paired with them.
#include <algorithm>

#include "corvmsg_rules/figures.h"
#include "corvmsg_rules/table_layout.h"

namespace corvmsg_rules {
namespace {

constexpr NameTable kNames = kScriptVariables;
constexpr int kDescriptionDistance = kNames.pairedDistance;

struct Family {
  const char* stem;  // names equal to it or beginning with it and "-"
  long names;
};

constexpr Family kFamilies[] = {
    {"abinitio", 13},     {"amino", 6},      {"nucleic", 13},    {"atom", 13},
    {"atomic", 2},        {"backend", 6},    {"ci", 5},          {"constrain", 10},
    {"unconstrain", 3},   {"do", 13},        {"dynamics", 27},   {"dynamics-playback", 4},
    {"dynamics-info", 6}, {"export", 8},     {"import", 9},      {"graph", 13},
    {"image", 9},         {"info", 8},       {"ir", 8},          {"uv", 7},
    {"vibrational", 5},   {"rotational", 3}, {"isosurface", 15}, {"mechanics", 8},
    {"monte-carlo", 5},   {"reaction", 17},  {"residue", 6},     {"scf", 6},
    {"script-menu", 8},   {"select", 8},     {"un-select", 4},   {"selection", 3},
    {"selected", 2},      {"set", 11},       {"show", 17},       {"hide", 5},
    {"total", 7},         {"ts", 5},         {"use", 9},         {"zindo", 4},
};

struct Ending {
  const char* suffix;
  long names;
};

constexpr Ending kEndings[] = {
    {"-energy", 29}, {"-color", 20}, {"-count", 10}, {"-cursor", 6}, {"-icon-step", 6}};

enum class Where { Begins, Ends, Contains, Whole };

struct Convention {
  const char* name;
  Where where;
  const char* text;
  long descriptions;
};

constexpr Convention kConventions[] = {
    {"index-i", Where::Begins, "(i) ", 21},
    {"index-iat-imol", Where::Begins, "(iat, imol) ", 21},
    {"index-ires-imol", Where::Begins, "(ires, imol) ", 4},
    {"index-imol", Where::Begins, "(imol) ", 2},
    {"index-temperature", Where::Begins, "(temperature) ", 2},
    {"read-only-info", Where::Begins, "(RO) ", 7},
    {"read-only-at-end", Where::Ends, ", read-only.", 1},
    {"readonly-at-end", Where::Ends, "(readonly)", 1},
    {"whether", Where::Begins, "Whether ", 62},
    {"whether-or-not", Where::Begins, "Whether or not ", 16},
    {"should", Where::Begins, "Should ", 5},
    {"question", Where::Ends, "?", 16},
    {"either-list", Where::Begins, "Either ", 5},
    {"one-of", Where::Begins, "One of:", 2},
    {"is-either", Where::Contains, " either ", 2},
    {"shared-backend-results", Where::Whole, "Results from backend computation.", 7},
    {"shared-dynamics-results", Where::Whole, "Computation results from dynamics run.", 5},
    {"shared-overlap-factors", Where::Whole, "Overlap weighting factors.", 4},
    {"shared-funny-composite", Where::Whole, "Funny composite to support backends.", 3},
    {"shared-mo-electrons", Where::Whole, "(i) Number of electrons in the i-th MO.", 2},
    {"shared-mo-coefficients", Where::Whole, "(i) Coefficients for the i-th MO.", 2},
    {"shared-atom-basis-set", Where::Whole,
     "(iat, imol) The basis set of atom iat in molecule imol.", 2},
    {"shared-source-refs", Where::Whole,
     "Controls presentation of filename, line number in error messages.", 2},
};

const char* Describe(Where where) {
  switch (where) {
    case Where::Begins:
      return "descriptions beginning \"";
    case Where::Ends:
      return "descriptions ending \"";
    case Where::Contains:
      return "descriptions containing \"";
    case Where::Whole:
      return "descriptions reading \"";
  }
  return "";
}

bool Matches(std::u16string_view t, const Convention& c) {
  switch (c.where) {
    case Where::Begins:
      return StartsWith(t, c.text);
    case Where::Ends:
      return EndsWith(t, c.text);
    case Where::Contains:
      return Contains(t, c.text);
    case Where::Whole:
      return Equals(t, c.text);
  }
  return false;
}

// "RO." right after an index prefix: "(iat, imol) RO. ...".
bool ReadOnlyAfterIndex(std::u16string_view t) {
  if (t.empty() || t.front() != u'(') return false;
  const size_t close = t.find(u')');
  return close != t.npos && StartsWith(t.substr(close + 1), " RO.");
}

bool HasCapital(std::u16string_view t) {
  return std::any_of(t.begin(), t.end(), [](char16_t c) { return c >= u'A' && c <= u'Z'; });
}

using Texts = std::vector<NumberedText>;

void NameFigures(FigureList& figures, const Texts& names) {
  const LengthRange nameLengths = lengthRange(names);
  figures.Value("shortest-variable-name",
                "characters of the shortest script variable name (" + kNames.names.span() + ")", 3,
                nameLengths.shortest);
  figures.Value("longest-variable-name", "characters of the longest script variable name", 38,
                nameLengths.longest);
  figures.Count("variable-name-alphabet", "names with a character other than a-z, A-Z, 1-4 and -",
                0, NumbersWhere(names, [](std::u16string_view t) {
                  return !std::all_of(t.begin(), t.end(), [](char16_t c) {
                    return NameCharacter(c) || (c >= u'A' && c <= u'Z');
                  });
                }));
  figures.Count("variable-name-capitals", "names with an upper-case letter", 1,
                NumbersWhere(names, HasCapital));
  figures.Count("variable-name-byte-order", "names not strictly after the one before in byte order",
                0, OutOfOrder(names));
  figures.Count("variable-name-case-order",
                "names not strictly after the one before, ignoring case", 0,
                OutOfOrder(names, true));
}

void PairingFigures(FigureList& figures, const StringLibrary& library, const Texts& names,
                    const Texts& descriptions) {
  const std::string distance = std::to_string(kDescriptionDistance);
  figures.Count("name-without-description",
                "names with no description " + distance + " numbers above", 0,
                Unpaired(library, names, kDescriptionDistance));
  figures.Count("description-without-name",
                "descriptions with no name " + distance + " numbers below", 0,
                Unpaired(library, descriptions, -kDescriptionDistance));
}

void FamilyFigures(FigureList& figures, const Texts& names) {
  for (const Family& family : kFamilies)
    figures.Count(
        std::string("family-") + family.stem,
        std::string("names \"") + family.stem + "\" or beginning \"" + family.stem + "-\"",
        family.names, NumbersWhere(names, [&](std::u16string_view t) {
          return Equals(t, family.stem) || StartsWith(t, std::string(family.stem) + "-");
        }));
  for (const Ending& ending : kEndings)
    figures.Count(
        std::string("ending") + ending.suffix,
        std::string("names ending \"") + ending.suffix + "\"", ending.names,
        NumbersWhere(names, [&](std::u16string_view t) { return EndsWith(t, ending.suffix); }));
}

void DescriptionFigures(FigureList& figures, const Texts& descriptions) {
  const LengthRange descriptionLengths = lengthRange(descriptions);
  figures.Value("shortest-description",
                "characters of the shortest description (" + kNames.paired.span() + ")", 10,
                descriptionLengths.shortest);
  // The longest description takes the whole of its limit.
  figures.Value("longest-description", "characters of the longest description",
                static_cast<long>(kNames.longestPaired), descriptionLengths.longest);
  figures.Count(
      "description-not-plain", "descriptions with a character outside printable ASCII, a % or an &",
      0, NumbersWhere(descriptions, [](std::u16string_view t) { return !PlainPrintable(t); }));
  figures.Count("read-only-after-index",
                "descriptions with \"RO.\" right after a leading parenthesised index", 3,
                NumbersWhere(descriptions, ReadOnlyAfterIndex));
  for (const Convention& c : kConventions)
    figures.Count(c.name, Describe(c.where) + std::string(c.text) + "\"", c.descriptions,
                  NumbersWhere(descriptions, [&](std::u16string_view t) { return Matches(t, c); }));
}

}  // namespace

Figures VariableFigures(const StringLibrary& library) {
  const Texts names = TextsBetween(library, kNames.names.first, kNames.names.last);
  const Texts descriptions = TextsBetween(library, kNames.paired.first, kNames.paired.last);
  FigureList figures;
  NameFigures(figures, names);
  PairingFigures(figures, library, names, descriptions);
  FamilyFigures(figures, names);
  DescriptionFigures(figures, descriptions);
  return figures.Take();
}

}  // namespace corvmsg_rules
