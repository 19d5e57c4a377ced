// Runs the native usernest as a user would: hives given by environment,
// answers on standard input. Checks the exit status, what it showed and the
// user hive file it left.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/portable/code_page.h"
#include "platform/portable/reg_file.h"
#include "platform/portable/reg_key.h"
#include "read_bytes.h"
#include "scratch_folder.h"
#include "tool_run.h"
#include "utf16_file.h"

namespace {

namespace fs = std::filesystem;

// Relative to the root of a hive, so the same path serves the machine hive and the user hive.
const std::string kProductKey = "SOFTWARE\\Quorrel\\Corvane Lite\\3.0";

using testsupport::ReadBytes;

const platform::RegKey* Find(const platform::RegKey& root, const std::string& path) {
  const platform::RegKey* key = &root;
  std::size_t start = 0;
  while (key != nullptr) {
    const auto end = path.find('\\', start);
    key = key->FindSubkey(platform::AnsiToUtf16(path.substr(start, end - start)));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return key;
}

// Every value below a key as "SECTION|NAME" -> data, names in capitals.
void Collect(const platform::RegKey& key, const std::u16string& path,
             std::map<std::u16string, std::vector<std::uint8_t>>& out) {
  const auto upper = [](std::u16string s) {
    for (char16_t& c : s) c = platform::FoldCase(c);
    return s;
  };
  for (const auto& value : key.Values()) out[upper(path) + u"|" + upper(value.name)] = value.data;
  for (const auto& subkey : key.Subkeys()) Collect(subkey, path + u"\\" + subkey.Name(), out);
}

using RunResult = testsupport::ToolRun;

class UsernestEndToEnd : public testsupport::ScratchFolder {
 protected:
  void SetUp() override {
    ScratchFolder::SetUp();
    // The program gets this folder as TMPDIR, so the temporary folder values it writes can be
    // predicted.
    fs::create_directories(folder_ / "tmp");
    // Only the path is set; no file is created, so a test starts without a user hive unless it
    // writes one.
    userHive_ = folder_ / "user.reg";
  }

  // Answers go through a file, so the program meets end of input after the last one. The user hive
  // is taken from userHive_ at the time of the call, which lets a test point it elsewhere between
  // runs.
  RunResult Usernest(const std::string& answers, const fs::path& machineHive) {
    const fs::path input = folder_ / "answers.txt";
    std::ofstream(input) << answers;
    // An empty hive path leaves its variable empty, which means its default
    // below XDG_DATA_HOME. A run that would wait on its input files is ended
    // by timeout, with status 124.
    using testsupport::ShellQuoted;
    return testsupport::RunShell("USERNEST_MACHINE_HIVE=" + ShellQuoted(machineHive.string()) +
                                 " USERNEST_USER_HIVE=" + ShellQuoted(userHive_.string()) +
                                 " XDG_DATA_HOME=" + ShellQuoted((folder_ / "data").string()) +
                                 " TMPDIR=" + ShellQuoted((folder_ / "tmp").string()) +
                                 " timeout 60 " + ShellQuoted(USERNEST_PROGRAM) + " < " +
                                 ShellQuoted(input.string()));
  }

  platform::RegKey LoadUserHive() {
    platform::RegKey root;
    platform::ReadRegFile(ReadBytes(userHive_), userHive_.string(), "HKEY_CURRENT_USER", root);
    return root;
  }

  // The closing slash is part of the value the program is expected to store.
  std::string TempFolder() const { return (folder_ / "tmp").string() + "/"; }

  fs::path userHive_;
};

TEST_F(UsernestEndToEnd, YesCopiesTheWholeInstallationAndKeepsTheUsersOwnValues) {
  // A user who ran an older setup once and then added a value of their own.
  std::ofstream(userHive_, std::ios::binary) << Utf16File(
      u"Windows Registry Editor Version 5.00\r\n\r\n"
      u"[HKEY_CURRENT_USER\\SOFTWARE\\Quorrel\\Corvane Lite\\3.0\\Preferences]\r\n"
      u"\"MouseMode\"=\"Rotating\"\r\n"
      u"\"MyOwnSetting\"=\"kept\"\r\n\r\n");

  const RunResult run = Usernest("y\n\n", SAMPLE_INSTALLATION);

  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find("Setup Corvane 3.0 registry settings for current user?"),
            std::string::npos);
  EXPECT_NE(run.out.find("Corvane 3.0 registry setup complete."), std::string::npos);

  const std::string bytes = ReadBytes(userHive_);
  ASSERT_TRUE(bytes.starts_with("\xFF\xFE"));
  const std::u16string text = Utf16FileText(bytes);
  EXPECT_TRUE(text.starts_with(u"Windows Registry Editor Version 5.00\r\n\r\n"))
      << common::Utf16ToUtf8(text.substr(0, 80));
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\n') {
      ASSERT_TRUE(i > 0 && text[i - 1] == u'\r') << "bare line feed at " << i;
    }
  }

  platform::RegKey machine;
  platform::ReadRegFile(ReadBytes(SAMPLE_INSTALLATION), SAMPLE_INSTALLATION, "HKEY_LOCAL_MACHINE",
                        machine);
  const platform::RegKey user = LoadUserHive();
  std::map<std::u16string, std::vector<std::uint8_t>> expected, actual;
  Collect(*Find(machine, kProductKey), u"", expected);
  Collect(*Find(user, kProductKey), u"", actual);
  ASSERT_EQ(expected.size(), 454u);
  expected[u"\\PATH|CORVTEMPPATH"] = platform::StringData(platform::AnsiToUtf16(TempFolder()));
  expected[u"\\ABINITIO|INTEGRALPATH"] = platform::StringData(platform::AnsiToUtf16(TempFolder()));
  expected[u"\\PREFERENCES|MYOWNSETTING"] = platform::StringData(u"kept");
  EXPECT_EQ(actual, expected);
}

