// The numbers of a command line: string numbers and code pages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace strtable {

// Parses a decimal or 0x-prefixed hexadecimal number no greater than `max`.
std::optional<uint32_t> ParseNumber(const std::string& text, uint32_t max);

}  // namespace strtable
