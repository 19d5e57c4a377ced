// The figures of corvmsg.dll's string table: counts and extremes that the
// finished table must show exactly. Each group computes its figures from a
// library; a check row prints every figure (target, actual, OK or FAIL) and
// fails on each one that does not hold.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "corvmsg_rules/check.h"
#include "reader_types.h"

namespace corvmsg_rules {

struct Figure {
  std::string name;
  std::string definition;  // how the figure is counted, printed beside it
  long target = 0;
  long actual = 0;
  // The numbers counted, or for a figure whose target is 0 the ones that
  // break the rule; listed when the figure does not hold.
  std::vector<uint32_t> numbers;
  // A known, explained difference: printed, but it does not fail.
  std::string exception;
  // The check that holds this figure's rule when another check does: the
  // figure is printed for the record, and a difference fails that check
  // alone, not this figure's group as well.
  std::string heldBy;

  bool Holds() const { return actual == target; }
};
using Figures = std::vector<Figure>;

// Collects figures in the order they are reported.
class FigureList {
 public:
  // A figure whose actual value is the number of `numbers`.
  void Count(std::string name, std::string definition, long target, std::vector<uint32_t> numbers);
  // A figure with a plain value (a length, a block number).
  void Value(std::string name, std::string definition, long target, long actual,
             std::vector<uint32_t> numbers = {});
  // A figure of the texts that break a rule the check `heldBy` holds: 0 is
  // its target, and a difference fails only that check.
  void CountHeldBy(std::string heldBy, std::string name, std::string definition,
                   std::vector<uint32_t> numbers);
  Figures Take() { return std::move(figures_); }

 private:
  Figures figures_;
};

// Every stored text with its number, in number order.
struct NumberedText {
  uint16_t number;
  std::u16string_view text;
};
std::vector<NumberedText> StoredTexts(const StringLibrary& library);
std::vector<NumberedText> TextsBetween(const StringLibrary& library, uint16_t first, uint16_t last);

// ASCII comparisons on stored UTF-16 texts.
bool StartsWith(std::u16string_view text, std::string_view prefix);
bool EndsWith(std::u16string_view text, std::string_view suffix);
bool Contains(std::u16string_view text, std::string_view part);
bool Equals(std::u16string_view text, std::string_view ascii);

// The figure groups, one per check row.
Figures TableFigures(const StringLibrary&);
Figures AllocationFigures(const StringLibrary&);
Figures PlaceholderFigures(const StringLibrary&);
Figures CharacterFigures(const StringLibrary&);
Figures CommandFigures(const StringLibrary&);
Figures VariableFigures(const StringLibrary&);

// Prints each figure to `out` (unless it is nullptr) and adds a finding for
// each one that does not hold, is no known exception and is held by no other
// check.
void ReportFigures(const Figures& figures, Findings& findings, std::ostream* out);

// Helpers for the paired tables (command help texts and names, script
// variable names and descriptions).
struct LengthRange {
  long shortest = 0, longest = 0;
};
LengthRange MeasureLengths(const std::vector<NumberedText>& texts);

// Printable ASCII without % and &: what help texts and descriptions hold.
bool PlainPrintable(std::u16string_view text);
// a-z, 1-4 and -: the characters of command names (variable names also
// take A-Z).
bool NameCharacter(char16_t c);

// Numbers in `texts` for which `predicate(text)` holds.
template <typename Predicate>
std::vector<uint32_t> NumbersWhere(const std::vector<NumberedText>& texts, Predicate predicate) {
  std::vector<uint32_t> numbers;
  for (const NumberedText& t : texts)
    if (predicate(t.text)) numbers.push_back(t.number);
  return numbers;
}

// Entries of `from` with no text `distance` numbers away.
std::vector<uint32_t> Unpaired(const StringLibrary& library, const std::vector<NumberedText>& from,
                               int distance);

// Names that do not sort strictly after the name before them, comparing
// code unit by code unit (byte order for ASCII), or ignoring ASCII case.
std::vector<uint32_t> OutOfOrder(const std::vector<NumberedText>& names, bool ignoreCase = false);

}  // namespace corvmsg_rules
