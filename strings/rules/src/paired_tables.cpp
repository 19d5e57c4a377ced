/*
 * Measures and judges lists of numbered texts: their characters, their lengths, whether they
 * ascend, and whether each has a partner a fixed distance away. The functions keep no state and
 * can be called in any order. Unpaired and OutOfOrder return the numbers of the offending texts,
 * so an empty list means the rule holds.
 */
#include <algorithm>

#include "figures.h"

namespace corvmsg_rules {
namespace {

char16_t Folded(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// Strict in both modes: equal texts do not sort after each other, and with ignoreCase neither do
// "Ab" and "aB".
bool SortsAfter(std::u16string_view later, std::u16string_view earlier, bool ignoreCase) {
  if (!ignoreCase) return later > earlier;
  return std::lexicographical_compare(earlier.begin(), earlier.end(), later.begin(), later.end(),
                                      [](char16_t a, char16_t b) { return Folded(a) < Folded(b); });
}

}  // namespace

bool PlainPrintable(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char16_t c) { return c >= 0x20 && c <= 0x7E && c != u'%' && c != u'&'; });
}

bool NameCharacter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'1' && c <= u'4') || c == u'-';
}

LengthRange MeasureLengths(const std::vector<NumberedText>& texts) {
  if (texts.empty()) return {};
  // Shortest starts from a real length, as a start of 0 would never be beaten.
  LengthRange range{static_cast<long>(texts.front().text.size()), 0};
  for (const NumberedText& t : texts) {
    range.shortest = std::min(range.shortest, static_cast<long>(t.text.size()));
    range.longest = std::max(range.longest, static_cast<long>(t.text.size()));
  }
  return range;
}

std::vector<uint32_t> Unpaired(const StringLibrary& library, const std::vector<NumberedText>& from,
                               int distance) {
  std::vector<uint32_t> numbers;
  for (const NumberedText& t : from) {
    const long partner = static_cast<long>(t.number) + distance;
    // The bounds are tested before the cast: 65530 with distance 10 gives 65540, which would wrap
    // to 4 and find a stranger.
    if (partner < 0 || partner > 0xFFFF || library.View(static_cast<uint16_t>(partner)).empty())
      numbers.push_back(t.number);
  }
  return numbers;
}

std::vector<uint32_t> OutOfOrder(const std::vector<NumberedText>& names, bool ignoreCase) {
  std::vector<uint32_t> numbers;
  // Compares neighbours, so a duplicate is reported at its second number, and a, z, b, c reports b
  // alone.
  for (size_t i = 1; i < names.size(); ++i)
    if (!SortsAfter(names[i].text, names[i - 1].text, ignoreCase))
      numbers.push_back(names[i].number);
  return numbers;
}

}  // namespace corvmsg_rules
