#include "common/read_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "common/input_error.h"

namespace common {

std::string ReadFile(const std::string& path, std::size_t limit) {
  const auto cannotRead = [&](const std::string& why) {
    return InputError(path, 0, "cannot read the file: " + why);
  };
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) throw cannotRead("it is a folder");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw cannotRead(std::strerror(errno));
  // Read into one string made as large as a regular file is, so that the
  // file is held once.
  std::string bytes;
  const auto size = std::filesystem::file_size(path, ec);
  if (!ec && size > limit) throw cannotRead("larger than " + std::to_string(limit) + " bytes");
  if (!ec) bytes.reserve(static_cast<std::size_t>(size));
  char chunk[1 << 16];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > limit) throw cannotRead("larger than " + std::to_string(limit) + " bytes");
  }
  if (in.bad()) throw cannotRead(std::strerror(errno));
  return bytes;
}

}  // namespace common
