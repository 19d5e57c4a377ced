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

namespace platform {

namespace {

std::string SystemError(int error) { return std::strerror(error); }

// Creates the folder of the hive if it is missing.
common::WriteResult MakeFolder(const std::string& path, const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (!ec) return {};
  return {"cannot save " + path + ": cannot create folder " + folder.string() + ": " +
          ec.message()};
}

// The mode for the saved hive: a replaced hive keeps the mode of the old
// file; a new one gets 0644.
mode_t ModeOfReplacedFile(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0644;
}

// Whether the hive at `path`, of mode `mode`, may be replaced: a missing one
// may. A hive that the user may not write stays as it is, even for root.
common::WriteResult MayReplace(const std::string& path, mode_t mode) {
  if (access(path.c_str(), F_OK) != 0) return {};
  if ((mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
    return {"cannot save " + path + ": the file is read-only"};
  if (access(path.c_str(), W_OK) != 0) return {"cannot save " + path + ": " + SystemError(errno)};
  return {};
}

}  // namespace

bool LoadHiveFile(const std::string& path, std::string_view rootName, RegKey& root) {
  std::optional<std::string> bytes;
  try {
    bytes = common::ReadRegularFile(path);
  } catch (const common::InputError& e) {
    throw RegFileError(path, e.Message());
  }
  if (!bytes) return false;
  ReadRegFile(*bytes, path, rootName, root);
  return true;
}

common::WriteResult SaveHiveFile(const std::string& path, std::string_view rootName,
                                 const RegKey& root) {
  const std::string bytes = WriteRegFile(root, rootName);
  const std::filesystem::path target(path);
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  if (common::WriteResult made = MakeFolder(path, folder); !made.Ok()) return made;
  const mode_t mode = ModeOfReplacedFile(path);
  if (common::WriteResult allowed = MayReplace(path, mode); !allowed.Ok()) return allowed;
  return common::ReplaceFile(path, bytes, mode);
}

}  // namespace platform
