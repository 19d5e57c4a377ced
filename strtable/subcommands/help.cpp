// strtable help [<command>]: prints the usage of every command, or of the one
// named, on standard output.
#include <iostream>

#include "command_table.h"
#include "exit_status.h"
#include "usage.h"

namespace strtable {

int RunHelp(const Invocation& call) {
  if (call.operands.empty()) {
    PrintUsage(std::cout);
    return kOk;
  }
  const Command* command = FindCommand(call.operands[0]);
  if (!command) return UsageError(call.command, "unknown command '" + call.operands[0] + "'");
  PrintCommandUsage(*command, std::cout);
  return kOk;
}

}  // namespace strtable
