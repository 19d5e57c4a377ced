// Writing an output file: only a regular file is ever replaced, and so that a
// crash or a second writer never leaves half of it.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace common {

// What became of writing a file: nothing when it worked, else what failed
// and why, naming the file ("cannot save /data/x.pot: write failed: No space
// left on device"). Every writer of an output file returns this shape.
struct [[nodiscard]] WriteResult {
  std::string error;  // empty when the file was written

  bool Ok() const { return error.empty(); }
};

// Writes `bytes` as the file `path` names, under one rule for every output:
// a missing file is created and a regular file replaced; a symbolic link
// (also a chain of them, or one naming a missing file) stays as it is and
// the file it names is written; anything else (a folder, a device such as
// /dev/null, a pipe, a socket) is refused with an error that says what it
// is, and nothing is changed.
//
// The file is written to a new temporary file of a unique name in the folder
// of the file written, given `mode`, synced to disk and renamed over that
// file, and the folder is synced, so that `path` names the old file or the new one, whole, at
// every moment, and the new one once this returns ok. Two writers at once
// each use their own temporary file; the last rename wins.
//
// On failure `path` is untouched and no temporary file is left behind,
// except when only the final sync of the folder failed: the file has been
// replaced then, and the error says so.
WriteResult ReplaceFile(const std::string& path, std::string_view bytes, mode_t mode = 0644);

// The output operand of a command: "-" writes `bytes` to standard output,
// any other path goes through ReplaceFile.
WriteResult WriteOutput(const std::string& path, std::string_view bytes, mode_t mode = 0644);

}  // namespace common
