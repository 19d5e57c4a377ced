/*
 * Converts text between code page 1252, UTF-16 and UTF-8. The 1252 side rests on one table for
 * bytes 0x80 to 0x9F, indexed for decoding and searched for encoding, with the fallback applied
 * only after that search fails. The UTF-8 side goes through whole code points, which AppendUtf16
 * and AppendUtf8 split into units or bytes. Malformed UTF-8 and lone surrogates become U+FFFD, so
 * these conversions always return a text.
 */
#include "common/text_codec.h"

#include <array>
#include <cstddef>

namespace common {
namespace {

// Code page 1252 bytes 0x80-0x9F; the rest of the page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The byte of a code unit inside the code page, or -1.
int TableByte(char16_t unit) {
  if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return unit;
  // The position in the table gives the byte: U+0192 is at index 3, so its byte is 0x83. U+0081
  // finds itself, while U+0080 is not in the table and gives -1.
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == unit) return static_cast<int>(0x80 + i);
  }
  return -1;
}

// The lead byte holds the length mark and the top bits, each later byte six more: U+20AC becomes
// E2 82 AC. Surrogates are not checked here, so callers must replace them first.
void AppendUtf8(std::string& out, char32_t c) {
  const auto byte = [&](char32_t bits) { out += static_cast<char>(bits); };
  if (c < 0x80) {
    byte(c);
  } else if (c < 0x800) {
    byte(0xC0 | c >> 6);
    byte(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    byte(0xE0 | c >> 12);
    byte(0x80 | (c >> 6 & 0x3F));
    byte(0x80 | (c & 0x3F));
  } else {
    byte(0xF0 | c >> 18);
    byte(0x80 | (c >> 12 & 0x3F));
    byte(0x80 | (c >> 6 & 0x3F));
    byte(0x80 | (c & 0x3F));
  }
}

void AppendUtf16(std::u16string& out, char32_t c) {
  if (c >= 0x10000) {
    // What is left fits in 20 bits, ten for each half: U+1F600 leaves 0xF600, which gives D83D and
    // DE00. This needs a value of at most 0x10FFFF.
    c -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
  } else {
    out.push_back(static_cast<char16_t>(c));
  }
}

// Length of the UTF-8 sequence that `lead` begins, 0 for a byte that begins none.
int Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 0;
}

}  // namespace

char16_t Cp1252ToChar(unsigned char byte) {
  return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : char16_t{byte};
}

std::u16string Cp1252ToUtf16(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  for (const char c : bytes) out.push_back(Cp1252ToChar(static_cast<unsigned char>(c)));
  return out;
}

char CharToCp1252(char16_t unit, Cp1252Fallback fallback) {
  int byte = TableByte(unit);
  // The best fit is asked only when the exact table has no byte, so it never changes a character
  // the code page holds.
  if (byte < 0 && fallback == Cp1252Fallback::kBestFit) byte = BestFitCp1252(unit);
  return byte >= 0 ? static_cast<char>(byte) : '?';
}

std::string Utf16ToCp1252(std::u16string_view text, Cp1252Fallback fallback) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only the question mark fallback joins a pair; under best fit each half is converted by
    // itself, keeping one byte per code unit.
    const bool pair = fallback == Cp1252Fallback::kQuestionMark && IsHighSurrogate(text[i]) &&
                      i + 1 < text.size() && IsLowSurrogate(text[i + 1]);
    if (pair) ++i;  // one character outside the code page, one '?'
    out += pair ? '?' : CharToCp1252(text[i], fallback);
  }
  return out;
}

bool InCp1252(char16_t unit) { return TableByte(unit) >= 0; }

std::u16string Utf8ToUtf16(std::string_view utf8, std::size_t* firstMalformed) {
  // The smallest value of a sequence of each length: anything below is an
  // overlong form.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  std::u16string out;
  if (firstMalformed) *firstMalformed = std::string_view::npos;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = Utf8Length(lead);
    char32_t c = length == 1   ? lead
                 : length == 2 ? lead & 0x1F
                 : length == 3 ? lead & 0x0F
                               : lead & 0x07;
    // The length is checked against the end first, so the loop below never reads past the text; it
    // stops at the first byte that is not a continuation.
    bool valid = length != 0 && i + static_cast<std::size_t>(length) <= utf8.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      valid = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    // A valid length is 1 to 4 here, so the index is in range. C0 80 decodes to 0, below the 0x80
    // that two bytes must reach, and is refused.
    if (valid && (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)))
      valid = false;
    if (!valid) {
      if (firstMalformed && *firstMalformed == std::string_view::npos) *firstMalformed = i;
      out.push_back(0xFFFD);
      // Only one byte is skipped, so the next is tried as a new start: E2 82 41 gives U+FFFD twice
      // and then "A".
      ++i;
      continue;
    }
    AppendUtf16(out, c);
    i += static_cast<std::size_t>(length);
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      // Puts the two ten-bit halves back together: D83D DE00 gives 0x10000 + 0xF400 + 0x200, which
      // is U+1F600.
      AppendUtf8(out,
                 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{text[i + 1]} - 0xDC00));
      ++i;
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      AppendUtf8(out, 0xFFFD);
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

}  // namespace common
