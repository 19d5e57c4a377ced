// Characters a translator cannot tell from others by looking: letters of
// another script drawn like Latin ones, and blanks and marks that show as
// nothing or as an ordinary space. A code-page refusal names them, since
// "U+0435 (е)" alone reads like a plain "e".
#pragma once

#include <string>

namespace corvmsg_translation {

// "Cyrillic small letter ie, which looks like the Latin \"e\"" or "narrow
// no-break space, invisible or shown as a blank"; empty for any other
// character.
std::string LookAlikeNote(char16_t c);

}  // namespace corvmsg_translation
