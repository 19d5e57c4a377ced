// Hive files on disk, the temporary folder and where the hives are found.
#include "platform/portable/hive_file.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/portable/hive_locations.h"
#include "platform/portable/reg_file.h"
#include "platform/portable/temp_folder.h"
#include "read_bytes.h"
#include "scratch_folder.h"
#include "setup_fixture.h"

namespace {

namespace fs = std::filesystem;

class HiveFile : public testsupport::ScratchFolder {
 protected:
  std::size_t EntriesInFolder() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
  }
};

TEST_F(HiveFile, MissingFileIsAnEmptyHive) {
  platform::RegKey root;
  EXPECT_FALSE(platform::LoadHiveFile((folder_ / "none.reg").string(), "HKEY_CURRENT_USER", root));
  EXPECT_TRUE(root.Subkeys().empty());
  EXPECT_TRUE(root.Values().empty());
}

// Only a regular file is read, also through a symbolic link; a link to
// nothing is a missing hive, and anything else is refused with what it is.
// (A pipe, which must not be waited on, is run end to end under a timeout.)
TEST_F(HiveFile, OnlyARegularFileIsReadAndALinkIsFollowed) {
  const fs::path regular = folder_ / "real.reg", link = folder_ / "link.reg";
  std::ofstream(regular) << "REGEDIT4\n\n[HKEY_CURRENT_USER\\SOFTWARE]\n";
  fs::create_symlink(regular, link);
  fs::create_symlink(folder_ / "none.reg", folder_ / "dangling.reg");
  const struct {
    fs::path path;
    bool found;
    const char* refusal;  // null: read
  } cases[] = {
      // clang-format off
      {link, true, nullptr},
      {folder_ / "dangling.reg", false, nullptr},
      {folder_, false, "a folder: only a regular file is read"},
      {"/dev/null", false, "a character device: only a regular file is read"},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    platform::RegKey root;
    try {
      EXPECT_EQ(platform::LoadHiveFile(c.path.string(), "HKEY_CURRENT_USER", root), c.found);
      EXPECT_EQ(c.refusal, nullptr) << "read, not refused";
      EXPECT_EQ(root.Subkeys().size(), c.found ? 1u : 0u);
    } catch (const platform::RegFileError& e) {
      ASSERT_NE(c.refusal, nullptr) << e.what();
      EXPECT_EQ(e.File(), c.path.string());
      EXPECT_EQ(e.Message(), std::string("cannot read the file: ") + c.refusal);
    }
  }
}

TEST_F(HiveFile, SaveThenLoadGivesTheSameHiveAndLeavesNoTemporaryFile) {
  platform::RegKey root;
  PutString(MakeKey(root, "SOFTWARE\\Quorrel\\Corvane Lite\\3.0\\Path"), "CorvTempPath", "/tmp/");
  const fs::path path = folder_ / "user.reg";
  std::ofstream(path) << "old contents";

  const common::WriteResult saved =
      platform::SaveHiveFile(path.string(), "HKEY_CURRENT_USER", root);
  ASSERT_TRUE(saved.Ok()) << saved.error;

  EXPECT_EQ(testsupport::ReadBytes(path), platform::WriteRegFile(root, "HKEY_CURRENT_USER"));
  EXPECT_EQ(EntriesInFolder(), 1u);
  platform::RegKey loaded;
  ASSERT_TRUE(platform::LoadHiveFile(path.string(), "HKEY_CURRENT_USER", loaded));
  EXPECT_EQ(StoredText(loaded, "SOFTWARE\\Quorrel\\Corvane Lite\\3.0\\Path", "CorvTempPath"),
            std::string("/tmp/\0", 6));
}

TEST_F(HiveFile, SaveCreatesMissingFolders) {
  platform::RegKey root;
  const fs::path path = folder_ / "a" / "b" / "user.reg";
  const common::WriteResult saved =
      platform::SaveHiveFile(path.string(), "HKEY_CURRENT_USER", root);
  ASSERT_TRUE(saved.Ok()) << saved.error;
  EXPECT_TRUE(fs::exists(path));
}

TEST_F(HiveFile, FailedSaveSaysWhichFileAndKeepsTheOldOne) {
  platform::RegKey root;
  PutString(MakeKey(root, "SOFTWARE"), "New", "value");

  const fs::path readOnly = folder_ / "readonly.reg";
  std::ofstream(readOnly) << "old contents";
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read);
  const fs::path underFile = folder_ / "readonly.reg" / "user.reg";

  for (const fs::path& path : {readOnly, underFile}) {
    const common::WriteResult saved =
        platform::SaveHiveFile(path.string(), "HKEY_CURRENT_USER", root);
    EXPECT_FALSE(saved.Ok()) << path;
    EXPECT_NE(saved.error.find(path.string()), std::string::npos) << saved.error;
  }
  EXPECT_EQ(testsupport::ReadBytes(readOnly), "old contents");
  EXPECT_EQ(EntriesInFolder(), 1u);
}

