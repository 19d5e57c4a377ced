/*
 * Writes an output file by way of a temporary one. ReplaceFile asks FileToWrite which file is
 * really meant, fills a new temporary file beside it, renames that over the target and has
 * SyncFolder make the rename last. WriteOutput sends "-" to standard output and other paths
 * through ReplaceFile. Failures come back as text in a WriteResult, an empty text meaning success.
 */
#include "common/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "common/file_kind.h"

namespace common {
namespace {

std::string SystemError(int code) { return std::strerror(code); }

bool WriteAll(int fd, std::string_view bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take fewer bytes than asked, so the loop goes on from the first byte not yet
    // taken.
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// Makes the rename in `folder` durable. File systems that cannot sync a
// folder say EINVAL; there is nothing more to do on them.
bool SyncFolder(const std::string& folder, int& code) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    code = errno;
    return false;
  }
  const bool synced = fsync(fd) == 0 || errno == EINVAL;
  // errno is saved before close, which may overwrite it; the caller reads the code only when this
  // returns false.
  code = errno;
  close(fd);
  return synced;
}

// The file `path` names: itself, or the end of its chain of symbolic links.
// Empty with `why` set when that is something other than a regular file or
// a missing one, or the links cannot be followed.
std::string FileToWrite(const std::string& path, std::string& why) {
  // As many links as the kernel follows in one path (its ELOOP limit).
  constexpr int kMostLinks = 40;
  struct stat status {};
  std::filesystem::path target(path);
  // Up to 40 links are followed and a 41st is refused, which also ends a loop of links. A missing
  // file makes lstat fail and ends the walk too.
  for (int links = 0; lstat(target.c_str(), &status) == 0 && S_ISLNK(status.st_mode); ++links) {
    std::error_code ec;
    const std::filesystem::path next = std::filesystem::read_symlink(target, ec);
    if (ec || links == kMostLinks) {
      why = "cannot follow the symbolic link: " +
            (ec ? ec.message() : std::string("too many levels of symbolic links"));
      return {};
    }
    // A relative link counts from the folder that holds it: /data/a.pot naming b.pot gives
    // /data/b.pot.
    target = next.is_absolute() ? next : target.parent_path() / next;
    // Kept as the start of a later refusal. It stays set on success too, so the caller must test
    // the returned path, not this text.
    why = "the symbolic link names " + target.lexically_normal().string() + ", ";
  }
  if (stat(target.c_str(), &status) != 0) {
    if (errno == ENOENT) return target.string();
    why += "cannot be read: " + SystemError(errno);
    return {};
  }
  if (S_ISREG(status.st_mode)) return target.string();
  why += std::string(FileKind(status.st_mode)) +
         ": only a regular file is replaced, and nothing was written";
  return {};
}

}  // namespace

WriteResult ReplaceFile(const std::string& path, std::string_view bytes, mode_t mode) {
  const auto failed = [&](const std::string& why) {
    return WriteResult{"cannot save " + path + ": " + why};
  };
  std::string why;
  const std::filesystem::path target(FileToWrite(path, why));
  if (target.empty()) return failed(why);
  // The temporary file goes in the target's own folder because rename cannot move a file across
  // file systems.
  const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
  std::string name =
      (std::filesystem::path(folder) / ("." + target.filename().string() + ".XXXXXX")).string();
  // mkstemp writes the chosen name over the X's, so it needs a writable buffer ending in NUL.
  std::vector<char> pattern(name.begin(), name.end());
  pattern.push_back('\0');
  const int fd = mkstemp(pattern.data());
  if (fd < 0)
    return failed("cannot create a temporary file in " + folder + ": " + SystemError(errno));
  const std::string temporary = pattern.data();

  // The code is passed by value, so close and unlink here cannot change the reported error.
  const auto fail = [&](const std::string& what, int code, bool open) {
    if (open) close(fd);
    unlink(temporary.c_str());
    return failed(what + ": " + SystemError(code));
  };
  if (!WriteAll(fd, bytes)) return fail("write failed", errno, true);
  if (fchmod(fd, mode) != 0) return fail("cannot set file mode", errno, true);
  // The content must reach the disk before the rename; otherwise a crash could leave the new name
  // on incomplete data.
  if (fsync(fd) != 0) return fail("sync failed", errno, true);
  if (close(fd) != 0) return fail("close failed", errno, false);
  if (rename(temporary.c_str(), target.c_str()) != 0)
    return fail("cannot replace the file", errno, false);
  int code = 0;
  // This uses failed, not fail: after the rename there is no temporary file left to remove.
  if (!SyncFolder(folder, code))
    return failed("the file was replaced, but its folder " + folder +
                  " could not be synced: " + SystemError(code));
  return {};
}

WriteResult WriteOutput(const std::string& path, std::string_view bytes, mode_t mode) {
  if (path != "-") return ReplaceFile(path, bytes, mode);
  // The flush makes an error in buffered output show up here.
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
      std::fflush(stdout) != 0)
    return {"cannot write to standard output: " + SystemError(errno)};
  return {};
}

}  // namespace common
