#include "check_output.h"

#include <ostream>

namespace strtable {

// A FAIL line, one broken rule in a line that a reader or a script scans
// for, lists at most this many numbers; the figure line above a failed
// figure lists more (corvmsg_rules' kNumbersOnAFigureLine).
constexpr size_t kNumbersOnAFailLine = 20;

void PrintFindings(std::ostream& out, std::string_view check,
                   const corvmsg_rules::Findings& findings) {
  for (const corvmsg_rules::Finding& f : findings) {
    out << "FAIL " << check << ": " << f.message;
    if (!f.numbers.empty())
      out << " (" << f.numbers.size()
          << "): " << corvmsg_rules::ListNumbers(f.numbers, kNumbersOnAFailLine);
    out << "\n";
  }
}

void PrintSummary(std::ostream& out, const std::string& what, size_t checks, size_t failedChecks) {
  out << what << ": " << checks - failedChecks << " of " << checks << " checks passed"
      << (failedChecks ? ", " + std::to_string(failedChecks) + " failed" : "") << "\n";
}

}  // namespace strtable
