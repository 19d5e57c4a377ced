// strtable command <dll> <name>...: finds each menu command by its name, as
// the application does, by bisection over the command-name table, and prints
// "<number> TAB <name> TAB <help text>", the help text paired with the
// name. A name that is not in the table prints a note on stderr; the exit
// status is then 1.
#include "command_table.h"
#include "name_lookup_output.h"

namespace strtable {

int RunCommand(const Invocation& call) {
  return LookUpNames(call.command, corvmsg_rules::kCommandNames, call.operands);
}

}  // namespace strtable