TEST_F(UsernestEndToEnd, NoWritesOnlyTheTemporaryFolderValues) {
  const RunResult run = Usernest("n\n\n", SAMPLE_INSTALLATION);

  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.out.find("Corvane 3.0 registry setup complete."), std::string::npos);
  const std::u16string expected =
      u"Windows Registry Editor Version 5.00\r\n\r\n"
      u"[HKEY_CURRENT_USER\\SOFTWARE]\r\n\r\n"
      u"[HKEY_CURRENT_USER\\SOFTWARE\\Quorrel]\r\n\r\n"
      u"[HKEY_CURRENT_USER\\SOFTWARE\\Quorrel\\Corvane Lite]\r\n\r\n"
      u"[HKEY_CURRENT_USER\\SOFTWARE\\Quorrel\\Corvane Lite\\3.0]\r\n\r\n"
      u"[HKEY_CURRENT_USER\\SOFTWARE\\Quorrel\\Corvane Lite\\3.0\\Path]\r\n"
      u"\"CorvTempPath\"=\"" +
      common::Utf8ToUtf16(TempFolder()) +
      u"\"\r\n\r\n"
      u"[HKEY_CURRENT_USER\\SOFTWARE\\Quorrel\\Corvane Lite\\3.0\\AbInitio]\r\n"
      u"\"IntegralPath\"=\"" +
      common::Utf8ToUtf16(TempFolder()) + u"\"\r\n\r\n";
  EXPECT_EQ(common::Utf16ToUtf8(Utf16FileText(ReadBytes(userHive_))),
            common::Utf16ToUtf8(expected));
}

