#include "platform/portable/hive_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/portable/reg_file.h"

namespace {

std::string SystemError(int error) { return std::strerror(error); }

}  // namespace

void LoadHiveFile(const std::string& path, std::string_view rootName, RegKey& root) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec) && !ec) return;
  if (std::filesystem::is_directory(path, ec)) throw RegFileError(path, 0, "cannot read: is a folder");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RegFileError(path, 0, "cannot read: " + SystemError(errno));
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) throw RegFileError(path, 0, "cannot read: " + SystemError(errno));
  ReadRegFile(bytes.str(), path, rootName, root);
}

bool SaveHiveFile(const std::string& path, std::string_view rootName, const RegKey& root, std::string& error) {
  const std::string bytes = WriteRegFile(root, rootName);
  const std::filesystem::path target(path);
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";

  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    error = "cannot save " + path + ": cannot create folder " + folder.string() + ": " + ec.message();
    return false;
  }
  // A hive that the user may not write stays as it is, even for root; a
  // replaced hive keeps the mode of the old file.
  mode_t mode = 0644;
  if (access(path.c_str(), F_OK) == 0) {
    struct stat status {};
    if (stat(path.c_str(), &status) == 0) mode = status.st_mode & 07777;
    if ((mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
      error = "cannot save " + path + ": the file is read-only";
      return false;
    }
    if (access(path.c_str(), W_OK) != 0) {
      error = "cannot save " + path + ": " + SystemError(errno);
      return false;
    }
  }

  std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  std::vector<char> name(temporary.begin(), temporary.end());
  name.push_back('\0');
  const int fd = mkstemp(name.data());
  if (fd < 0) {
    error = "cannot save " + path + ": cannot create a temporary file in " + folder.string() + ": " + SystemError(errno);
    return false;
  }
  temporary = name.data();

  const auto fail = [&](const std::string& what, int code) {
    close(fd);
    unlink(temporary.c_str());
    error = "cannot save " + path + ": " + what + ": " + SystemError(code);
    return false;
  };
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail("write failed", errno);
    }
    written += static_cast<std::size_t>(n);
  }
  if (fchmod(fd, mode) != 0) return fail("cannot set file mode", errno);
  if (fsync(fd) != 0) return fail("sync failed", errno);
  if (close(fd) != 0) {
    unlink(temporary.c_str());
    error = "cannot save " + path + ": close failed: " + SystemError(errno);
    return false;
  }
  if (rename(temporary.c_str(), path.c_str()) != 0) {
    const int code = errno;
    unlink(temporary.c_str());
    error = "cannot save " + path + ": " + SystemError(code);
    return false;
  }
  return true;
}
