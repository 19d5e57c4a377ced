// Characters that code pages hold under another code point: the ångström
// sign U+212B where a code page has no "Å" U+00C5, the full-width tilde
// U+FF5E for the wave dash U+301C, and the like. A refusal names the one
// the language's code page holds, so a translator can keep the character.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvmsg_translation {

// The standard substitute for `c` that code page `codePage` holds; nullopt
// when the table has none, or the code page holds none.
std::optional<char16_t> SubstituteIn(char16_t c, uint16_t codePage);

// The characters of `text` that code page `codePage` cannot hold, each
// once, with the code page's substitute where it has one:
// "U+00C5 (Å): code page 932 has U+212B (Å) instead, U+00FC (ü)". Empty when
// the code page holds every character.
std::string DescribeCharactersOutside(std::u16string_view text, uint16_t codePage);

}  // namespace corvmsg_translation
