#include "corvmsg_translation/substitutes.h"

#include <utility>

#include "corvmsg_translation/code_pages.h"
#include "look_alikes.h"

namespace corvmsg_translation {
namespace {

// Pairs of one character at two code points; either stands for the other.
// The East Asian code pages map the full-width or symbol form, the others
// the Latin-1 form.
constexpr std::pair<char16_t, char16_t> kSubstitutes[] = {
    {u'\u00C5', u'\u212B'},  // Å, ANGSTROM SIGN
    {u'\u301C', u'\uFF5E'},  // WAVE DASH, FULLWIDTH TILDE
    {u'\u2016', u'\u2225'},  // DOUBLE VERTICAL LINE, PARALLEL TO
    {u'\u2212', u'\uFF0D'},  // MINUS SIGN, FULLWIDTH HYPHEN-MINUS
    {u'\u2014', u'\u2015'},  // EM DASH, HORIZONTAL BAR
    {u'\u00A2', u'\uFFE0'},  // ¢, FULLWIDTH CENT SIGN
    {u'\u00A3', u'\uFFE1'},  // £, FULLWIDTH POUND SIGN
    {u'\u00AC', u'\uFFE2'},  // ¬, FULLWIDTH NOT SIGN
    {u'\u00A6', u'\uFFE4'},  // ¦, FULLWIDTH BROKEN BAR
    {u'\u00B5', u'\u03BC'},  // MICRO SIGN, GREEK SMALL LETTER MU
    {u'\u2126', u'\u03A9'},  // OHM SIGN, GREEK CAPITAL LETTER OMEGA
};

bool Holds(char16_t c, uint16_t codePage) {
  const char16_t text[1] = {c};
  return CharactersOutside(std::u16string_view(text, 1), codePage).empty();
}

}  // namespace

std::optional<char16_t> SubstituteIn(char16_t c, uint16_t codePage) {
  for (const auto& [a, b] : kSubstitutes) {
    const char16_t other = c == a ? b : c == b ? a : 0;
    if (other && Holds(other, codePage)) return other;
  }
  return std::nullopt;
}

std::string DescribeCharactersOutside(std::u16string_view text, uint16_t codePage) {
  std::string list;
  for (char16_t c : CharactersOutside(text, codePage)) {
    list += (list.empty() ? "" : ", ") + DescribeCharacter(c);
    if (const std::string lookAlike = LookAlikeNote(c); !lookAlike.empty())
      list += " (" + lookAlike + ")";
    if (const auto substitute = SubstituteIn(c, codePage))
      list += ": code page " + std::to_string(codePage) + " has " + DescribeCharacter(*substitute) +
              " instead";
  }
  return list;
}

}  // namespace corvmsg_translation
