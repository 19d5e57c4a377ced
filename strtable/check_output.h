// What the verifying subcommands (verify, verify-translation) print: one
// line per broken rule, then a summary line.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

#include "corvmsg_rules/check.h"

namespace strtable {

// Prints "FAIL <check>: <message> (<count>): <numbers>" for each finding,
// listing at most 20 numbers.
void PrintFindings(std::ostream& out, std::string_view check,
                   const corvmsg_rules::Findings& findings);

// Prints "<what>: N of M checks passed[, K failed]".
void PrintSummary(std::ostream& out, const std::string& what, size_t checks, size_t failedChecks);

}  // namespace strtable