TEST_F(UsernestEndToEnd, MissingSettingStopsTheCopyWithItsMessage) {
  // The sample without the value FileFormat of amber\amber99.
  std::u16string text = Utf16FileText(ReadBytes(SAMPLE_INSTALLATION));
  const auto section = text.find(u"\\amber\\amber99]");
  ASSERT_NE(section, std::u16string::npos);
  const std::u16string line = u"\"FileFormat\"=\"Text\"\r\n";
  const auto value = text.find(line, section);
  ASSERT_NE(value, std::u16string::npos);
  text.erase(value, line.size());
  const fs::path broken = folder_ / "broken.reg";
  std::ofstream(broken, std::ios::binary) << Utf16File(text);

  const RunResult run = Usernest("y\n\n", broken);

  EXPECT_EQ(run.status, 3) << run.err;
  EXPECT_NE(
      run.out.find(
          "Setting: HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorrel\\Corvane Lite\\3.0\\amber\\amber99\\FILEFORMAT"
          " not found.\nCorvane 3.0 is improperly installed.\n\nPlease install Corvane 3.0 (while "
          "logged on as Administrator) before setting up the user registry\n"),
      std::string::npos)
      << run.out;
  EXPECT_EQ(run.out.find("setup complete"), std::string::npos);

  const platform::RegKey user = LoadUserHive();
  ASSERT_NE(Find(user, kProductKey + "\\amber\\amber99"), nullptr);
  EXPECT_EQ(Find(user, kProductKey + "\\amber\\amber99")->Values().size(), 9u);
  EXPECT_EQ(Find(user, kProductKey + "\\amber\\amber96")->Values().size(), 14u);
  EXPECT_EQ(Find(user, kProductKey + "\\bio+"), nullptr);
  EXPECT_EQ(Find(user, kProductKey + "\\Path")->Values().size(), 1u);  // CorvTempPath only
}

TEST_F(UsernestEndToEnd, MissingInstallationSaysSoAfterWritingTheFolderValues) {
  const RunResult run = Usernest("\n", folder_ / "no-such-machine.reg");

  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_EQ(run.err, "usernest: " + (folder_ / "no-such-machine.reg").string() +
                         ": the file does not exist, so Corvane 3.0 counts as not installed "
                         "(named by USERNEST_MACHINE_HIVE)\n");
  EXPECT_NE(run.out.find("Corvane 3.0 has not been installed!\n\nPlease install Corvane 3.0"),
            std::string::npos);
  EXPECT_EQ(run.out.find("Setup Corvane 3.0 registry settings"), std::string::npos);
  const platform::RegKey user = LoadUserHive();
  for (const char* section : {"\\Path", "\\AbInitio"}) {
    const platform::RegKey* key = Find(user, kProductKey + section);
    ASSERT_NE(key, nullptr) << section << " was not written";
    EXPECT_EQ(key->Values().size(), 1u) << section;
  }
}

// A missing machine hive is "not installed" (status 2), which a mistyped
// path would otherwise be taken for: standard error names the file and what
// named it, the variable or its default.
TEST_F(UsernestEndToEnd, MissingMachineHiveIsNamedWithWhatNamedIt) {
  // The empty path of the second case sets the variable to an empty string, which the message
  // treats as not set; the default then lies below the XDG_DATA_HOME that Usernest passes.
  const struct {
    fs::path given;
    fs::path used;
    const char* origin;
  } cases[] = {
      {folder_ / "machine.rge", folder_ / "machine.rge", "named by USERNEST_MACHINE_HIVE"},
      {"", folder_ / "data" / "corvane" / "machine.reg",
       "the default path, as USERNEST_MACHINE_HIVE is not set"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.used);
    const RunResult run = Usernest("\n", c.given);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "usernest: " + c.used.string() +
                           ": the file does not exist, so Corvane 3.0 counts as not installed (" +
                           c.origin + ")\n");
    EXPECT_NE(run.out.find("Corvane 3.0 has not been installed!"), std::string::npos) << run.out;
  }
}

// Either hive is read only when it is a regular file: a pipe, a folder or a
// device is refused at once, before anything is shown or written, with
// status 4 and a message naming the file, what it is and its variable. A
// pipe nobody writes must not hold the run (timeout would end it with 124).
TEST_F(UsernestEndToEnd, HiveThatIsNotARegularFileIsRefusedAtOnce) {
  const fs::path pipe = folder_ / "pipe.reg";
  // Must succeed: without the pipe the first case would meet a missing file and end with status 2
  // instead of 4.
  ASSERT_EQ(0, mkfifo(pipe.c_str(), 0600));
  const fs::path sample = SAMPLE_INSTALLATION;
  // The pipe is tried in both roles, to show that the user hive is checked as the machine hive is,
  // and that a good machine hive does not let the run start.
  const struct {
    fs::path machine;
    fs::path user;
    fs::path refused;
    const char* why;
    const char* variable;
  } cases[] = {
      // clang-format off
      {pipe, folder_ / "user.reg", pipe, "a pipe", "USERNEST_MACHINE_HIVE"},
      {sample, pipe, pipe, "a pipe", "USERNEST_USER_HIVE"},
      {folder_, folder_ / "user.reg", folder_, "a folder", "USERNEST_MACHINE_HIVE"},
      {sample, "/dev/null", "/dev/null", "a character device", "USERNEST_USER_HIVE"},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refused.string() + " as " + c.variable);
    userHive_ = c.user;
    const RunResult run = Usernest("y\n\n", c.machine);
    EXPECT_EQ(run.status, 4);
    EXPECT_EQ(run.err, "usernest: " + c.refused.string() + ": cannot read the file: " + c.why +
                           ": only a regular file is read (named by " + c.variable + ")\n");
    EXPECT_EQ(run.out, "");
  }
  EXPECT_TRUE(fs::is_fifo(pipe));
  // Two cases name this path as their user hive, so its absence shows that the refusal came before
  // any save.
  EXPECT_FALSE(fs::exists(folder_ / "user.reg"));
}

