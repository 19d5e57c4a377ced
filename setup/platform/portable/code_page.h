// Text conversions of the portable layer. The program's texts are 8-bit text
// in the ANSI code page, taken to be Windows-1252; the registry and .reg files
// hold UTF-16; the terminal and the environment speak UTF-8.
#pragma once

#include <string>
#include <string_view>

// Every byte has a character: the five bytes that Windows-1252 leaves
// undefined map to the control characters of the same number, as Windows does.
std::u16string AnsiToUtf16(std::string_view ansi);
// Characters without a Windows-1252 byte become '?', as the system's default
// character does.
std::string Utf16ToAnsi(std::u16string_view text);

// Malformed UTF-8 sequences become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view text);

// Registry names compare without regard to case.
char16_t FoldCase(char16_t c);
bool NamesEqual(std::u16string_view a, std::u16string_view b);
