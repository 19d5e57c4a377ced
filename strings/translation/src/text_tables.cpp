#include "corvmsg_translation/text_tables.h"

#include <array>

namespace corvmsg_translation {
namespace {

namespace rules = corvmsg_rules;

// The paired texts of a name table: one line each, within the table's limit.
constexpr TextTable PairedTexts(const rules::NameTable& names) {
  return {names.paired, names.longestPaired, true, &names};
}

// Every band is a table; the platform's error tables inside the error band
// are tables of their own. Smaller tables come before the band that holds
// them: the first row that holds a number is its table.
constexpr std::array kTables = {
    TextTable{rules::kElementRecords},
    TextTable{rules::kDataSetNames},
    TextTable{rules::kReservedSelectionNames},
    TextTable{rules::kConfirmations},
    TextTable{rules::kMenuLabels},
    TextTable{rules::kStatusMessages},
    TextTable{rules::kCaptionsAndNames},
    TextTable{rules::kFloatingPointErrors},
    TextTable{rules::kCommonDialogErrors},
    TextTable{rules::kErrorMessages},
    TextTable{rules::kSocketErrors},
    TextTable{rules::kHostNameErrors},
    PairedTexts(rules::kCommandNames),
    TextTable{rules::kCommandNames.names},
    TextTable{rules::kScriptVariables.names},
    PairedTexts(rules::kScriptVariables),
};

}  // namespace

const TextTable* TableOf(uint16_t number) {
  for (const TextTable& table : kTables)
    if (table.range.Holds(number)) return &table;
  return nullptr;
}

bool DescribedName(const TextTable& table, uint16_t number, uint16_t& nameNumber) {
  if (!table.describes) return false;
  nameNumber = static_cast<uint16_t>(number - table.describes->pairedDistance);
  return true;
}

}  // namespace corvmsg_translation
