// Reading a whole file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "common/input_error.h"

namespace common {

// The most a file read whole may hold unless its reader says otherwise.
constexpr std::size_t kReadFileLimit = std::size_t{1} << 30;

// The whole content of the file at `path`. Throws InputError naming the
// file when it cannot be opened or read (a folder included), or when it
// holds more than `limit` bytes. A pipe or another special file is read to
// its end.
std::string ReadFile(const std::string& path, std::size_t limit = kReadFileLimit);

// The whole content of the file at `path`, or of the file its symbolic links
// name, when that is a regular file; std::nullopt when nothing exists there.
// Anything else (a folder, a device, a pipe, a socket) is refused at once
// with an InputError that says what it is: the file is opened without
// waiting and looked at before a byte is read, so a pipe that nobody writes
// never holds the caller. Throws InputError too when the file cannot be
// opened or read, or holds more than `limit` bytes.
std::optional<std::string> ReadRegularFile(const std::string& path,
                                           std::size_t limit = kReadFileLimit);

// ReadFile for a reader that reports every fault of its input in an error
// type of its own, derived from InputError: a file that cannot be read
// throws `Error(path, message)`, with ReadFile's message, so that the
// reader's callers catch one type whatever went wrong.
template <typename Error>
std::string ReadFileAs(const std::string& path, std::size_t limit = kReadFileLimit) {
  try {
    return ReadFile(path, limit);
  } catch (const InputError& e) {
    throw Error(path, e.Message());
  }
}

}  // namespace common
