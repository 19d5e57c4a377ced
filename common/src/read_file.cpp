#include "common/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "common/file_kind.h"
#include "common/input_error.h"

namespace common {
namespace {

// Closes a file descriptor when it goes out of scope.
class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(fd_); }
  int Fd() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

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

std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t limit) {
  const auto cannotRead = [&](const std::string& why) {
    return InputError(path, 0, "cannot read the file: " + why);
  };
  // O_NONBLOCK: opening a pipe without a writer returns at once instead of
  // waiting for one. Reads of a regular file never wait either way.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    // Nothing there, also when a folder of the path is a file.
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    throw cannotRead(std::strerror(errno));
  }
  const OpenFile file(fd);
  struct stat status {};
  if (fstat(file.Fd(), &status) != 0) throw cannotRead(std::strerror(errno));
  if (!S_ISREG(status.st_mode))
    throw cannotRead(std::string(FileKind(status.st_mode)) + ": only a regular file is read");
  const auto tooLarge = [&] {
    return cannotRead("larger than " + std::to_string(limit) + " bytes");
  };
  if (static_cast<std::uintmax_t>(status.st_size) > limit) throw tooLarge();

  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(status.st_size));
  char chunk[1 << 16];
  for (;;) {
    const ssize_t n = read(file.Fd(), chunk, sizeof chunk);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      throw cannotRead(std::strerror(errno));
    }
    bytes.append(chunk, static_cast<std::size_t>(n));
    if (bytes.size() > limit) throw tooLarge();
  }
  return bytes;
}

}  // namespace common
