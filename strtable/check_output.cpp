#include "check_output.h"

#include <ostream>

namespace strtable {

// Failed rules list at most this many numbers.
constexpr size_t kListedNumbers = 20;

void PrintFailures(std::ostream& out, std::string_view check,
                   const corvmsg_rules::Failures& failures) {
  for (const corvmsg_rules::Finding& f : failures) {
    out << "FAIL " << check << ": " << f.message;
    if (!f.numbers.empty())
      out << " (" << f.numbers.size()
          << "): " << corvmsg_rules::ListNumbers(f.numbers, kListedNumbers);
    out << "\n";
  }
}

void PrintSummary(std::ostream& out, const std::string& what, size_t checks, size_t failedChecks) {
  out << what << ": " << checks - failedChecks << " of " << checks << " checks passed"
      << (failedChecks ? ", " + std::to_string(failedChecks) + " failed" : "") << "\n";
}

}  // namespace strtable
