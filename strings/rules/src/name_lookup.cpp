#include "corvmsg_rules/name_lookup.h"

#include <algorithm>
#include <string>

namespace corvmsg_rules {

using reader::StringLibrary;

namespace {

// The sort key of a number inside the table: its name, or, for a number
// without a text, the name of the nearest number below it that has one (the
// empty text when there is none). The keys then never descend, so a
// bisection over them finds the first name that is not below the query and
// never stops on an empty number that follows a smaller name.
std::string SortKey(const StringLibrary& library, const NameTable& table, uint32_t number) {
  for (uint32_t n = number; n >= table.names.first; --n) {
    if (!library.View(static_cast<uint16_t>(n)).empty())
      return library.Utf8(static_cast<uint16_t>(n));
    if (n == 0) break;
  }
  return {};
}

// The first number in [first, last + 1] whose key is not below `query`.
uint32_t LowerBound(const StringLibrary& library, const NameTable& table, std::string_view query) {
  uint32_t low = table.names.first;
  uint32_t high = uint32_t{table.names.last} + 1;
  while (low < high) {
    const uint32_t middle = low + (high - low) / 2;
    if (SortKey(library, table, middle) < query)
      low = middle + 1;
    else
      high = middle;
  }
  return low;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

std::optional<uint16_t> FindName(const StringLibrary& library, const NameTable& table,
                                 std::string_view name) {
  if (name.empty()) return std::nullopt;
  const uint32_t number = LowerBound(library, table, name);
  if (number <= table.names.last && library.Utf8(static_cast<uint16_t>(number)) == name)
    return static_cast<uint16_t>(number);
  return std::nullopt;
}

std::vector<uint16_t> FindNamesWithPrefix(const StringLibrary& library, const NameTable& table,
                                          std::string_view prefix) {
  std::vector<uint16_t> numbers;
  for (uint32_t n = LowerBound(library, table, prefix); n <= table.names.last; ++n) {
    if (library.View(static_cast<uint16_t>(n)).empty()) continue;
    const std::string name = library.Utf8(static_cast<uint16_t>(n));
    if (!name.starts_with(prefix)) break;
    numbers.push_back(static_cast<uint16_t>(n));
  }
  return numbers;
}

std::optional<uint16_t> FindNameIgnoringCase(const StringLibrary& library, const NameTable& table,
                                             std::string_view name) {
  for (uint32_t n = table.names.first; n <= table.names.last; ++n) {
    const uint16_t number = static_cast<uint16_t>(n);
    if (!library.View(number).empty() && EqualIgnoringAsciiCase(library.Utf8(number), name))
      return number;
  }
  return std::nullopt;
}

}  // namespace corvmsg_rules
