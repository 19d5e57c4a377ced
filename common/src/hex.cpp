#include "common/hex.h"

namespace common {

std::string Hex(std::uint64_t value, int width, std::string_view prefix) {
  std::string digits;
  // The body runs at least once, so 0 gives "0"; a number longer than the width keeps all its
  // digits.
  do {
    digits.insert(digits.begin(), "0123456789ABCDEF"[value & 0xF]);
    value >>= 4;
  } while (value != 0);
  if (static_cast<int>(digits.size()) < width)
    digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
  return std::string(prefix) + digits;
}

}  // namespace common
