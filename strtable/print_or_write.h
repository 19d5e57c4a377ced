// The output of a command that prints or writes a whole document.
#pragma once

#include <string>

namespace strtable {

// Writes `content` to standard output when `file` is null or "-", else
// replaces the file with it (common::ReplaceFile's rule: a regular file,
// a missing one, or the file a symbolic link names). kOk, or kBadInput after
// a message naming the file.
int PrintOrWrite(const char* command, const std::string* file, const std::string& content);

}  // namespace strtable
