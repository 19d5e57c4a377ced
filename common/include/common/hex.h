// Hexadecimal numbers in messages and generated files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace common {

// `value` in upper-case hexadecimal digits after `prefix`, with leading
// zeros up to `width` digits: Hex(0x409) is "0x409", Hex(0x409, 4, "") is
// "0409", Hex(0x142, 4, "U+") is "U+0142".
std::string Hex(std::uint64_t value, int width = 1, std::string_view prefix = "0x");

}  // namespace common
