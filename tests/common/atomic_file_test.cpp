// The atomic replacement of a file: the whole new file or the old one, and
// no temporary file left behind whatever fails.
#include "common/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class ReplaceFileTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        fs::temp_directory_path() / ("atomic-file-test-" + std::to_string(getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
  }
  void TearDown() override {
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder_);
  }

  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder_;
};

TEST_F(ReplaceFileTest, WritesANewFileAndReplacesAnOldOneWithTheGivenMode) {
  const std::string path = Path("hive.reg");
  common::WriteResult result = common::ReplaceFile(path, std::string("first\0one", 9), 0640);
  ASSERT_TRUE(result.Ok()) << result.error;
  EXPECT_EQ(Read(path), std::string("first\0one", 9));
  result = common::ReplaceFile(path, "second", 0600);
  ASSERT_TRUE(result.Ok()) << result.error;
  EXPECT_EQ(Read(path), "second");
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Names(), std::vector<std::string>{"hive.reg"});
}

TEST_F(ReplaceFileTest, AFailureSaysWhatFailedAndLeavesTheOldFileAndNoTemporary) {
  const std::string path = Path("lib.dll");
  std::ofstream(path) << "old";

  // The target is a folder: the rename fails after the temporary file was written.
  const std::string folderTarget = Path("sub");
  fs::create_directories(fs::path(folderTarget) / "inside");
  common::WriteResult result = common::ReplaceFile(folderTarget, "new", 0644);
  EXPECT_EQ(result.error.rfind("cannot save " + folderTarget + ": cannot replace the file: ", 0),
            0u)
      << result.error;
  EXPECT_EQ(Names(), (std::vector<std::string>{"lib.dll", "sub"}));

  // A folder that does not exist.
  result = common::ReplaceFile(Path("missing/lib.dll"), "new", 0644);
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
  EXPECT_EQ(Read(path), "old");
  EXPECT_EQ(Names(), (std::vector<std::string>{"lib.dll", "sub"}));
}

}  // namespace
