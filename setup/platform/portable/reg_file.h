// The regedit text format (.reg). Reads what regedit reads: a "Windows
// Registry Editor Version 5.00" or "REGEDIT4" header in UTF-16LE with BOM,
// the ANSI code page or UTF-8 with BOM; string, dword, hex and hex(N) values,
// continued hex lists, comments, [-key] and "name"=- deletions. A line that
// regedit would skip or misread makes the whole file refused, naming the
// line. Writes version 5.00 in UTF-16LE with BOM and CRLF line ends, which
// regedit imports back.
#pragma once

#include <string>
#include <string_view>

#include "common/input_error.h"
#include "platform/portable/reg_key.h"

namespace platform {

// A .reg text that cannot be read; what() names the file and the line.
class RegFileError : public common::InputError {
 public:
  RegFileError(const std::string& file, int line, const std::string& message)
      : common::InputError(file, static_cast<std::size_t>(line), message) {}
  // A file that cannot be read at all.
  RegFileError(const std::string& file, const std::string& message)
      : common::InputError(file, 0, message) {}
};

// Parses `bytes` and applies its keys and values to `root`, the tree of the
// root named `rootName` ("HKEY_CURRENT_USER"); keys of any other root are
// refused. Throws RegFileError; `root` may then hold part of the file.
void ReadRegFile(std::string_view bytes, const std::string& fileName, std::string_view rootName,
                 RegKey& root);

// The bytes of a .reg file holding every key below `root` (and the root's own
// values, if any).
std::string WriteRegFile(const RegKey& root, std::string_view rootName);

}  // namespace platform
