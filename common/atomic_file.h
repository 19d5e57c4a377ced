// Replacing a file so that a crash or a second writer never leaves half of it.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace common {

// Writes `bytes` to a new temporary file of a unique name in the folder of
// `path`, gives it `mode`, syncs it to disk, renames it over `path` and syncs
// the folder, so that `path` names the old file or the new one, whole, at
// every moment, and the new one once this returns true. Two writers at once
// each use their own temporary file; the last rename wins.
//
// On failure returns false with `error` saying what failed and why (for
// example "cannot create a temporary file in /data: Permission denied");
// `path` is then untouched and no temporary file is left behind, except when
// only the final sync of the folder failed: the file has been replaced then,
// and `error` says so.
bool ReplaceFile(const std::string& path, std::string_view bytes, mode_t mode, std::string& error);

}  // namespace common
