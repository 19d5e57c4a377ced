/*
 * Escapes a text byte by byte: the shared two-character escapes are tried first, then the format's
 * rule for other control characters, and what remains is copied. Bytes from 0x80 up pass
 * unchanged, which keeps UTF-8 sequences whole.
 */
#include "common/text_escape.h"

#include <cstdio>
#include <utility>

namespace common {
namespace {

// The two-character escapes every format shares.
constexpr std::pair<char, std::string_view> kShortEscapes[] = {
    {'\\', "\\\\"}, {'"', "\\\""}, {'\n', "\\n"}, {'\r', "\\r"}, {'\t', "\\t"},
};

// The two-character escape of `c` under `escaping`, or empty.
std::string_view ShortEscape(char c, Escaping escaping) {
  if (c == '"' && !escaping.quote) return {};
  for (const auto& [character, escape] : kShortEscapes)
    if (c == character) return escape;
  return {};
}

}  // namespace

std::string Escaped(std::string_view text, Escaping escaping) {
  std::string out;
  for (const char c : text) {
    // Where char is signed, a byte such as 0xE9 would be negative and pass the test for values
    // below 0x20.
    const auto unit = static_cast<unsigned char>(c);
    char code[8];
    if (const std::string_view escape = ShortEscape(c, escaping); !escape.empty()) {
      out += escape;
    } else if (escaping.others == OtherControls::kUnicode && unit < 0x20) {
      std::snprintf(code, sizeof code, "\\u%04x", unit);
      out += code;
    } else if (escaping.others == OtherControls::kOctal && (unit < 0x20 || unit == 0x7F)) {
      // Always three digits, so that a digit following in the text is not read as part of the
      // escape: 0x01 before "2" gives \0012.
      std::snprintf(code, sizeof code, "\\%03o", unit);
      out += code;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace common
