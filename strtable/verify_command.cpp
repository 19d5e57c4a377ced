// strtable verify <dll>: runs every check (structure, then figures) and prints one line per
// broken rule, then a summary line.
#include <iostream>

#include "check.h"
#include "command.h"
#include "string_library.h"

namespace strtable {

// Failed rules list at most this many numbers.
constexpr size_t kListedNumbers = 20;

int runVerify(const std::vector<std::string>& args) {
  if (args.size() != 1) return usageError("verify", "expected one argument: <dll>");
  try {
    const reader::StringLibrary library = reader::StringLibrary::openFile(args[0]);
    size_t failedChecks = 0;
    const auto& checks = corvmsg_rules::libraryChecks();
    for (const corvmsg_rules::Check& check : checks) {
      corvmsg_rules::Failures failures;
      corvmsg_rules::runCheck(check, library, failures, &std::cout);
      if (!failures.empty()) ++failedChecks;
      for (const corvmsg_rules::Failure& f : failures) {
        std::cout << "FAIL " << check.name << ": " << f.message;
        if (!f.numbers.empty())
          std::cout << " (" << f.numbers.size()
                    << "): " << corvmsg_rules::listNumbers(f.numbers, kListedNumbers);
        std::cout << "\n";
      }
    }
    std::cout << args[0] << ": " << checks.size() - failedChecks << " of " << checks.size()
              << " checks passed"
              << (failedChecks ? ", " + std::to_string(failedChecks) + " failed" : "") << "\n";
    return failedChecks ? kFailed : kOk;
  } catch (const reader::ReadError& e) {
    std::cout << "FAIL readable: " << e.what() << "\n"
              << args[0] << ": unreadable, no checks run\n";
    return kFailed;
  }
}

}  // namespace strtable