TEST_F(UsernestEndToEnd, MalformedHiveIsRefusedBeforeAnythingIsWritten) {
  const fs::path broken = folder_ / "broken.reg";
  // The bad number is on the fourth line, counting the blank one, hence the ":4:" expected in the
  // message.
  std::ofstream(broken) << "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE]\n\"Value\"=dword:nothex\n";
  std::ofstream(userHive_) << "REGEDIT4\n";

  const RunResult run = Usernest("y\n\n", broken);

  EXPECT_EQ(run.status, 4);
  EXPECT_TRUE(run.err.starts_with("usernest: " + broken.string() + ":4: ")) << run.err;
  EXPECT_TRUE(run.err.ends_with(" (named by USERNEST_MACHINE_HIVE)\n")) << run.err;
  EXPECT_EQ(run.out, "");
  // The old content is a header alone in single-byte text, so even a save that added no values
  // would show, as the program writes UTF-16.
  EXPECT_EQ(ReadBytes(userHive_), "REGEDIT4\n");
}

// A user hive that cannot be saved keeps nothing of the run: the dialogs go
// as answered, standard error names the file, and the status is 5 whatever
// the answer.
TEST_F(UsernestEndToEnd, UnsavableUserHiveEndsWithAStatusOfItsOwn) {
  // A regular file in the place of a folder stops the save even for root, whom permissions would
  // not stop; /proc likewise takes no new files. The answers differ so that status 5 is seen to
  // replace both 1 and 0.
  std::ofstream(folder_ / "file") << "not a folder";
  const struct {
    fs::path hive;
    const char* answers;
    const char* lastBox;
  } cases[] = {
      {folder_ / "file" / "user.reg", "n\n\n", "Corvane 3.0 registry setup complete."},
      {"/proc/user.reg", "y\n\n", "Corvane 3.0 registry setup complete."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hive);
    userHive_ = c.hive;
    const RunResult run = Usernest(c.answers, SAMPLE_INSTALLATION);
    EXPECT_EQ(run.status, 5);
    EXPECT_TRUE(run.err.starts_with("usernest: cannot save " + userHive_.string() + ": "))
        << run.err;
    EXPECT_NE(run.out.find(c.lastBox), std::string::npos) << run.out;
    // A path that leads through a regular file counts as not existing, so this is false for the
    // first case too and does not throw.
    EXPECT_FALSE(fs::exists(c.hive));
  }
}

TEST_F(UsernestEndToEnd, ReadOnlyUserHiveIsKeptAndTheRunEndsWithStatus5) {
  // A hive without write bits stays as it is even for root, who could
  // otherwise write it; the dialogs go on as they would on Windows.
  const std::string old = Utf16File(
      u"Windows Registry Editor Version 5.00\r\n\r\n"
      u"[HKEY_CURRENT_USER\\SOFTWARE\\Mine]\r\n\"Kept\"=\"yes\"\r\n\r\n");
  std::ofstream(userHive_, std::ios::binary) << old;
  const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  // Comes after the writing, since a user other than root could not open the file for writing any
  // more.
  fs::permissions(userHive_, readOnly);

  const RunResult run = Usernest("y\n\n", SAMPLE_INSTALLATION);

  EXPECT_EQ(run.status, 5) << run.err;
  EXPECT_NE(run.out.find("Corvane 3.0 registry setup complete."), std::string::npos) << run.out;
  // The failure is reported on standard error alone; the dialog text stays as in a run that saved.
  EXPECT_EQ(run.out.find("cannot save"), std::string::npos) << run.out;
  EXPECT_EQ(run.err, "usernest: cannot save " + userHive_.string() +
                         ": the file is read-only (named by USERNEST_USER_HIVE)\n");
  EXPECT_EQ(ReadBytes(userHive_), old);
  // Replacing a file by renaming needs write permission on the folder, not on the file, so content
  // and mode are both checked to show it was left alone.
  EXPECT_EQ(fs::status(userHive_).permissions(), readOnly);
}