// The user hive under the one rule of every output: through a link the
// file it names is saved and the link kept; a pipe (standing for any file
// that is not regular) is refused as it is.
TEST_F(HiveFile, SaveThroughALinkKeepsTheLinkAndAPipeIsRefused) {
  platform::RegKey root;
  PutString(MakeKey(root, "SOFTWARE"), "New", "value");
  const fs::path target = folder_ / "real.reg", link = folder_ / "user.reg";
  std::ofstream(target) << "old contents";
  fs::create_symlink(target, link);
  const common::WriteResult saved =
      platform::SaveHiveFile(link.string(), "HKEY_CURRENT_USER", root);
  ASSERT_TRUE(saved.Ok()) << saved.error;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(testsupport::ReadBytes(target), platform::WriteRegFile(root, "HKEY_CURRENT_USER"));

  const fs::path pipe = folder_ / "pipe.reg";
  ASSERT_EQ(0, mkfifo(pipe.c_str(), 0600));
  const common::WriteResult refused =
      platform::SaveHiveFile(pipe.string(), "HKEY_CURRENT_USER", root);
  EXPECT_EQ(refused.error,
            "cannot save " + pipe.string() +
                ": a pipe: only a regular file is replaced, and nothing was written");
  EXPECT_TRUE(fs::is_fifo(pipe));
}

TEST(PortableTempFolder, TakesTmpdirWithAClosingSlashWhenTheCodePageHoldsIt) {
  struct Case {
    const char* tmpdir;  // null: unset
    std::string expected;
  };
  const Case cases[] = {
      {nullptr, "/tmp/"},
      {"", "/tmp/"},
      {"/var/tmp", "/var/tmp/"},
      {"/var/tmp/", "/var/tmp/"},
      {"/home/r\xC3\xA9mi/tmp", "/home/r\xE9mi/tmp/"},  // UTF-8 in, ANSI out
      // Outside code page 1252 there is no 8-bit name that opens the folder,
      // and no short form here: nothing is written, the call fails.
      {"/home/\xE5\xBC\xA0\xE4\xBC\x9F/tmp", ""},
      {"/home/\xFF/tmp", ""},  // malformed UTF-8
  };
  for (const Case& c : cases) {
    if (c.tmpdir == nullptr) {
      unsetenv("TMPDIR");
    } else {
      setenv("TMPDIR", c.tmpdir, 1);
    }
    platform::PortableTempFolder temp;
    char buffer[256] = {};
    EXPECT_EQ(temp.TempPath(sizeof buffer, buffer), c.expected.size());
    EXPECT_EQ(std::string(buffer), c.expected);
  }
}

TEST(PortableTempFolder, FolderLongerThan255CharactersIsNotWritten) {
  const std::string fits = "/" + std::string(253, 't');     // 255 with the closing slash
  const std::string tooLong = "/" + std::string(254, 't');  // 256
  platform::PortableTempFolder temp;

  setenv("TMPDIR", fits.c_str(), 1);
  char buffer[256] = {};
  EXPECT_EQ(temp.TempPath(sizeof buffer, buffer), 255u);
  EXPECT_EQ(std::string(buffer), fits + "/");

  setenv("TMPDIR", tooLong.c_str(), 1);
  char untouched[256] = {};
  EXPECT_EQ(temp.TempPath(sizeof untouched, untouched), 257u);
  EXPECT_EQ(std::string(untouched), "");
  unsetenv("TMPDIR");
}

// Each hive says what named it, for the messages about its file.
TEST(HiveLocations, EnvironmentThenDataFolderThenHome) {
  setenv("USERNEST_MACHINE_HIVE", "/srv/machine.reg", 1);
  setenv("USERNEST_USER_HIVE", "/srv/user.reg", 1);
  platform::HiveLocations given = platform::HiveLocationsFromEnvironment();
  EXPECT_EQ(given.machine.path, "/srv/machine.reg");
  EXPECT_EQ(given.user.path, "/srv/user.reg");
  EXPECT_EQ(given.machine.Origin(), "named by USERNEST_MACHINE_HIVE");
  EXPECT_EQ(given.user.Origin(), "named by USERNEST_USER_HIVE");

  setenv("USERNEST_MACHINE_HIVE", "", 1);
  unsetenv("USERNEST_USER_HIVE");
  setenv("XDG_DATA_HOME", "/data", 1);
  platform::HiveLocations xdg = platform::HiveLocationsFromEnvironment();
  EXPECT_EQ(xdg.machine.path, "/data/corvane/machine.reg");
  EXPECT_EQ(xdg.user.path, "/data/corvane/user.reg");
  EXPECT_EQ(xdg.machine.Origin(), "the default path, as USERNEST_MACHINE_HIVE is not set");
  EXPECT_EQ(xdg.user.Origin(), "the default path, as USERNEST_USER_HIVE is not set");

  unsetenv("USERNEST_MACHINE_HIVE");
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", "/home/ada", 1);
  platform::HiveLocations home = platform::HiveLocationsFromEnvironment();
  EXPECT_EQ(home.machine.path, "/home/ada/.local/share/corvane/machine.reg");
  EXPECT_EQ(home.user.path, "/home/ada/.local/share/corvane/user.reg");
}

}  // namespace
