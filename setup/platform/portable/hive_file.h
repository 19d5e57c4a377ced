// A hive file: the keys of one root kept in a .reg file.
#pragma once

#include <string>
#include <string_view>

#include "common/atomic_file.h"
#include "platform/portable/reg_key.h"

namespace platform {

// Reads the hive file at `path` into `root`; false when there is no such
// file, which is an empty hive. Only a regular file (or a symbolic link to
// one) is read: anything else is refused at once, never waited on. Throws
// RegFileError when the file is something else, cannot be read or is
// malformed.
[[nodiscard]] bool LoadHiveFile(const std::string& path, std::string_view rootName, RegKey& root);

// Writes `root` to `path` atomically: the whole file goes to a temporary file
// in the same folder, which then replaces `path`, so an interrupted save never
// leaves a half-written hive. A missing folder is created. The result says
// why when the file could not be saved.
common::WriteResult SaveHiveFile(const std::string& path, std::string_view rootName,
                                 const RegKey& root);

}  // namespace platform
