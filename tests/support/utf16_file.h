// The bytes of a .reg file as regedit and `reg export` write it: UTF-16LE
// after a byte-order mark. Tests build their input files with it, and read
// such files back with Utf16FileText.
#pragma once

#include <string>
#include <string_view>

#include "common/little_endian.h"

inline std::string Utf16File(std::u16string_view text) {
  return "\xFF\xFE" + common::Utf16LeBytes(text);
}

// The text of such a file: its UTF-16LE units after the byte-order mark.
inline std::u16string Utf16FileText(const std::string& bytes) {
  if (bytes.size() < 2) return {};
  return common::ReadUtf16Le(
      {reinterpret_cast<const std::uint8_t*>(bytes.data()) + 2, bytes.size() - 2});
}
