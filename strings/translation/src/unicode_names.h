// The Unicode name of a character ("ARABIC LETTER FARSI YEH"), from ICU's
// character data, so that a refusal names a character the translator's
// keyboard typed and the font may not show apart from another.
#pragma once

#include <string>

namespace corvmsg_translation {

// The character's name in the Unicode standard; empty for one without a
// name (a control character, a surrogate, an unassigned code point).
std::string UnicodeName(char16_t c);

}  // namespace corvmsg_translation
