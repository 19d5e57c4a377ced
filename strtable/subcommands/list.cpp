// strtable list <dll> commands|variables [<prefix>]: prints every command or
// script variable whose name begins with the prefix, in table order, one
// "<number> TAB <name> TAB <help text or description>" line each; without a
// prefix, the whole table. When no name begins with the prefix, a note on
// stderr and exit status 1.
#include <iostream>

#include "command_table.h"
#include "exit_status.h"
#include "name_lookup_output.h"
#include "usage.h"

namespace strtable {
namespace {

struct ListedTable {
  std::string_view word;
  const corvmsg_rules::NameTable& table;
};

const ListedTable kListedTables[] = {
    {"commands", corvmsg_rules::kCommandNames},
    {"variables", corvmsg_rules::kScriptVariables},
};

}  // namespace

int RunList(const Invocation& call) {
  const std::vector<std::string>& args = call.operands;
  const corvmsg_rules::NameTable* table = nullptr;
  for (const ListedTable& listed : kListedTables)
    if (args[1] == listed.word) table = &listed.table;
  if (!table)
    return UsageError(
        "list", "'" + args[1] + "' is not a table to list: expected 'commands' or 'variables'");
  const std::string prefix = args.size() == 3 ? args[2] : std::string();
  const reader::StringLibrary library = reader::StringLibrary::OpenFile(args[0]);
  const std::vector<uint16_t> numbers = corvmsg_rules::FindNamesWithPrefix(library, *table, prefix);
  if (numbers.empty()) {
    std::cerr << "strtable list: no " << table->kind << " name begins with '" << prefix << "' in "
              << library.DisplayName() << "\n";
    return kFailed;
  }
  int status = kOk;
  for (uint16_t number : numbers)
    if (!PrintNameEntry(std::cout, "list", library, *table, number)) status = kFailed;
  return status;
}

}  // namespace strtable
