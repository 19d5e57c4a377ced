// Reading a whole file.
#pragma once

#include <cstddef>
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
