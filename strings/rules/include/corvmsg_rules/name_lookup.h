// Look-ups by name in the sorted name tables of the string table: the
// command names and the script variable names. Each table holds its names at
// consecutive numbers in strictly ascending byte order, and pairs every name
// with a text (a help text, a description) at a fixed distance. That order is
// what lets the application find a name by bisection; these functions search
// the same way, so they find what the application finds.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "corvmsg_rules/table_layout.h"
#include "reader/string_library.h"

namespace corvmsg_rules {

// The number of the name that equals `name` byte for byte, found by
// bisection; nullopt when the table does not hold it. Numbers without a text
// inside the table are stepped over.
std::optional<uint16_t> FindName(const reader::StringLibrary& library, const NameTable& table,
                                 std::string_view name);

// The numbers of every name that begins with `prefix`, in table order: a
// bisection to the first of them, then a walk while the names still match.
// An empty prefix gives the whole table.
std::vector<uint16_t> FindNamesWithPrefix(const reader::StringLibrary& library,
                                          const NameTable& table, std::string_view prefix);

// The number of the name that equals `name` when ASCII case is ignored, by a
// walk over the whole table. Meant for a hint after findName failed.
std::optional<uint16_t> FindNameIgnoringCase(const reader::StringLibrary& library,
                                             const NameTable& table, std::string_view name);

}  // namespace corvmsg_rules
