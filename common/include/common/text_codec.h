// Text conversions shared by the whole tree: code page 1252 (the ANSI code
// page of Western Windows), UTF-16 and UTF-8.
//
// Code page 1252 has two directions of different reach. Every byte has a
// character: the five bytes that the code page leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) stand for the control characters of the same number, as
// Windows maps them. Not every character has a byte, and Windows knows two
// ways to treat the rest; callers choose one of them by name.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace common {

// What becomes of a UTF-16 code unit that code page 1252 has no byte for.
enum class Cp1252Fallback {
  // '?', as the system's default character. A surrogate pair is one
  // character and becomes one '?'.
  kQuestionMark,
  // Windows' best-fit look-alike when it has one (U+0100 to 'A', U+212B
  // ANGSTROM SIGN to 0xC5), else '?'; one byte per code unit, as
  // WideCharToMultiByte(1252) without flags and LoadStringA give it.
  kBestFit,
};

// The character that a code page 1252 byte stands for.
char16_t Cp1252ToChar(unsigned char byte);
std::u16string Cp1252ToUtf16(std::string_view bytes);

// The byte of one code unit.
char CharToCp1252(char16_t unit, Cp1252Fallback fallback);
std::string Utf16ToCp1252(std::u16string_view text, Cp1252Fallback fallback);

// Windows' best-fit byte of a code unit outside code page 1252, or -1.
int BestFitCp1252(char16_t unit);

// Whether code page 1252 has a byte for the code unit (no best fit).
bool InCp1252(char16_t unit);

// UTF-8 to UTF-16, with one rule for malformed input: a byte that begins no
// sequence, a sequence cut short, an overlong form, an encoded surrogate
// and a value above U+10FFFF are malformed, and each of their bytes becomes
// U+FFFD. `firstMalformed`, when given, is set to the offset of the first
// malformed byte, or std::string_view::npos when there is none: a caller
// that must not guess refuses the text then.
std::u16string Utf8ToUtf16(std::string_view utf8, std::size_t* firstMalformed = nullptr);
// Lone surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace common
