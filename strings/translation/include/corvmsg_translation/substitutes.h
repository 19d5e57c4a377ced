// Characters that code pages hold under another code point: the ångström
// sign U+212B where a code page has no "Å" U+00C5, the full-width tilde
// U+FF5E for the wave dash U+301C, and the like; and what a language's code
// page writes for a character its keyboard types (the Persian keyboard's
// Farsi yeh U+06CC and digits U+06F0-U+06F9 are U+064A and "0"-"9" in code
// page 1256). A refusal names the one the language's code page holds, so a
// translator can keep the character, and po-import --substitute stores it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvmsg_translation {

// The standard substitute for `c` that code page `codePage` holds; nullopt
// when the table has none, or the code page holds none.
std::optional<char16_t> SubstituteIn(char16_t c, uint16_t codePage);

// The characters of `text` that code page `codePage` cannot hold, each
// once, each by its Unicode name (or what it looks like), with the code page's
// substitute where it has one: "U+00C5 (Å) (LATIN CAPITAL LETTER A WITH RING
// ABOVE): code page 932 has U+212B (Å) instead, U+00FC (ü) (LATIN SMALL
// LETTER U WITH DIAERESIS)". Empty when the code page holds every character.
std::string DescribeCharactersOutside(std::u16string_view text, uint16_t codePage);

// `text` with every character code page `codePage` lacks and has a
// substitute for replaced by that substitute; `substituted` gets each
// character replaced, once, in order of appearance.
std::u16string WithSubstitutes(std::u16string_view text, uint16_t codePage,
                               std::vector<char16_t>& substituted);

}  // namespace corvmsg_translation
