/*
 * Checks the file type in a mode; a regular file would also get the last answer, so callers rule
 * it out first.
 */
#include "common/file_kind.h"

#include <sys/stat.h>

namespace common {

const char* FileKind(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

}  // namespace common
