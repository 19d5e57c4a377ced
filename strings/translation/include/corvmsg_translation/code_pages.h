// Conversions between UTF-8, UTF-16 and the Windows ANSI code pages, through
// the C library's iconv.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/input_error.h"

namespace corvmsg_translation {

// The system's iconv does not know a code page: a language cannot be built
// or checked on this system.
class CodePageError : public common::InputError {
 public:
  explicit CodePageError(const std::string& message) : common::InputError({}, 0, message) {}
};

// nullopt when `text` is not valid UTF-8 (as common::Utf8ToUtf16 judges it).
std::optional<std::u16string> Utf16FromUtf8(std::string_view text);

// The characters of `text` that code page `codePage` cannot hold: those that
// do not convert to it and back unchanged (no best-fit look-alikes), each
// once, in order of appearance.
std::vector<char16_t> CharactersOutside(std::u16string_view text, uint16_t codePage);

// The bytes `text` takes in code page `codePage`, as the 8-bit LoadString
// writes it into its caller's buffer: two for most characters of a
// double-byte code page. A character the code page lacks counts one.
size_t AnsiLength(std::u16string_view text, uint16_t codePage);

// `text` as a library in code page `codePage` stores it, whatever form it
// was typed in: a character the code page holds only as a base letter and
// combining marks (Vietnamese "ấ" in 1258: "â" and U+0301; Hebrew
// presentation forms in 1255) becomes that sequence, so that the 8-bit
// LoadString converts it without losing a mark; a letter typed decomposed
// becomes what the code page holds for it, in every code page ("a" and
// U+0328 is "ą" in 1257; "o", U+031B, U+0309 is "ơ" and U+0309 in 1258), and
// conjoining Hangul letters one syllable.
// Canonically equivalent to `text` (the same after NFC). Unlike NFC it never
// replaces a character the code page holds: the ångström sign U+212B of
// code page 932 stays, where NFC would write "Å", which 932 lacks.
std::u16string StoredForm(std::u16string_view text, uint16_t codePage);

// "U+0142 (ł)" for messages.
std::string DescribeCharacter(char16_t c);

}  // namespace corvmsg_translation
