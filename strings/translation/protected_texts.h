// The texts that stay English in every language: the ones the application
// parses, matches or hands to the system instead of showing them. They are
// left out of the template, and an import keeps their English text whatever
// a translation says.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace translation {

struct ProtectedRange {
  uint16_t first = 0;
  uint16_t last = 0;
  std::string_view what;  // "element records"
  std::string_view why;   // "parsed by fixed columns"
};

const std::vector<ProtectedRange>& protectedRanges();

// The range that protects `number`, or nullptr when its text may be translated.
const ProtectedRange* protectedRange(uint16_t number);

}  // namespace translation
