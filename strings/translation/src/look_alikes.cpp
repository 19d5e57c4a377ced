/*
 * Explains a single UTF-16 unit that misleads the eye, and hands out the two constant tables
 * behind the explanation. LookAlikeNote scans the letters first and the invisible characters
 * second, and builds its sentence from the first row that matches. The two accessors expose the
 * same arrays as spans, so a row added to a table reaches both the note and whoever walks the
 * table. Nothing here changes at run time, so no call depends on an earlier one.
 */
#include "corvmsg_translation/look_alikes.h"

#include <string_view>

namespace corvmsg_translation {
namespace {

// The lookup goes from the foreign letter to the Latin one. Going back is ambiguous, since U+043E,
// U+03BF and U+03C3 all give 'o'. Keep each code point in one row: the scan stops at the first
// match, so a second row for it would never be reached.
constexpr LookAlikeLetter kLetters[] = {
    {u'\u0430', "Cyrillic small letter a", 'a'},
    {u'\u0441', "Cyrillic small letter es", 'c'},
    {u'\u0435', "Cyrillic small letter ie", 'e'},
    {u'\u0456', "Cyrillic small letter Byelorussian-Ukrainian i", 'i'},
    {u'\u0458', "Cyrillic small letter je", 'j'},
    {u'\u043E', "Cyrillic small letter o", 'o'},
    {u'\u0440', "Cyrillic small letter er", 'p'},
    {u'\u0455', "Cyrillic small letter dze", 's'},
    {u'\u0445', "Cyrillic small letter ha", 'x'},
    {u'\u0443', "Cyrillic small letter u", 'y'},
    {u'\u0410', "Cyrillic capital letter a", 'A'},
    {u'\u0412', "Cyrillic capital letter ve", 'B'},
    {u'\u0421', "Cyrillic capital letter es", 'C'},
    {u'\u0415', "Cyrillic capital letter ie", 'E'},
    {u'\u041D', "Cyrillic capital letter en", 'H'},
    {u'\u0406', "Cyrillic capital letter Byelorussian-Ukrainian i", 'I'},
    {u'\u041A', "Cyrillic capital letter ka", 'K'},
    {u'\u041C', "Cyrillic capital letter em", 'M'},
    {u'\u041E', "Cyrillic capital letter o", 'O'},
    {u'\u0420', "Cyrillic capital letter er", 'P'},
    {u'\u0405', "Cyrillic capital letter dze", 'S'},
    {u'\u0422', "Cyrillic capital letter te", 'T'},
    {u'\u0425', "Cyrillic capital letter ha", 'X'},
    {u'\u03BF', "Greek small letter omicron", 'o'},
    {u'\u03BD', "Greek small letter nu", 'v'},
    {u'\u0391', "Greek capital letter alpha", 'A'},
    {u'\u0392', "Greek capital letter beta", 'B'},
    {u'\u0395', "Greek capital letter epsilon", 'E'},
    {u'\u0397', "Greek capital letter eta", 'H'},
    {u'\u0399', "Greek capital letter iota", 'I'},
    {u'\u039A', "Greek capital letter kappa", 'K'},
    {u'\u039C', "Greek capital letter mu", 'M'},
    {u'\u039D', "Greek capital letter nu", 'N'},
    {u'\u039F', "Greek capital letter omicron", 'O'},
    {u'\u03A1', "Greek capital letter rho", 'P'},
    {u'\u03A4', "Greek capital letter tau", 'T'},
    {u'\u03A7', "Greek capital letter chi", 'X'},
    {u'\u03A5', "Greek capital letter upsilon", 'Y'},
    {u'\u0396', "Greek capital letter zeta", 'Z'},
    {u'\u03B1', "Greek small letter alpha", 'a'},
    {u'\u03B3', "Greek small letter gamma", 'y'},
    {u'\u03B9', "Greek small letter iota", 'i'},
    {u'\u03C1', "Greek small letter rho", 'p'},
    {u'\u03C3', "Greek small letter sigma", 'o'},
    {u'\u03C5', "Greek small letter upsilon", 'u'},
    {u'\u0408', "Cyrillic capital letter je", 'J'},
    {u'\u0423', "Cyrillic capital letter u", 'Y'},
    {u'\u042C', "Cyrillic capital letter soft sign", 'b'},
    {u'\u0433', "Cyrillic small letter ghe", 'r'},
};

// LookAlikeNote uses just the code point and the name; the flag that ends each row matters only to
// users of InvisibleCharacters.
constexpr InvisibleCharacter kInvisibles[] = {
    {u'\u00A0', "no-break space", true},
    {u'\u00AD', "soft hyphen", false},
    {u'\u2002', "en space", true},
    {u'\u2003', "em space", true},
    {u'\u2007', "figure space", true},
    {u'\u2008', "punctuation space", true},
    {u'\u2009', "thin space", true},
    {u'\u200A', "hair space", true},
    {u'\u200B', "zero width space", false},
    {u'\u200C', "zero width non-joiner", true},
    {u'\u200D', "zero width joiner", true},
    {u'\u200E', "left-to-right mark", true},
    {u'\u200F', "right-to-left mark", true},
    {u'\u202F', "narrow no-break space", true},
    {u'\u2060', "word joiner", false},
    {u'\u3000', "ideographic space", true},
    {u'\uFEFF', "zero width no-break space (byte order mark)", false},
};

}  // namespace

// The span points at a constant array of static storage, so it stays valid for the whole run and
// nobody has to free it.
std::span<const LookAlikeLetter> LookAlikeLetters() { return kLetters; }

std::span<const InvisibleCharacter> InvisibleCharacters() { return kInvisibles; }

// For U+0440 the first loop gives: Cyrillic small letter er, which looks like the Latin "p".
std::string LookAlikeNote(char16_t c) {
  for (const LookAlikeLetter& letter : kLetters)
    if (letter.c == c)
      return std::string(letter.name) + ", which looks like the Latin \"" + letter.latin + "\"";
  for (const InvisibleCharacter& blank : kInvisibles)
    if (blank.c == c) return std::string(blank.name) + ", invisible or shown as a blank";
  // The empty result is a signal, not a failure: DescribeCharactersOutside then falls back to
  // UnicodeName.
  return {};
}

}  // namespace corvmsg_translation
