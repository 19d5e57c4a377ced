// Reading a whole file.
#pragma once

#include <cstddef>
#include <string>

namespace common {

// The whole content of the file at `path`. Throws InputError naming the
// file when it cannot be opened or read (a folder included), or when it
// holds more than `limit` bytes. A pipe or another special file is read to
// its end.
std::string ReadFile(const std::string& path, std::size_t limit = std::size_t{1} << 30);

}  // namespace common
