// strtable verify <dll>: runs every check (structure, then figures) and prints one line per
// broken rule, then a summary line.
#include <iostream>

#include "check_output.h"
#include "command_table.h"
#include "corvmsg_rules/check.h"
#include "exit_status.h"
#include "reader/string_library.h"

namespace strtable {

// An unreadable file is a failed check here, not bad input: the verdict is
// on the file.
int RunVerify(const Invocation& call) {
  const std::vector<std::string>& args = call.operands;
  try {
    const reader::StringLibrary library = reader::StringLibrary::OpenFile(args[0]);
    size_t failedChecks = 0;
    const auto& checks = corvmsg_rules::LibraryChecks();
    for (const corvmsg_rules::Check& check : checks) {
      corvmsg_rules::Failures failures;
      corvmsg_rules::RunCheck(check, library, failures, &std::cout);
      if (!failures.empty()) ++failedChecks;
      PrintFailures(std::cout, check.name, failures);
    }
    PrintSummary(std::cout, args[0], checks.size(), failedChecks);
    return failedChecks ? kFailed : kOk;
  } catch (const reader::ReadError& e) {
    std::cout << "FAIL readable: " << e.what() << "\n"
              << args[0] << ": unreadable, no checks run\n";
    return kFailed;
  }
}

}  // namespace strtable
