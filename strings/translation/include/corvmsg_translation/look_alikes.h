// Characters a translator cannot tell from others by looking: letters of
// another script drawn like Latin ones, and blanks and marks that show as
// nothing or as an ordinary space. A code-page refusal names them, since
// "U+0435 (е)" alone reads like a plain "e".
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace corvmsg_translation {

// A letter of another script and the Latin letter it is drawn like; the name
// is Unicode's, written in sentence case.
struct LookAlikeLetter {
  char16_t c;
  std::string_view name;
  char latin;
};

// A blank or mark that shows as an ordinary space or as nothing; the name is
// Unicode's, written in lower case. A translation may hold the blanks, which
// show as one, and the joiners and direction marks, which shape and order
// Persian, Arabic and Hebrew text; the others (a soft hyphen, a zero width
// space) change nothing a reader sees and are refused wherever the code page
// holds them.
struct InvisibleCharacter {
  char16_t c;
  std::string_view name;
  bool mayStand;
};

std::span<const LookAlikeLetter> LookAlikeLetters();
std::span<const InvisibleCharacter> InvisibleCharacters();

// "Cyrillic small letter ie, which looks like the Latin \"e\"" or "narrow
// no-break space, invisible or shown as a blank"; empty for any other
// character.
std::string LookAlikeNote(char16_t c);

}  // namespace corvmsg_translation
