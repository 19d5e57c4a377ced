/*
 * Maps a string number to the table it belongs to by scanning inclusive number ranges, and leads
 * from a help or description text back to the name it explains. Rows of paired texts derive their
 * ranges from the name tables through pairedNumber, so both sides follow one definition. A caller
 * gets a row from tableOf first, then hands it to describedName with the same number.
 */
#include "text_tables.h"

#include <array>

namespace translation {
namespace {

using corvmsg_rules::commandNameTable;
using corvmsg_rules::pairedNumber;
using corvmsg_rules::scriptVariableTable;

// Smaller tables inside a band come before the band: the first row that
// holds a number is its table.
constexpr std::array kTables = {
    TextTable{16, 119, "element records"},
    TextTable{256, 260, "data set names"},
    TextTable{273, 285, "reserved named-selection names"},
    TextTable{1024, 1200, "confirmation questions and node notices"},
    TextTable{2048, 2060, "menu labels"},
    TextTable{4096, 6177, "status and progress messages"},
    TextTable{8192, 10322, "captions, keyword lists, file and parameter names"},
    TextTable{12352, 12358, "floating-point error texts"},
    TextTable{18177, 18217, "common dialog and printer errors"},
    TextTable{12288, 18784, "error and warning messages"},
    TextTable{20004, 20093, "Windows Sockets error texts"},
    TextTable{21001, 21004, "host-name look-up error texts"},
    TextTable{pairedNumber(commandNameTable, commandNameTable.first),
              pairedNumber(commandNameTable, commandNameTable.last), "command help texts",
              kLongestText, true, &commandNameTable},
    TextTable{commandNameTable.first, commandNameTable.last, "command names"},
    TextTable{scriptVariableTable.first, scriptVariableTable.last, "script variable names"},
    TextTable{pairedNumber(scriptVariableTable, scriptVariableTable.first),
              pairedNumber(scriptVariableTable, scriptVariableTable.last),
              "script variable descriptions", 79, true, &scriptVariableTable},
};

}  // namespace

const TextTable* tableOf(uint16_t number) {
  // Row order decides overlaps: 18200 also lies in 12288 to 18784, but the earlier row 18177 to
  // 18217 takes it.
  for (const TextTable& table : kTables)
    if (number >= table.first && number <= table.last) return &table;
  return nullptr;
}

// Writes nameNumber only when it returns true; number must lie in the range of table.
bool describedName(const TextTable& table, uint16_t number, uint16_t& nameNumber) {
  if (!table.describes) return false;
  nameNumber = static_cast<uint16_t>(number - table.describes->pairedDistance);
  return true;
}

}  // namespace translation