// The saved hive replaces the old file and takes its mode; a new hive gets
// 0644, whatever the umask.
TEST_F(UsernestEndToEnd, ReplacedUserHiveKeepsItsMode) {
  using fs::perms;
  const struct {
    bool exists;
    perms mode;
    perms saved;
  } cases[] = {
      {true, perms::owner_read | perms::owner_write | perms::group_read | perms::group_write,
       perms::owner_read | perms::owner_write | perms::group_read | perms::group_write},
      {true, perms::owner_read | perms::owner_write, perms::owner_read | perms::owner_write},
      {false, perms::none,
       perms::owner_read | perms::owner_write | perms::group_read | perms::others_read},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    fs::remove(userHive_);
    if (c.exists) {
      std::ofstream(userHive_, std::ios::binary) << Utf16File(
          u"Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Mine]\r\n\r\n");
      fs::permissions(userHive_, c.mode);
    }
    // A umask that would leave the group and others out of a new file.
    const mode_t umaskBefore = ::umask(077);
    const RunResult run = Usernest("y\n\n", SAMPLE_INSTALLATION);
    ::umask(umaskBefore);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(fs::status(userHive_).permissions(), c.saved);
    const platform::RegKey user = LoadUserHive();
    EXPECT_NE(Find(user, kProductKey + "\\Path"), nullptr);
    EXPECT_EQ(Find(user, "Mine") != nullptr, c.exists);
  }
}

// Hives whose variables are unset go to XDG_DATA_HOME/corvane, else to
// HOME/.local/share/corvane, else to .local/share/corvane below the current
// folder.
TEST_F(UsernestEndToEnd, DefaultHivesFollowXdgDataHomeThenHomeThenTheCurrentFolder) {
  const fs::path cwd = folder_ / "cwd";
  const struct {
    std::string environment;
    fs::path folder;
  } cases[] = {
      {"XDG_DATA_HOME=" + (folder_ / "xdg").string() + " HOME=" + (folder_ / "home").string(),
       folder_ / "xdg" / "corvane"},
      {"HOME=" + (folder_ / "home").string(), folder_ / "home" / ".local/share/corvane"},
      {"XDG_DATA_HOME= HOME=", cwd / ".local/share/corvane"},
      {"", cwd / ".local/share/corvane"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.environment);
    fs::remove_all(folder_ / "xdg");
    fs::remove_all(folder_ / "home");
    fs::remove_all(cwd);
    fs::create_directories(cwd);
    fs::create_directories(c.folder);
    fs::copy_file(SAMPLE_INSTALLATION, c.folder / "machine.reg");
    using testsupport::ShellQuoted;
    const RunResult run = testsupport::RunShell(
        "cd " + ShellQuoted(cwd.string()) +
        " && env -u HOME -u XDG_DATA_HOME -u USERNEST_MACHINE_HIVE -u USERNEST_USER_HIVE " +
        c.environment + " TMPDIR=" + ShellQuoted(TempFolder()) + " timeout 60 " +
        ShellQuoted(USERNEST_PROGRAM) + " < /dev/null");
    EXPECT_EQ(run.status, 1) << run.err;  // installed, end of input answers No
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(fs::is_regular_file(c.folder / "user.reg"));
  }
}

// With no answer at all the run must end by itself with the status of a no; waiting for input
// would end in status 124 from timeout.
TEST_F(UsernestEndToEnd, EndOfInputAnswersNo) {
  const RunResult run = Usernest("", SAMPLE_INSTALLATION);
  EXPECT_EQ(run.status, 1) << run.err;
}

}  // namespace
