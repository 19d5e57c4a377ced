// strtable variable <dll> <name>...: finds each script variable by its name,
// by bisection over the variable-name table, and prints
// "<number> TAB <name> TAB <description>", the description paired with the
// name. A name that is not in the table prints a note on stderr; the exit
// status is then 1.
#include "command_table.h"
#include "name_lookup_output.h"

namespace strtable {

int RunVariable(const Invocation& call) {
  return LookUpNames(call.command, corvmsg_rules::kScriptVariables, call.operands);
}

}  // namespace strtable
