// Figure bookkeeping shared by the figure groups: collecting, text access,
// and the one printed line per figure.
#include <ostream>

#include "figures.h"

namespace corvmsg_rules {
namespace {

// The line of a figure that does not hold is where its texts are looked
// up: it lists more numbers than the FAIL line that sums it up (strtable's
// kNumbersOnAFailLine).
constexpr size_t kNumbersOnAFigureLine = 60;

// Compares code unit by code unit, case included. The cast to unsigned char matters where char is
// signed: a byte such as 0xE9 would otherwise become negative and match no code unit.
bool SameAscii(std::u16string_view text, std::string_view ascii) {
  if (text.size() != ascii.size()) return false;
  for (size_t i = 0; i < ascii.size(); ++i)
    if (text[i] != static_cast<unsigned char>(ascii[i])) return false;
  return true;
}

}  // namespace

void FigureList::Count(std::string name, std::string definition, long target,
                       std::vector<uint32_t> numbers) {
  // The size must be read before `numbers` is moved into the figure.
  const long actual = static_cast<long>(numbers.size());
  figures_.push_back(
      {std::move(name), std::move(definition), target, actual, std::move(numbers), {}, {}});
}

// Here `numbers` is only listed when the figure fails and has no part in `actual`.
void FigureList::Value(std::string name, std::string definition, long target, long actual,
                       std::vector<uint32_t> numbers) {
  figures_.push_back(
      {std::move(name), std::move(definition), target, actual, std::move(numbers), {}, {}});
}

void FigureList::CountHeldBy(std::string heldBy, std::string name, std::string definition,
                             std::vector<uint32_t> numbers) {
  Count(std::move(name), std::move(definition), 0, std::move(numbers));
  // Count has just appended the figure, so back() is the one to mark.
  figures_.back().heldBy = std::move(heldBy);
}

std::vector<NumberedText> TextsBetween(const StringLibrary& library, uint16_t first,
                                       uint16_t last) {
  std::vector<NumberedText> texts;
  // The counter is wider than the 16-bit numbers: with `last` at 65535 a uint16_t would wrap to 0
  // and the loop would not end. Both ends are included.
  for (uint32_t n = first; n <= last; ++n) {
    const std::u16string_view text = library.View(static_cast<uint16_t>(n));
    // Empty entries are left out, so callers may use front() and back() on the results. The texts
    // are views, so the characters they refer to must outlive them.
    if (!text.empty()) texts.push_back({static_cast<uint16_t>(n), text});
  }
  return texts;
}

std::vector<NumberedText> StoredTexts(const StringLibrary& library) {
  std::vector<NumberedText> texts;
  for (const StringBlock& block : library.StringBlocks()) {
    // Block numbers start at 1: block 1 holds texts 0 to 15, block 63 holds 992 to 1007. A block
    // number of 0 would wrap round to 65520.
    const uint32_t base = (block.number - 1u) * 16u;
    for (const NumberedText& t :
         TextsBetween(library, static_cast<uint16_t>(base), static_cast<uint16_t>(base + 15)))
      texts.push_back(t);
  }
  return texts;
}

bool StartsWith(std::u16string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && SameAscii(text.substr(0, prefix.size()), prefix);
}

bool EndsWith(std::u16string_view text, std::string_view suffix) {
  // The size test must come first, or the subtraction would wrap and substr would throw.
  return text.size() >= suffix.size() &&
         SameAscii(text.substr(text.size() - suffix.size()), suffix);
}

bool Contains(std::u16string_view text, std::string_view part) {
  // Adding on the left avoids a subtraction that would wrap when `part` is longer than `text`. An
  // empty `part` is found in every text.
  for (size_t i = 0; i + part.size() <= text.size(); ++i)
    if (SameAscii(text.substr(i, part.size()), part)) return true;
  return false;
}

bool Equals(std::u16string_view text, std::string_view ascii) { return SameAscii(text, ascii); }

void ReportFigures(const Figures& figures, Findings& findings, std::ostream* out) {
  for (const Figure& f : figures) {
    // A known exception takes precedence over `heldBy` in the verdict, and either one keeps the
    // figure from becoming a finding.
    const bool excused = !f.Holds() && !f.exception.empty();
    const bool heldElsewhere = !f.Holds() && !f.heldBy.empty();
    const std::string verdict = f.Holds()       ? "OK"
                                : excused       ? "KNOWN EXCEPTION"
                                : heldElsewhere ? "FAIL in " + f.heldBy
                                                : "FAIL";
    if (out) {
      *out << "figure " << f.name << ": target " << f.target << ", actual " << f.actual << ", "
           << verdict << " [" << f.definition << "]";
      if (!f.Holds() && !f.numbers.empty())
        *out << "; numbers (" << f.numbers.size()
             << "): " << ListNumbers(f.numbers, kNumbersOnAFigureLine);
      if (excused) *out << "; why: " << f.exception;
      *out << "\n";
    }
    // Findings do not depend on `out`, so a run without a log fails on the same figures. The
    // finding carries all the numbers, not just those the printed line has room for.
    if (!f.Holds() && !excused && !heldElsewhere)
      findings.push_back(
          {f.name + " is " + std::to_string(f.actual) + ", not " + std::to_string(f.target),
           f.numbers});
  }
}

}  // namespace corvmsg_rules
