// What a file is, in words, for the messages of the readers and writers that
// take only regular files.
#pragma once

#include <sys/types.h>

namespace common {

// "a folder", "a character device", "a block device", "a pipe", "a socket",
// or "not a regular file" for anything else that is not one.
const char* FileKind(mode_t mode);

}  // namespace common
