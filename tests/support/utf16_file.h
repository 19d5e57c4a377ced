// The bytes of a .reg file as regedit and `reg export` write it: UTF-16LE
// after a byte-order mark. Tests build their input files with it.
#pragma once

#include <string>
#include <string_view>

#include "common/little_endian.h"

inline std::string Utf16File(std::u16string_view text) {
  return "\xFF\xFE" + common::Utf16LeBytes(text);
}
