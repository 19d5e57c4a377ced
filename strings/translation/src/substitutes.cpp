#include "corvmsg_translation/substitutes.h"

#include <utility>

#include "corvmsg_translation/code_pages.h"
#include "corvmsg_translation/look_alikes.h"
#include "unicode_names.h"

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

// Characters of a keyboard layout that the code page of its language lacks,
// with the character that code page writes for them. One way only: the
// Persian keyboard types the Farsi yeh and the Persian digits, code page 1256
// holds the Arabic yeh and the ASCII digits (as Windows' own Persian locale
// writes its digits); the Arabic-Indic digits of Arabic keyboards are ASCII
// digits in 1256 too; a Greek layout types U+037E for the question mark,
// which is ";" (as 1253 and every other code page writes it).
constexpr std::pair<char16_t, char16_t> kKeyboardSubstitutes[] = {
    {u'\u06CC', u'\u064A'},  // ARABIC LETTER FARSI YEH, ARABIC LETTER YEH
    {u'\u06F0', u'0'},      {u'\u06F1', u'1'}, {u'\u06F2', u'2'}, {u'\u06F3', u'3'},
    {u'\u06F4', u'4'},      {u'\u06F5', u'5'}, {u'\u06F6', u'6'}, {u'\u06F7', u'7'},
    {u'\u06F8', u'8'},      {u'\u06F9', u'9'},  // EXTENDED ARABIC-INDIC DIGITs
    {u'\u0660', u'0'},      {u'\u0661', u'1'}, {u'\u0662', u'2'}, {u'\u0663', u'3'},
    {u'\u0664', u'4'},      {u'\u0665', u'5'}, {u'\u0666', u'6'}, {u'\u0667', u'7'},
    {u'\u0668', u'8'},      {u'\u0669', u'9'},  // ARABIC-INDIC DIGITs
    {u'\u037E', u';'},                          // GREEK QUESTION MARK, which is ";" after NFC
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
  for (const auto& [typed, written] : kKeyboardSubstitutes)
    if (c == typed && Holds(written, codePage)) return written;
  return std::nullopt;
}

std::string DescribeCharactersOutside(std::u16string_view text, uint16_t codePage) {
  std::string list;
  for (char16_t c : CharactersOutside(text, codePage)) {
    list += (list.empty() ? "" : ", ") + DescribeCharacter(c);
    const std::string lookAlike = LookAlikeNote(c);
    const std::string name = lookAlike.empty() ? UnicodeName(c) : lookAlike;
    if (!name.empty()) list += " (" + name + ")";
    if (const auto substitute = SubstituteIn(c, codePage))
      list += ": code page " + std::to_string(codePage) + " has " + DescribeCharacter(*substitute) +
              " instead";
  }
  return list;
}

std::u16string WithSubstitutes(std::u16string_view text, uint16_t codePage,
                               std::vector<char16_t>& substituted) {
  std::u16string written(text);
  for (char16_t c : CharactersOutside(text, codePage))
    if (const auto substitute = SubstituteIn(c, codePage)) {
      substituted.push_back(c);
      for (char16_t& unit : written)
        if (unit == c) unit = *substitute;
    }
  return written;
}

}  // namespace corvmsg_translation
