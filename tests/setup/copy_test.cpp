// Copying one setting, cutting at the first NUL, and the temporary folder
// values.
#include "setup_fixture.h"

namespace {

using namespace std::string_literals;

// Runs single copies from the machine-wide key to the per-user key on a test registry and compares
// the stored bytes, closing NUL included. A setting that cannot be used must end the run with one
// message and leave no user key behind. The later tests cover the NUL cut by itself and the
// temporary folder, which is written to two sections and becomes an empty text when it cannot be
// had.
struct CopyCase {
  const char* label;
  std::string machineData;  // raw bytes of the machine-wide REG_SZ
  std::string expected;     // per-user value as stored, or "" when the copy stops
};

class CopySettingData : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopySettingData, CopiesCleanedTextOrStops) {
  SetupHarness h;
  PutRawString(MakeKey(h.Machine(), kMachineKey + "\\Compute"), "Optimizer",
               GetParam().machineData);

  if (GetParam().expected.empty()) {
    EXPECT_THROW(h.form.CopySetting("Compute", "Optimizer"), ProgramEnd);
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_EQ(h.dialogs.shown[0].text, MissingMessage("Compute", "Optimizer"));
    EXPECT_EQ(FindKey(h.User(), kUserKey + "\\Compute"), nullptr);
  } else {
    h.form.CopySetting("Compute", "Optimizer");
    EXPECT_TRUE(h.dialogs.shown.empty());
    EXPECT_EQ(StoredText(h.User(), kUserKey + "\\Compute", "Optimizer"), GetParam().expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Data, CopySettingData,
    ::testing::Values(CopyCase{"Plain", "SteepestDescents\0"s, "SteepestDescents\0"s},
                      CopyCase{"CutAtEmbeddedNul", "abc\0def\0"s, "abc\0"s},
                      CopyCase{"LeadingBlanksLost", "  abc\0"s, "abc\0"s},
                      CopyCase{"TrailingBlanksKept", "abc  \0"s, "abc  \0"s},
                      CopyCase{"NoTerminatingNulLosesLastCharacter", "abc"s, "ab\0"s},
                      CopyCase{"TextError", "Error\0"s, ""}, CopyCase{"OnlyNul", "\0"s, ""},
                      CopyCase{"OnlyBlanks", "    \0"s, ""},
                      CopyCase{"LongestReadable", std::string(254, 'v') + '\0',
                               std::string(254, 'v') + '\0'},
                      CopyCase{"TooLong", std::string(255, 'v') + '\0', ""}),
    [](const auto& instance) { return instance.param.label; });

TEST(CopySetting, MissingValueMessageNamesKeySectionAndValue) {
  SetupHarness h;
  try {
    h.form.CopySetting("Path", "CorvLogPath");
    FAIL() << "the copy went on";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.outcome, SetupOutcome::kSettingMissing);
  }
  ASSERT_EQ(h.dialogs.shown.size(), 1u);
  const ShownBox& box = h.dialogs.shown[0];
  EXPECT_EQ(box.caption, "Usernest");
  EXPECT_EQ(box.buttons, platform::Buttons::kOk);
  EXPECT_EQ(
      box.text,
      "Setting: HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorrel\\Corvane Lite\\3.0\\Path\\CorvLogPath not found.\r"
      "Corvane 3.0 is improperly installed.\r\r"
      "Please install Corvane 3.0 (while logged on as Administrator) before setting up the user registry");
}

TEST(CopySetting, NestedSectionCreatesItsParentKeys) {
  SetupHarness h;
  PutString(MakeKey(h.Machine(), kMachineKey + "\\bio+\\charmm22"), "FileFormat", "Text");

  h.form.CopySetting("bio+\\charmm22", "FileFormat");

  EXPECT_EQ(StoredText(h.User(), kUserKey + "\\bio+\\charmm22", "FileFormat"), "Text\0"s);
}

TEST(CopySetting, FindsTheValueWhateverItsCaseAndOverwritesTheUserValue) {
  SetupHarness h;
  PutString(MakeKey(h.Machine(), kMachineKey + "\\amber\\amber2"), "fileformat", "Text");
  PutString(MakeKey(h.User(), kUserKey + "\\amber\\amber2"), "FileFormat", "Dbf");

  h.form.CopySetting("amber\\amber2", "FILEFORMAT");
  h.form.CopySetting("amber\\amber2", "FILEFORMAT");

  const platform::RegKey& target = *FindKey(h.User(), kUserKey + "\\amber\\amber2");
  ASSERT_EQ(target.Values().size(), 1u);
  EXPECT_EQ(target.Values().front().name, u"FileFormat");  // the first spelling stays
  EXPECT_EQ(StoredText(h.User(), kUserKey + "\\amber\\amber2", "FileFormat"), "Text\0"s);
}

TEST(CutAtNul, ReturnsTheTextBeforeTheFirstNul) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"abc", "abc"}, {"abc\0def"s, "abc"}, {"\0abc"s, ""}, {"a\0b\0"s, "a"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(UsernestSetup::CutAtNul(text), expected);
}

TEST(TempPaths, FolderOf255CharactersIsWrittenWhole) {
  SetupHarness h;
  h.tempFolder.folder = "C:\\" + std::string(251, 't') + "\\";
  ASSERT_EQ(h.tempFolder.folder.size(), 255u);

  EXPECT_EQ(h.form.GetTempDir(), h.tempFolder.folder);
  h.form.SetTempPaths();
  EXPECT_EQ(StoredText(h.User(), kUserKey + "\\Path", "CorvTempPath"), h.tempFolder.folder + '\0');
  EXPECT_EQ(StoredText(h.User(), kUserKey + "\\AbInitio", "IntegralPath"),
            h.tempFolder.folder + '\0');
}

TEST(TempPaths, FolderThatDoesNotFitOrFailingCallGivesTwoEmptyValues) {
  for (const bool fails : {false, true}) {
    SetupHarness h;
    h.tempFolder.folder = "C:\\" + std::string(252, 't') + "\\";
    h.tempFolder.fails = fails;

    EXPECT_EQ(h.form.GetTempDir(), "");
    h.form.SetTempPaths();
    EXPECT_EQ(StoredText(h.User(), kUserKey + "\\Path", "CorvTempPath"), "\0"s);
    EXPECT_EQ(StoredText(h.User(), kUserKey + "\\AbInitio", "IntegralPath"), "\0"s);
  }
}

}  // namespace
