// The setup sequence from start to end: which boxes appear, what the per-user
// branch holds afterwards, and how the run ends.
#include <cctype>
#include <map>

#include "setup_fixture.h"

namespace {

using platform::Answer;
using platform::Buttons;

// Runs Form_Load over an in-memory registry and compares the boxes shown, the values stored and
// the outcome returned. The machine branch must be filled and the answers queued before the run,
// because the dialog hands them out in order and reports a question it has no answer for. The
// NotInstalled cases prepare a machine branch without a usable program path; the Sequence cases
// start from InstallEverything and then remove or change single values. The two temporary folder
// values are written before the first box, so runs that stop early hold them too. The last tests
// map outcomes to exit statuses.
constexpr char kQuestion[] = "Setup Corvane 3.0 registry settings for current user?";
constexpr char kComplete[] = "Corvane 3.0 registry setup complete.";

// Lines in a box are parted by carriage returns alone, so the two make an empty line. The closing
// sentence is shared with the message for a missing setting.
std::string NotInstalledText() {
  return std::string("Corvane 3.0 has not been installed!\r\r") + kPleaseInstall;
}

// Every value below a key, with its path, for comparing whole branches.
void CollectValues(const platform::RegKey& key, const std::string& path,
                   std::map<std::string, std::string>& out) {
  // Visits the key's own values, then its subkeys, so the map describes the whole tree. An entry
  // looks like "\PATH|CORVTEMPPATH". The start path is empty for both branches, which makes their
  // maps comparable.
  for (const auto& value : key.Values()) {
    // The raw stored bytes, NUL included. The type of the value is not part of the comparison.
    std::string data(value.data.begin(), value.data.end());
    std::string name = platform::Utf16ToAnsi(value.name);
    // Registry names ignore case, so both sides are folded before they serve as map keys. The cast
    // is needed because toupper is undefined for a negative char.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    out[path + "|" + name] = data;
  }
  for (const auto& subkey : key.Subkeys()) {
    std::string name = platform::Utf16ToAnsi(subkey.Name());
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    CollectValues(subkey, path + "\\" + name, out);
  }
}

// Counts through all levels but sees values only: a key created without values does not change the
// result.
std::size_t CountValues(const platform::RegKey& key) {
  std::size_t count = key.Values().size();
  for (const auto& subkey : key.Subkeys()) count += CountValues(subkey);
  return count;
}

// The harness is built anew for each test, so nothing stored or shown carries over.
class Sequence : public ::testing::Test {
 protected:
  SetupHarness h_;
};

struct BrokenInstallation {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores, and no
  // two cases may share one.
  const char* label;
  // A plain function pointer, so the lambdas below can't capture. They reach kMachineKey because
  // it is a global.
  void (*prepare)(platform::RegKey& machine);
};

class NotInstalled : public ::testing::TestWithParam<BrokenInstallation> {};

// No answers are queued, so a question box would fail the test by itself. The harness is local
// because this fixture has none.
TEST_P(NotInstalled, ShowsNotInstalledAfterWritingTheTwoFolderValues) {
  SetupHarness h;
  GetParam().prepare(h.Machine());

  EXPECT_EQ(h.form.Form_Load(), SetupOutcome::kNotInstalled);

  // Stops the test here if no box was shown, since the next lines index the first one.
  ASSERT_EQ(h.dialogs.shown.size(), 1u);
  EXPECT_EQ(h.dialogs.shown[0].caption, "Usernest");
  EXPECT_EQ(h.dialogs.shown[0].text, NotInstalledText());
  EXPECT_EQ(h.dialogs.shown[0].buttons, Buttons::kOk);

  const std::string folder = h.tempFolder.folder + std::string(1, '\0');
  EXPECT_EQ(StoredText(h.User(), kUserKey + "\\Path", "CorvTempPath"), folder);
  EXPECT_EQ(StoredText(h.User(), kUserKey + "\\AbInitio", "IntegralPath"), folder);
  // Counted from the root of the user branch, so a setting copied anywhere in it would show.
  EXPECT_EQ(CountValues(h.User()), 2u);
  EXPECT_EQ(h.registry.OpenKeyCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Installations, NotInstalled,
    ::testing::Values(
        BrokenInstallation{"NoProductKey", [](platform::RegKey&) {}},
        BrokenInstallation{"PathWithoutCorvExePath",
                           [](platform::RegKey& m) {
                             // The Path key opens but lacks the value, which reads as "Error"; in
                             // the case above there is no key and the read gives "".
                             PutString(MakeKey(m, kMachineKey + "\\Path"), "CorvLogPath", "x");
                           }},
        BrokenInstallation{"CorvExePathIsError",
                           [](platform::RegKey& m) {
                             // A stored text of "Error" can't be told from the read's own "Error"
                             // for a missing value, and so counts as missing too.
                             PutString(MakeKey(m, kMachineKey + "\\Path"), "CorvExePath", "Error");
                           }},
        BrokenInstallation{"CorvExePathOnlyNul",
                           [](platform::RegKey& m) {
                             // Stored as a single NUL, which the read drops, leaving "".
                             PutString(MakeKey(m, kMachineKey + "\\Path"), "CorvExePath", "");
                           }},
        BrokenInstallation{"CorvExePathOnlyBlanks",
                           [](platform::RegKey& m) {
                             // The read trims leading blanks, so these three vanish and the result
                             // is "" as well.
                             PutString(MakeKey(m, kMachineKey + "\\Path"), "CorvExePath", "   ");
                           }},
        BrokenInstallation{"CorvExePathTooLong",
                           [](platform::RegKey& m) {
                             // 255 characters and the NUL make 256 bytes, one more than the read's
                             // buffer holds, so the value reads as "Error".
                             PutString(MakeKey(m, kMachineKey + "\\Path"), "CorvExePath",
                                       std::string(255, 'x'));
                           }}),
    [](const auto& instance) { return instance.param.label; });

// The completion box appears after No as well. What sets this run apart is its outcome and that
// the user branch holds no copied setting.
TEST_F(Sequence, AnswerNoCompletesAtOnceWithOnlyTheFolderValues) {
  InstallEverything(h_.registry);
  h_.dialogs.answers = {Answer::kNo};

  EXPECT_EQ(h_.form.Form_Load(), SetupOutcome::kDeclined);

  ASSERT_EQ(h_.dialogs.shown.size(), 2u);
  EXPECT_EQ(h_.dialogs.shown[0].text, kQuestion);
  EXPECT_EQ(h_.dialogs.shown[0].buttons, Buttons::kYesNo);
  EXPECT_EQ(h_.dialogs.shown[1].text, kComplete);
  EXPECT_EQ(h_.dialogs.shown[1].buttons, Buttons::kOk);
  for (const auto& box : h_.dialogs.shown) EXPECT_EQ(box.caption, "Usernest");
  EXPECT_EQ(CountValues(h_.User()), 2u);
}

// No interactive desktop: the question box fails. The run goes on as after
// No, boxes included, and ends with an outcome of its own.
TEST_F(Sequence, QuestionNotShownGoesOnAsNoAndSaysSo) {
  InstallEverything(h_.registry);
  // Queued like any answer, though it stands for a box that could not be shown. The dialog still
  // records the box, so two are counted below.
  h_.dialogs.answers = {Answer::kNotShown};

  EXPECT_EQ(h_.form.Form_Load(), SetupOutcome::kQuestionNotShown);

  ASSERT_EQ(h_.dialogs.shown.size(), 2u);
  EXPECT_EQ(h_.dialogs.shown[0].text, kQuestion);
  EXPECT_EQ(h_.dialogs.shown[1].text, kComplete);
  EXPECT_EQ(StoredText(h_.User(), kUserKey + "\\Path", "CorvTempPath"),
            h_.tempFolder.folder + std::string(1, '\0'));
  EXPECT_EQ(CountValues(h_.User()), 2u);
  EXPECT_EQ(h_.registry.OpenKeyCount(), 0u);
}

TEST_F(Sequence, AnswerYesCopiesEverySettingAndTheFolderValues) {
  InstallEverything(h_.registry);
  h_.dialogs.answers = {Answer::kYes};

  EXPECT_EQ(h_.form.Form_Load(), SetupOutcome::kCompleted);

  ASSERT_EQ(h_.dialogs.shown.size(), 2u);
  EXPECT_EQ(h_.dialogs.shown[1].text, kComplete);

  std::map<std::string, std::string> machine, user;
  // FindKey returns null for a missing key, so both product keys must exist by now:
  // InstallEverything made one and the run the other.
  CollectValues(*FindKey(h_.Machine(), kMachineKey), "", machine);
  CollectValues(*FindKey(h_.User(), kUserKey), "", user);
  // The user branch is the machine branch plus the two folder values.
  EXPECT_EQ(user.erase("\\PATH|CORVTEMPPATH"), 1u);
  // Each erase must remove exactly one entry. That proves the folder value was written and takes
  // it out, so that the rest can be compared for equality.
  EXPECT_EQ(user.erase("\\ABINITIO|INTEGRALPATH"), 1u);
  EXPECT_EQ(user, machine);
  // Samples one value from the catalogue and one from Path. InstallEverything stores
  // "<section>|<name>" as the text, so a value copied to the wrong place would give itself away.
  EXPECT_EQ(StoredText(h_.User(), kUserKey + "\\tndo\\default", "ABPFile"),
            std::string("tndo\\default|ABPFile") + '\0');
  EXPECT_EQ(StoredText(h_.User(), kUserKey + "\\Path", "CorvTutorPath"),
            std::string("Path|CorvTutorPath") + '\0');
  EXPECT_EQ(h_.registry.OpenKeyCount(), 0u);
}

TEST_F(Sequence, MissingSettingStopsTheCatalogueAndSkipsTheRest) {
  InstallEverything(h_.registry);
  // The value is taken from the middle of the catalogue, so there are blocks before it that must
  // be copied and blocks after it that must not.
  FindKey(h_.Machine(), kMachineKey + "\\amber\\amber99")->RemoveValue(u"FILEFORMAT");
  h_.dialogs.answers = {Answer::kYes};

  EXPECT_EQ(h_.form.Form_Load(), SetupOutcome::kSettingMissing);

  ASSERT_EQ(h_.dialogs.shown.size(), 2u);  // the question and the missing setting, no completion
  EXPECT_EQ(h_.dialogs.shown[1].text, MissingMessage("amber\\amber99", "FILEFORMAT"));
  EXPECT_EQ(h_.dialogs.shown[1].buttons, Buttons::kOk);

  // Blocks 1 to 12 complete, nine values of amber99, nothing later.
  EXPECT_EQ(FindKey(h_.User(), kUserKey + "\\amber\\amber99")->Values().size(), 9u);
  EXPECT_NE(StoredText(h_.User(), kUserKey + "\\amber\\amber96", "FOURIERTORSION"), "<none>");
  EXPECT_EQ(FindKey(h_.User(), kUserKey + "\\bio+"), nullptr);
  EXPECT_EQ(StoredText(h_.User(), kUserKey + "\\Path", "CorvExePath"), "<none>");
  EXPECT_EQ(h_.registry.OpenKeyCount(), 0u);
}

TEST_F(Sequence, MissingFolderValueEndsAfterTheCatalogue) {
  InstallEverything(h_.registry);
  // The Path values are copied after the catalogue and in a fixed order: CorvLogPath comes before
  // this one and arrives, CorvScriptPath comes after it and does not.
  FindKey(h_.Machine(), kMachineKey + "\\Path")->RemoveValue(u"CorvParmPath");
  h_.dialogs.answers = {Answer::kYes};

  EXPECT_EQ(h_.form.Form_Load(), SetupOutcome::kSettingMissing);

  EXPECT_EQ(h_.dialogs.shown.back().text, MissingMessage("Path", "CorvParmPath"));
  EXPECT_NE(StoredText(h_.User(), kUserKey + "\\Path", "CorvLogPath"), "<none>");
  EXPECT_EQ(StoredText(h_.User(), kUserKey + "\\Path", "CorvScriptPath"), "<none>");
}

TEST_F(Sequence, SecondRunOverwritesCopiedValuesAndLeavesOthersAlone) {
  InstallEverything(h_.registry);
  // One answer for each run; the dialog takes one off the queue per question.
  h_.dialogs.answers = {Answer::kYes, Answer::kYes};
  // An assertion, because the lines below dereference keys in the user branch that only a
  // completed run is sure to have made.
  ASSERT_EQ(h_.form.Form_Load(), SetupOutcome::kCompleted);

  // Three changes with different fates: a new machine value is copied over the old one, a user's
  // change to a copied setting is lost, and a value the setup doesn't know stays.
  PutString(*FindKey(h_.Machine(), kMachineKey + "\\Preferences"), "MouseMode", "Rotating");
  PutString(*FindKey(h_.User(), kUserKey + "\\Compute"), "Optimizer", "changed by the user");
  PutString(*FindKey(h_.User(), kUserKey + "\\Compute"), "OwnSetting", "kept");
  // Both values made from the temporary folder must follow it in the second run.
  h_.tempFolder.folder = "D:\\Temp\\";

  EXPECT_EQ(h_.form.Form_Load(), SetupOutcome::kCompleted);

  EXPECT_EQ(StoredText(h_.User(), kUserKey + "\\Preferences", "MouseMode"),
            std::string("Rotating") + '\0');
  EXPECT_EQ(StoredText(h_.User(), kUserKey + "\\Compute", "Optimizer"),
            std::string("Compute|Optimizer") + '\0');
  EXPECT_EQ(StoredText(h_.User(), kUserKey + "\\Compute", "OwnSetting"),
            std::string("kept") + '\0');
  EXPECT_EQ(StoredText(h_.User(), kUserKey + "\\Path", "CorvTempPath"),
            std::string("D:\\Temp\\") + '\0');
  EXPECT_EQ(StoredText(h_.User(), kUserKey + "\\AbInitio", "IntegralPath"),
            std::string("D:\\Temp\\") + '\0');
}

// The statuses are fixed numbers that callers of the program can test for, so a change to one
// shows here.
TEST(ExitStatus, EachEndHasItsOwnStatus) {
  EXPECT_EQ(ExitStatus(SetupOutcome::kCompleted), 0);
  EXPECT_EQ(ExitStatus(SetupOutcome::kDeclined), 1);
  EXPECT_EQ(ExitStatus(SetupOutcome::kNotInstalled), 2);
  EXPECT_EQ(ExitStatus(SetupOutcome::kSettingMissing), 3);
  EXPECT_EQ(ExitStatus(SetupOutcome::kQuestionNotShown), 7);
}

// On Windows a failed per-user create or write changes only the status of a
// run that would end 0; the other ends keep theirs.
TEST(ExitStatus, FailedUserWritesTurnOnlyACompletedRunInto6) {
  const struct {
    SetupOutcome outcome;
    std::uint32_t failedUserWrites;
    int status;
  } cases[] = {
      // clang-format off
      {SetupOutcome::kCompleted, 0, 0},
      {SetupOutcome::kCompleted, 1, 6},
      {SetupOutcome::kDeclined, 2, 1},
      {SetupOutcome::kNotInstalled, 2, 2},
      {SetupOutcome::kSettingMissing, 9, 3},
      {SetupOutcome::kQuestionNotShown, 2, 7},
      // clang-format on
  };
  // The second argument is the count of failed per-user writes. Only whether it is 0 matters, and
  // only after kCompleted: 1 failure turns 0 into 6, while 9 failures leave a missing setting at
  // 3.
  for (const auto& c : cases) {
    EXPECT_EQ(ExitStatus(c.outcome, c.failedUserWrites), c.status)
        << static_cast<int>(c.outcome) << " with " << c.failedUserWrites << " failed";
  }
}

}  // namespace
