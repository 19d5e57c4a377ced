// The bytes of a .reg file as regedit and `reg export` write it: UTF-16LE
// after a byte-order mark. Tests build their input files with it.
#pragma once

#include <string>
#include <string_view>

inline std::string Utf16File(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  for (const char16_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return bytes;
}
