// The tables of corvmsg's string table as a translator meets them: which
// numbers form which table, the rules each table states for its texts, and
// where a table pairs its texts with names (help texts with command names,
// descriptions with script variable names). The numbers and limits come from
// the table's layout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "corvmsg_rules/table_layout.h"

namespace corvmsg_translation {

struct TextTable {
  corvmsg_rules::NumberRange range;
  size_t longest = corvmsg_rules::kLongestText;
  bool oneLine = false;  // the table's rule: no line break and no tab in any text
  // The table whose name each text here describes, or nullptr.
  const corvmsg_rules::NameTable* describes = nullptr;

  std::string_view Name() const { return range.content; }
};

// The table that holds `number`; nullptr outside every band.
const TextTable* TableOf(uint16_t number);

// The number of the name a text describes (its command or script variable),
// when its table pairs texts with names.
bool DescribedName(const TextTable& table, uint16_t number, uint16_t& nameNumber);

}  // namespace corvmsg_translation
