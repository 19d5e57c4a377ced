// Escaping a text for the inside of a quoted string or a delimited field.
// Every format the tools write shares one table of two-character escapes
// (\\ \" \n \r \t); the formats differ only in whether a double quote is
// escaped and in what becomes of the other control characters.
#pragma once

#include <string>
#include <string_view>

namespace common {

// What becomes of a control character that has no two-character escape.
enum class OtherControls {
  kKept,     // written as it is
  kUnicode,  // \u00XX, for those below 0x20 (JSON)
  kOctal,    // \ooo, for those below 0x20 and for 0x7F (C and PO strings)
};

// How one format escapes a text. Backslash, line feed, CR and tab always
// take their two-character escapes.
struct Escaping {
  bool quote;  // a double quote becomes \" (it ends the string otherwise)
  OtherControls others;
};

// One field of tab-separated output: \\ \n \r \t, nothing else.
constexpr Escaping kTsvField{false, OtherControls::kKept};
// The inside of a JSON string.
constexpr Escaping kJsonString{true, OtherControls::kUnicode};
// The inside of a PO (or C) string.
constexpr Escaping kPoString{true, OtherControls::kOctal};
// A text quoted in a message: \\ \" \n \r \t, other characters as they are.
constexpr Escaping kQuotedText{true, OtherControls::kKept};

// `text` (UTF-8 or any 8-bit text) escaped as `escaping` says.
std::string Escaped(std::string_view text, Escaping escaping);

}  // namespace common
