// strtable verify <dll>: runs every check (structure, then figures) and prints one line per
// broken rule, then a summary line.
#include <iostream>

#include "check_output.h"
#include "command_table.h"
#include "corvmsg_rules/check.h"
#include "exit_status.h"
#include "reader/string_library.h"

namespace strtable {

// A file that cannot be read or is no PE file is bad input, as for every
// other command: no check has run on it.
int RunVerify(const Invocation& call) {
  const std::string& file = call.operands[0];
  const reader::StringLibrary library = reader::StringLibrary::OpenFile(file);
  size_t failedChecks = 0;
  const auto& checks = corvmsg_rules::LibraryChecks();
  for (const corvmsg_rules::Check& check : checks) {
    corvmsg_rules::Findings findings;
    corvmsg_rules::RunCheck(check, library, findings, &std::cout);
    if (!findings.empty()) ++failedChecks;
    PrintFindings(std::cout, check.name, findings);
  }
  PrintSummary(std::cout, file, checks.size(), failedChecks);
  return failedChecks ? kFailed : kOk;
}

}  // namespace strtable
