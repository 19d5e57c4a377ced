// The exit statuses of strtable, shared by every subcommand.
#pragma once

namespace strtable {

constexpr int kOk = 0;
constexpr int kFailed = 1;    // the command ran and found something wrong (a check, a missing text)
constexpr int kBadInput = 2;  // bad arguments or a file that cannot be read
constexpr int kInternalError =
    3;  // a fault of strtable itself (out of memory, a bug), not of its input

}  // namespace strtable
