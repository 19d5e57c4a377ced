/*
 * Hands a command's finished text to common::WriteOutput and turns the result into its exit
 * status.
 */
#include "print_or_write.h"

#include "common/atomic_file.h"
#include "exit_status.h"
#include "usage.h"

namespace strtable {

int PrintOrWrite(const char* command, const std::string* file, const std::string& content) {
  // A null `file` becomes "-", so both take the same path.
  const common::WriteResult written = common::WriteOutput(file ? *file : "-", content);
  return written.Ok() ? kOk : FileError(command, written.error);
}

}  // namespace strtable
