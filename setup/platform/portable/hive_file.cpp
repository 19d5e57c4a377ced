#include "platform/portable/hive_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "atomic_file.h"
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

  std::string reason;
  if (!common::ReplaceFile(path, bytes, mode, reason)) {
    error = "cannot save " + path + ": " + reason;
    return false;
  }
  return true;
}
