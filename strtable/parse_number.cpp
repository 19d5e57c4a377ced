/*
 * Accepts a number only when the whole text is digits of its base and the value fits `max`.
 */
#include "parse_number.h"

#include <charconv>

namespace strtable {

std::optional<uint32_t> ParseNumber(const std::string& text, uint32_t max) {
  // A bare "0x" is too short to count as hexadecimal; decimal parsing then stops at the x and it
  // is refused.
  const bool isHex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const char* first = text.data() + (isHex ? 2 : 0);
  const char* last = text.data() + text.size();
  uint64_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value, isHex ? 16 : 10);
  // Compared in 64 bits before narrowing, so 4294967296 is refused instead of wrapping to 0.
  if (first == last || error != std::errc() || end != last || value > max) return std::nullopt;
  return static_cast<uint32_t>(value);
}

}  // namespace strtable
