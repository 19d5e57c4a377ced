// Conversions of UTF-16 texts to UTF-8 and to code page 1252.
#pragma once

#include <string>
#include <string_view>

namespace common {

// Lone surrogates become U+FFFD.
std::string toUtf8(std::u16string_view text);

// One byte per code unit, as WideCharToMultiByte(1252) without flags gives
// it: the code page's characters map to their bytes, the five bytes that
// code page 1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) are reached
// by U+0081, U+008D, U+008F, U+0090, U+009D, characters with a best-fit
// look-alike map to it, and any other code unit becomes '?'.
char toCp1252(char16_t unit);
std::string toCp1252(std::u16string_view text);

// The best-fit byte of a code unit outside code page 1252, or -1.
int bestFitCp1252(char16_t unit);

// The character that a code page 1252 byte stands for.
char16_t fromCp1252(unsigned char byte);

} // namespace common
