// The atomic replacement of a file: the whole new file or the old one, and
// no temporary file left behind whatever fails.
#include "common/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "read_bytes.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

class FileReplacement : public testsupport::ScratchFolder {
 protected:
  // A character device to write to: for root, whom nothing stops from
  // replacing /dev/null should the rule break, a null device of its own in
  // the test's folder; for anyone else /dev/null, which they cannot replace.
  std::string DeviceNode() const {
    if (geteuid() != 0) return "/dev/null";
    std::string node = Path("null");
    EXPECT_EQ(0, mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3))) << std::strerror(errno);
    return node;
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(FileReplacement, WritesANewFileAndReplacesAnOldOneWithTheGivenMode) {
  const std::string path = Path("hive.reg");
  common::WriteResult result = common::ReplaceFile(path, std::string("first\0one", 9), 0640);
  ASSERT_TRUE(result.Ok()) << result.error;
  EXPECT_EQ(testsupport::ReadBytes(path), std::string("first\0one", 9));
  result = common::ReplaceFile(path, "second", 0600);
  ASSERT_TRUE(result.Ok()) << result.error;
  EXPECT_EQ(testsupport::ReadBytes(path), "second");
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Names(), std::vector<std::string>{"hive.reg"});
}

TEST_F(FileReplacement, AFailureSaysWhatFailedAndLeavesTheOldFileAndNoTemporary) {
  const std::string path = Path("lib.dll");
  std::ofstream(path) << "old";

  // A folder that does not exist.
  common::WriteResult result = common::ReplaceFile(Path("missing/lib.dll"), "new", 0644);
  EXPECT_EQ(result.error.rfind("cannot save " + Path("missing/lib.dll") +
                                   ": cannot create a temporary file in " + Path("missing") + ": ",
                               0),
            0u)
      << result.error;

  // A folder the user may not write (root may write anyway).
  if (geteuid() != 0) {
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    result = common::ReplaceFile(path, "new", 0644);
    EXPECT_NE(result.error.find("Permission denied"), std::string::npos) << result.error;
    fs::permissions(folder_, fs::perms::owner_all);
  }

  // A write cut short after the temporary file was made (a full disk, as a
  // file size limit of two bytes stands for one that holds for root too).
  rlimit limit{};
  ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &limit));
  rlimit small = limit;
  small.rlim_cur = 2;
  const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
  result = common::ReplaceFile(path, "longer than the limit", 0644);
  ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &limit));
  std::signal(SIGXFSZ, oldSignal);
  EXPECT_EQ(result.error, "cannot save " + path + ": write failed: " + std::strerror(EFBIG));
  EXPECT_EQ(testsupport::ReadBytes(path), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"lib.dll"});
}

// The one rule for every output file: what each kind of path becomes. A
// link stays a link and its file is written; a folder, a device or a pipe
// is refused as it stands, whatever names it.
TEST_F(FileReplacement, OnlyARegularFileIsReplacedAndALinkKeepsPointingAtIt) {
  const std::string regular = Path("regular"), folder = Path("folder"), pipe = Path("pipe");
  const std::string device = DeviceNode();
  std::ofstream(regular) << "old";
  fs::create_directory(folder);
  ASSERT_EQ(0, mkfifo(pipe.c_str(), 0600));
  fs::create_symlink(regular, Path("link"));
  fs::create_symlink("link", Path("link-to-link"));  // relative, and a chain
  fs::create_symlink(Path("absent"), Path("dangling"));
  fs::create_symlink(device, Path("link-to-null"));
  fs::create_symlink(folder, Path("link-to-folder"));
  // Chains of as many links as the kernel follows in one path (40), and one more.
  for (int i = 0; i < 41; ++i)
    fs::create_symlink(i == 0 ? regular : Path("chain" + std::to_string(i - 1)),
                       Path("chain" + std::to_string(i)));
  fs::create_symlink("loop", Path("loop"));
  // A block device node of its own (loop0's numbers), which only root can make.
  const std::string block = Path("block");
  const bool hasBlock = mknod(block.c_str(), S_IFBLK | 0600, makedev(7, 0)) == 0;
  const std::string socketPath = Path("socket");
  const int socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  socketPath.copy(address.sun_path, socketPath.size());
  ASSERT_EQ(0, bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address));
  close(socketFd);
  const struct {
    std::string path;
    std::string written;  // the file that then holds "new"; empty: refused
    std::string refusal;
  } cases[] = {
      {Path("missing"), Path("missing"), ""},
      {regular, regular, ""},
      {Path("link"), regular, ""},
      {Path("link-to-link"), regular, ""},
      {Path("dangling"), Path("absent"), ""},
      {device, "", "a character device: only a regular file is replaced"},
      {Path("link-to-null"), "", "the symbolic link names " + device + ", a character device"},
      {folder, "", "a folder: only a regular file is replaced"},
      {Path("link-to-folder"), "", "a folder: only a regular file is replaced"},
      {Path("chain39"), regular, ""},
      {Path("chain40"), "", "too many levels of symbolic links"},
      {Path("loop"), "", "too many levels of symbolic links"},
      {pipe, "", "a pipe: only a regular file is replaced"},
      {socketPath, "", "a socket: only a regular file is replaced"},
      {block, "", "a block device: only a regular file is replaced"},
      // A path through a regular file, which stat cannot follow.
      {regular + "/below", "", "cannot be read: " + std::string(std::strerror(ENOTDIR))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    if (c.path == block && !hasBlock) continue;
    std::ofstream(regular) << "old";
    fs::remove(Path("missing"));
    fs::remove(Path("absent"));
    std::vector<std::string> before = Names();
    if (!c.written.empty() && !fs::exists(c.written))
      before.push_back(fs::path(c.written).filename());
    std::sort(before.begin(), before.end());
    const common::WriteResult result = common::ReplaceFile(c.path, "new");
    if (c.written.empty()) {
      EXPECT_EQ(result.error.rfind("cannot save " + c.path + ": ", 0), 0u) << result.error;
      EXPECT_NE(result.error.find(c.refusal), std::string::npos) << result.error;
      EXPECT_EQ(testsupport::ReadBytes(regular), "old");
    } else {
      ASSERT_TRUE(result.Ok()) << result.error;
      EXPECT_EQ(testsupport::ReadBytes(c.written), "new");
    }
    // Links stay links, the folder a folder, the pipe a pipe; no temporary file is left.
    for (const char* link :
         {"link", "link-to-link", "dangling", "link-to-null", "link-to-folder", "chain40", "loop"})
      EXPECT_TRUE(fs::is_symlink(Path(link))) << link;
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(fs::is_socket(socketPath));
    EXPECT_TRUE(fs::is_character_file(device));
    EXPECT_EQ(Names(), before) << "a file other than the one written changed";
  }
}

TEST_F(FileReplacement, ADashWritesToStandardOutput) {
  testing::internal::CaptureStdout();
  const common::WriteResult result = common::WriteOutput("-", "to the terminal");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "to the terminal");
  EXPECT_TRUE(result.Ok()) << result.error;
  EXPECT_TRUE(Names().empty());
  ASSERT_TRUE(common::WriteOutput(Path("out"), "to a file").Ok());
  EXPECT_EQ(testsupport::ReadBytes(Path("out")), "to a file");
}

}  // namespace
