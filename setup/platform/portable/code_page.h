// Text conversions of the portable layer. The program's texts are 8-bit text
// in the ANSI code page, taken to be Windows-1252; the registry and .reg files
// hold UTF-16; the terminal and the environment speak UTF-8. The conversions
// themselves are the shared codec's; this file states which of its choices
// the portable layer makes.
#pragma once

#include <string>
#include <string_view>

#include "common/text_codec.h"

namespace platform {

// Every byte has a character: the five bytes that Windows-1252 leaves
// undefined map to the control characters of the same number, as Windows does.
inline std::u16string AnsiToUtf16(std::string_view ansi) { return common::Cp1252ToUtf16(ansi); }
// Characters without a Windows-1252 byte become '?', as the system's default
// character does.
inline std::string Utf16ToAnsi(std::u16string_view text) {
  return common::Utf16ToCp1252(text, common::Cp1252Fallback::kQuestionMark);
}

using common::Utf16ToUtf8;
using common::Utf8ToUtf16;

// Registry names compare without regard to case.
char16_t FoldCase(char16_t c);
bool NamesEqual(std::u16string_view a, std::u16string_view b);

}  // namespace platform
