// Figures of the script variable catalogue: the names and the descriptions
// paired with them.
#include <algorithm>

#include "corvmsg_rules/table_layout.h"
#include "figures.h"
#include "name_table_figures.h"

namespace corvmsg_rules {
namespace {

// Builds the list of figures for the script variable table, each a label, the count recorded here
// and the entries that match. VariableFigures fills a report with the table, its length limits and
// a set of hooks, and hands it to AddNameTableFigures, which also serves as the place where the
// hooks are used. The hooks add what is particular to this table: capitals, order without regard
// to case, name families and endings, and the set phrases of the descriptions. The counts sit in
// constant tables, so a change to the names or descriptions means changing the matching number
// here.
struct Family {
  const char* stem;  // names equal to it or beginning with it and "-"
  long names;
};

// Families may overlap, so the counts don't add up to the number of names. A name beginning
// "dynamics-info-" counts under "dynamics-info" and again among the 27 of "dynamics", while
// "atomic" is no part of "atom", because a hyphen must follow the stem.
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

// Each suffix carries its own hyphen, which also joins it to "ending" in the figure's name:
// "-energy" gives "ending-energy".
constexpr Ending kEndings[] = {
    {"-energy", 29}, {"-color", 20}, {"-count", 10}, {"-cursor", 6}, {"-icon-step", 6}};

// Patterns overlap too: a text beginning "Whether or not " also begins "Whether ", so the 62
// include the 16. The blank after a closing parenthesis is part of the pattern.
const std::vector<TextPattern> kConventions = {
    {"index-i", Where::kBegins, "(i) ", 21},
    {"index-iat-imol", Where::kBegins, "(iat, imol) ", 21},
    {"index-ires-imol", Where::kBegins, "(ires, imol) ", 4},
    {"index-imol", Where::kBegins, "(imol) ", 2},
    {"index-temperature", Where::kBegins, "(temperature) ", 2},
    {"read-only-info", Where::kBegins, "(RO) ", 7},
    {"read-only-at-end", Where::kEnds, ", read-only.", 1},
    {"readonly-at-end", Where::kEnds, "(readonly)", 1},
    {"whether", Where::kBegins, "Whether ", 62},
    {"whether-or-not", Where::kBegins, "Whether or not ", 16},
    {"should", Where::kBegins, "Should ", 5},
    {"question", Where::kEnds, "?", 16},
    {"either-list", Where::kBegins, "Either ", 5},
    {"one-of", Where::kBegins, "One of:", 2},
    {"is-either", Where::kContains, " either ", 2},
    {"shared-backend-results", Where::kWhole, "Results from backend computation.", 7},
    {"shared-dynamics-results", Where::kWhole, "Computation results from dynamics run.", 5},
    {"shared-overlap-factors", Where::kWhole, "Overlap weighting factors.", 4},
    {"shared-funny-composite", Where::kWhole, "Funny composite to support backends.", 3},
    {"shared-mo-electrons", Where::kWhole, "(i) Number of electrons in the i-th MO.", 2},
    {"shared-mo-coefficients", Where::kWhole, "(i) Coefficients for the i-th MO.", 2},
    {"shared-atom-basis-set", Where::kWhole,
     "(iat, imol) The basis set of atom iat in molecule imol.", 2},
    {"shared-source-refs", Where::kWhole,
     "Controls presentation of filename, line number in error messages.", 2},
};

// "RO." right after an index prefix: "(iat, imol) RO. ...".
bool ReadOnlyAfterIndex(std::u16string_view t) {
  // The emptiness test must come first, since front() needs at least one character.
  if (t.empty() || t.front() != u'(') return false;
  const size_t close = t.find(u')');
  // Without the npos test, close + 1 would wrap to 0 and the whole text would be searched. In
  // "(iat, imol) RO. x" the parenthesis closes at 10, so the rest from 11 is " RO. x" and matches.
  // A parenthesis that ends the text leaves an empty rest, which is valid and doesn't match.
  return close != t.npos && StartsWith(t.substr(close + 1), " RO.");
}

bool HasCapital(std::u16string_view t) {
  // Only ASCII capitals count; an accented capital or an empty text gives false.
  return std::any_of(t.begin(), t.end(), [](char16_t c) { return c >= u'A' && c <= u'Z'; });
}

// Keep this in step with the .alphabet text in VariableFigures, which states the same set in
// words.
bool VariableNameCharacter(char16_t c) { return NameCharacter(c) || (c >= u'A' && c <= u'Z'); }

void CaseOrderFigures(FigureList& figures, const Texts& names) {
  figures.Count("variable-name-case-order",
                "names not strictly after the one before, ignoring case", 0,
                OutOfOrder(names, true));
}

void FamilyFigures(FigureList& figures, const Texts& names) {
  for (const Family& family : kFamilies)
    figures.Count(
        std::string("family-") + family.stem,
        std::string("names \"") + family.stem + "\" or beginning \"" + family.stem + "-\"",
        family.names, NumbersWhere(names, [&](std::u16string_view t) {
          // The equality test catches the bare stem, which has no hyphen after it.
          return Equals(t, family.stem) || StartsWith(t, std::string(family.stem) + "-");
        }));
  for (const Ending& ending : kEndings)
    figures.Count(
        std::string("ending") + ending.suffix,
        std::string("names ending \"") + ending.suffix + "\"", ending.names,
        NumbersWhere(names, [&](std::u16string_view t) { return EndsWith(t, ending.suffix); }));
}

void ConventionFigures(FigureList& figures, const Texts& descriptions) {
  // This one needs a function instead of a row in kConventions, because the text inside the
  // parentheses varies.
  figures.Count("read-only-after-index",
                "descriptions with \"RO.\" right after a leading parenthesised index", 3,
                NumbersWhere(descriptions, ReadOnlyAfterIndex));
  AddPatternFigures(figures, descriptions, "descriptions", kConventions);
}

}  // namespace

Figures VariableFigures(const StringLibrary& library) {
  FigureList figures;
  const NameTableReport report{
      .table = kScriptVariables,
      .names = {"variable-name", "variable-name", "name", "name"},
      .paired = {"description", "description", "description", "description"},
      .alphabet = "a-z, A-Z, 1-4 and -",
      .nameCharacter = VariableNameCharacter,
      .shortestName = 3,
      .longestName = 38,
      .shortestPaired = 10,
      // The longest description takes the whole of its limit.
      .longestPaired = static_cast<long>(kScriptVariables.longestPaired),
      .afterNameAlphabet =
          [](FigureList& f, const Texts& names) {
            // Capitals do occur in this table, hence the wider character test and the order check
            // that ignores case.
            f.Count("variable-name-capitals", "names with an upper-case letter", 1,
                    NumbersWhere(names, HasCapital));
          },
      .afterNameOrder = CaseOrderFigures,
      .afterPairing = FamilyFigures,
      .afterPairedPlain = ConventionFigures,
  };
  AddNameTableFigures(figures, library, report);
  return figures.Take();
}

}  // namespace corvmsg_rules
