#include "platform/portable/hive_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "common/atomic_file.h"
#include "common/read_file.h"
#include "platform/portable/reg_file.h"

namespace {

std::string SystemError(int error) { return std::strerror(error); }

// Creates the folder of the hive if it is missing.
bool MakeFolder(const std::string& path, const std::filesystem::path& folder, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (!ec) return true;
  error = "cannot save " + path + ": cannot create folder " + folder.string() + ": " + ec.message();
  return false;
}

// The mode for the saved hive: a replaced hive keeps the mode of the old
// file. A hive that the user may not write stays as it is, even for root.
std::optional<mode_t> ModeOfReplacedFile(const std::string& path, std::string& error) {
  mode_t mode = 0644;
  if (access(path.c_str(), F_OK) != 0) return mode;
  struct stat status {};
  if (stat(path.c_str(), &status) == 0) mode = status.st_mode & 07777;
  if ((mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    error = "cannot save " + path + ": the file is read-only";
    return std::nullopt;
  }
  if (access(path.c_str(), W_OK) != 0) {
    error = "cannot save " + path + ": " + SystemError(errno);
    return std::nullopt;
  }
  return mode;
}

}  // namespace

void LoadHiveFile(const std::string& path, std::string_view rootName, RegKey& root) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec) && !ec) return;
  ReadRegFile(common::ReadFileAs<RegFileError>(path), path, rootName, root);
}

common::WriteResult SaveHiveFile(const std::string& path, std::string_view rootName,
                                 const RegKey& root) {
  std::string error;
  const std::string bytes = WriteRegFile(root, rootName);
  const std::filesystem::path target(path);
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  if (!MakeFolder(path, folder, error)) return {error};
  const std::optional<mode_t> replacedMode = ModeOfReplacedFile(path, error);
  if (!replacedMode) return {error};
  return common::ReplaceFile(path, bytes, *replacedMode);
}
