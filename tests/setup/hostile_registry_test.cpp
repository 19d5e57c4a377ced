// Odd and hostile contents of the machine-wide installation: values of every
// type, data at the edge of the read buffer, characters outside the ANSI code
// page, names that differ only in case, keys without values and names that
// are a key on one side and a value on the other. Each copy does what a read
// and a copy do with such data, and nothing is ever written, or even opened
// for writing, outside HKEY_CURRENT_USER: the machine-wide hive saves to the
// same bytes afterwards. Odd names in the user's own hive survive its save.
#include <map>
#include <set>

#include "platform/portable/reg_file.h"
#include "setup_fixture.h"

namespace {

using namespace std::string_literals;
using platform::Answer;
using platform::KeyHandle;
using platform::RootHandle;

constexpr std::uint32_t kRegNone = 0;

// Forwards the registry calls to the in-memory registry and records every
// call that could change a key outside HKEY_CURRENT_USER, whether or not the
// registry would refuse it (an administrator's registry would not).
class WriteWatch final : public platform::RegistryCalls {
 public:
  explicit WriteWatch(platform::MemoryRegistry& registry) : registry_(registry) {}

  std::vector<std::string> outsideUser;

  long OpenKeyEx(RootHandle root, const char* subkey, std::uint32_t options, std::uint32_t access,
                 KeyHandle* key) override {
    if ((access & platform::kKeySetValue) != 0) Note(root, "open for writing", subkey);
    const long status = registry_.OpenKeyEx(root, subkey, options, access, key);
    if (status == platform::kSuccess) roots_[*key] = root;
    return status;
  }
  long CreateKey(RootHandle root, const char* subkey, KeyHandle* key) override {
    Note(root, "create", subkey);
    const long status = registry_.CreateKey(root, subkey, key);
    if (status == platform::kSuccess) roots_[*key] = root;
    return status;
  }
  long QueryValueEx(KeyHandle key, const char* name, std::uint32_t* type, unsigned char* data,
                    std::uint32_t* size) override {
    return registry_.QueryValueEx(key, name, type, data, size);
  }
  long SetValueEx(KeyHandle key, const char* name, std::uint32_t type, const unsigned char* data,
                  std::uint32_t size) override {
    const auto found = roots_.find(key);
    Note(found == roots_.end() ? 0 : found->second, "set value", name);
    return registry_.SetValueEx(key, name, type, data, size);
  }
  long CloseKey(KeyHandle key) override {
    roots_.erase(key);
    return registry_.CloseKey(key);
  }

 private:
  void Note(RootHandle root, const char* what, const char* name) {
    if (root != platform::kCurrentUser)
      outsideUser.push_back(std::string(what) + " " + (name ? name : "(null)"));
  }

  platform::MemoryRegistry& registry_;
  std::map<KeyHandle, RootHandle> roots_;
};

// The program over a watched in-memory registry.
using WatchedHarness = LayeredHarness<WriteWatch>;

// Nothing changed outside HKEY_CURRENT_USER and nothing was tried there.
void ExpectOnlyUserWritten(WatchedHarness& h, const std::string& machineBefore) {
  EXPECT_EQ(h.MachineHive(), machineBefore);
  for (RootHandle root = platform::kClassesRoot; root <= platform::kDynData; ++root) {
    if (root == platform::kCurrentUser || root == platform::kLocalMachine) continue;
    const platform::RegKey& other = *h.registry.Root(root);
    EXPECT_TRUE(other.Subkeys().empty() && other.Values().empty()) << "root " << std::hex << root;
  }
  EXPECT_EQ(h.layer.outsideUser, std::vector<std::string>{});
  EXPECT_EQ(h.registry.OpenKeyCount(), 0u);
}

// Stores a value as the 8-bit registry calls will hand it out: `bytes` are
// ANSI text for the string types (kept as UTF-16, as the registry keeps
// them) and raw data for every other type.
void PutValue(platform::RegKey& key, std::u16string_view name, std::uint32_t type,
              const std::string& bytes) {
  const bool stringType =
      type == platform::kRegSz || type == platform::kRegExpandSz || type == platform::kRegMultiSz;
  std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
  if (stringType) {
    data = platform::StringData(platform::AnsiToUtf16(bytes));
    data.resize(data.size() - 2);
  }
  key.SetValue(name, type, std::move(data));
}

// The per-user value's type and its text as the 8-bit calls read it back.
std::pair<std::uint32_t, std::string> UserValue(platform::RegKey& user, const std::string& keyPath,
                                                std::u16string_view name) {
  platform::RegKey* key = FindKey(user, keyPath);
  if (key == nullptr) return {0, "<no key>"};
  const platform::RegValue* value = key->FindValue(name);
  if (value == nullptr) return {0, "<none>"};
  const std::u16string text = common::ReadUtf16Le(value->data);
  return {value->type, platform::Utf16ToAnsi(text)};
}

const std::string kStops = "<stops>";

struct DataCase {
  const char* label;
  std::uint32_t type;
  std::string bytes;     // as the 8-bit read sees them
  std::string expected;  // per-user REG_SZ text with its NUL, or kStops
};

class HostileData : public ::testing::TestWithParam<DataCase> {};

TEST_P(HostileData, ReadsAnyTypeAsTextAndCopiesItOrStops) {
  const DataCase& c = GetParam();
  WatchedHarness h;
  PutValue(MakeKey(h.Machine(), kMachineKey + "\\Compute"), u"Optimizer", c.type, c.bytes);
  const std::string machineBefore = h.MachineHive();

  if (c.expected == kStops) {
    EXPECT_THROW(h.form.CopySetting("Compute", "Optimizer"), ProgramEnd);
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_EQ(h.dialogs.shown[0].text, MissingMessage("Compute", "Optimizer"));
    EXPECT_EQ(FindKey(h.User(), kUserKey), nullptr);
  } else {
    h.form.CopySetting("Compute", "Optimizer");
    EXPECT_TRUE(h.dialogs.shown.empty());
    EXPECT_EQ(UserValue(h.User(), kUserKey + "\\Compute", u"Optimizer"),
              std::pair(platform::kRegSz, c.expected));
  }
  ExpectOnlyUserWritten(h, machineBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Types, HostileData,
    ::testing::Values(
        // A number is read as its four little-endian bytes.
        DataCase{"DwordDigitThenNuls", platform::kRegDword, "1\0\0\0"s, "1\0"s},
        DataCase{"DwordWithoutNulLosesLastByte", platform::kRegDword, "DCBA", "DCB\0"s},
        DataCase{"DwordZeroIsAnEmptyText", platform::kRegDword, "\0\0\0\0"s, "\0"s},
        DataCase{"DwordOfBlanksIsMissing", platform::kRegDword, "    ", kStops},
        DataCase{"BinaryText", platform::kRegBinary, "Conjugate\0"s, "Conjugate\0"s},
        DataCase{"BinaryWithoutNul", platform::kRegBinary, "ab", "a\0"s},
        DataCase{"BinaryHighBytesAsCodePage1252", platform::kRegBinary, "\xC5\xB0\xFC\x80\0"s,
                 "\xC5\xB0\xFC\x80\0"s},
        DataCase{"BinaryLeadingNulsGiveEmptyText", platform::kRegBinary, "\0abc\0"s, "\0"s},
        DataCase{"MultiStringKeepsItsFirstText", platform::kRegMultiSz, "a\0b\0\0"s, "a\0"s},
        DataCase{"ExpandStringIsNotExpanded", platform::kRegExpandSz, "%TEMP%\\corvane\0"s,
                 "%TEMP%\\corvane\0"s},
        DataCase{"UntypedValue", kRegNone, "Text\0"s, "Text\0"s},
        DataCase{"ZeroBytesText", platform::kRegSz, "", kStops},
        DataCase{"ZeroBytesBinary", platform::kRegBinary, "", kStops}),
    [](const auto& instance) { return instance.param.label; });

INSTANTIATE_TEST_SUITE_P(
    Sizes, HostileData,
    ::testing::Values(
        DataCase{"Bytes254", platform::kRegSz, std::string(253, 'x') + '\0',
                 std::string(253, 'x') + '\0'},
        DataCase{"Bytes255", platform::kRegSz, std::string(254, 'x') + '\0',
                 std::string(254, 'x') + '\0'},
        DataCase{"Bytes256", platform::kRegSz, std::string(255, 'x') + '\0', kStops},
        DataCase{"Bytes255NoNul", platform::kRegBinary, std::string(255, 'x'),
                 std::string(254, 'x') + '\0'},
        DataCase{"Bytes256NoNul", platform::kRegBinary, std::string(256, 'x'), kStops},
        DataCase{"Bytes255AllBlanks", platform::kRegSz, std::string(254, ' ') + '\0', kStops},
        // Code page 1252 letters take one byte each, so 254 of them still fit.
        DataCase{"Bytes255OfLatin1", platform::kRegSz, std::string(254, '\xC5') + '\0',
                 std::string(254, '\xC5') + '\0'}),
    [](const auto& instance) { return instance.param.label; });

INSTANTIATE_TEST_SUITE_P(
    ErrorText, HostileData,
    ::testing::Values(
        DataCase{"ExactlyError", platform::kRegSz, "Error\0"s, kStops},
        // Blanks before the text are trimmed away by the read, so this is "Error" too.
        DataCase{"BlanksThenError", platform::kRegSz, "   Error\0"s, kStops},
        DataCase{"ErrorWithoutNulIsErro", platform::kRegBinary, "Error", "Erro\0"s},
        DataCase{"ErrorThenNulAndMore", platform::kRegBinary, "Error\0x\0"s, "Error\0"s},
        DataCase{"ErrorThenBlank", platform::kRegSz, "Error \0"s, "Error \0"s},
        DataCase{"LowerCaseError", platform::kRegSz, "error\0"s, "error\0"s}),
    [](const auto& instance) { return instance.param.label; });

// Characters and names: the machine-wide data and names are UTF-16; the
// program asks for and copies 8-bit ANSI (code page 1252) texts.
struct TextCase {
  const char* label;
  std::u16string machineName;
  std::u16string machineData;  // the stored text, its NUL added
  std::string askedName;       // ANSI
  std::u16string userName;     // where the per-user value lands
  std::u16string userData;     // its text, or empty when the copy stops
};

class HostileText : public ::testing::TestWithParam<TextCase> {};

TEST_P(HostileText, ConvertsThroughTheAnsiCodePage) {
  const TextCase& c = GetParam();
  WatchedHarness h;
  MakeKey(h.Machine(), kMachineKey + "\\Compute")
      .SetValue(c.machineName, platform::kRegSz, platform::StringData(c.machineData));
  const std::string machineBefore = h.MachineHive();

  if (c.userData.empty()) {
    EXPECT_THROW(h.form.CopySetting("Compute", c.askedName), ProgramEnd);
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_EQ(h.dialogs.shown[0].text, MissingMessage("Compute", c.askedName));
  } else {
    h.form.CopySetting("Compute", c.askedName);
    platform::RegKey* key = FindKey(h.User(), kUserKey + "\\Compute");
    ASSERT_NE(key, nullptr);
    ASSERT_EQ(key->Values().size(), 1u);
    EXPECT_EQ(key->Values().front().name, c.userName);
    EXPECT_EQ(key->Values().front().data, platform::StringData(c.userData));
  }
  ExpectOnlyUserWritten(h, machineBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, HostileText,
    ::testing::Values(
        TextCase{"CodePage1252Data", u"Unit", u"\u00C5ngstr\u00F6m, 25\u00B0C, H\u00FCckel \u20AC",
                 "Unit", u"Unit", u"\u00C5ngstr\u00F6m, 25\u00B0C, H\u00FCckel \u20AC"},
        // A character without a code page 1252 byte crosses the 8-bit calls as '?'.
        TextCase{"UnrepresentableData", u"Unit", u"\u03B1-helix \u212B \U0001F9EA", "Unit", u"Unit",
                 u"?-helix ? ?"},
        TextCase{"CodePage1252Name", u"L\u00E4nge\u00C5", u"x", "L\xE4nge\xC5", u"L\u00E4nge\u00C5",
                 u"x"},
        // Names compare without regard to case, in code page 1252 letters too.
        TextCase{"NameDiffersOnlyInCase", u"\u00E5NGSTR\u00D6MuNIT", u"x", "\xC5ngstr\xF6mUnit",
                 u"\u00C5ngstr\u00F6mUnit", u"x"},
        // The asked name arrives as "Unit?" and matches no value.
        TextCase{"UnrepresentableNameIsNeverFound", u"Unit\u03B1", u"x", "Unit?", u"", u""},
        TextCase{"QuestionMarkNameIsNotAWildcard", u"Unit?", u"x", "Unit?", u"Unit?", u"x"}),
    [](const auto& instance) { return instance.param.label; });

TEST(HostileKeys, KeyWithoutValuesOrAKeyWhereAValueShouldBeStops) {
  struct Case {
    const char* label;
    void (*plant)(platform::RegKey& product);
  };
  const Case cases[] = {
      {"section key with no values",
       [](platform::RegKey& product) { MakeKey(product, "Compute"); }},
      {"section is a value of the product key",
       [](platform::RegKey& product) { PutString(product, "Compute", "Optimizer"); }},
      {"value name is a subkey of the section",
       [](platform::RegKey& product) {
         PutString(MakeKey(product, "Compute\\Optimizer"), "", "Default");
       }},
      {"value only in a sibling section",
       [](platform::RegKey& product) {
         PutString(MakeKey(product, "Compute2"), "Optimizer", "x");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    WatchedHarness h;
    c.plant(MakeKey(h.Machine(), kMachineKey));
    const std::string machineBefore = h.MachineHive();

    EXPECT_THROW(h.form.CopySetting("Compute", "Optimizer"), ProgramEnd);
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_EQ(h.dialogs.shown[0].text, MissingMessage("Compute", "Optimizer"));
    EXPECT_EQ(FindKey(h.User(), kUserKey), nullptr);
    ExpectOnlyUserWritten(h, machineBefore);
  }
}

TEST(HostileKeys, UserSideValuesNamedLikeTheSectionOrOfAnotherTypeDoNotStopTheCopy) {
  WatchedHarness h;
  PutString(MakeKey(h.Machine(), kMachineKey + "\\Compute"), "Optimizer", "Newton");
  platform::RegKey& userProduct = MakeKey(h.User(), kUserKey);
  PutString(userProduct, "Compute", "a value named like the section");
  PutValue(MakeKey(userProduct, "Compute"), u"OPTIMIZER", platform::kRegDword, "\x07\0\0\0"s);
  const std::string machineBefore = h.MachineHive();

  h.form.CopySetting("Compute", "Optimizer");

  // The value and the key of one name live side by side; the old number
  // becomes the machine-wide text and keeps its first spelling.
  ASSERT_NE(userProduct.FindValue(u"Compute"), nullptr);
  EXPECT_EQ(userProduct.FindValue(u"Compute")->data,
            platform::StringData(u"a value named like the section"));
  EXPECT_EQ(UserValue(h.User(), kUserKey + "\\Compute", u"OPTIMIZER"),
            std::pair(platform::kRegSz, "Newton\0"s));
  EXPECT_EQ(FindKey(h.User(), kUserKey + "\\Compute")->Values().front().name, u"OPTIMIZER");
  ExpectOnlyUserWritten(h, machineBefore);
}

// A whole run over an installation whose first settings hold odd but
// readable data: every one is copied as text and the run completes; then
// the same with one unreadable value in the middle.
TEST(HostileInstallation, WholeRunCopiesOddDataAsTextAndStopsAtTheUnreadable) {
  const std::vector<std::pair<DataCase, bool>> planted = {
      {{"dword", platform::kRegDword, "7\0\0\0"s, "7\0"s}, true},
      {{"binary", platform::kRegBinary, "\x01\x02\0"s, "\x01\x02\0"s}, true},
      {{"multi", platform::kRegMultiSz, "first\0second\0\0"s, "first\0"s}, true},
      {{"expand", platform::kRegExpandSz, "%USERPROFILE%\0"s, "%USERPROFILE%\0"s}, true},
      {{"latin1", platform::kRegSz, "\xC5\xB0\xFC\0"s, "\xC5\xB0\xFC\0"s}, true},
      {{"longest", platform::kRegSz, std::string(254, 'L') + '\0', std::string(254, 'L') + '\0'},
       true},
      {{"error", platform::kRegSz, "Error\0"s, kStops}, false},
  };
  for (const bool withUnreadable : {false, true}) {
    SCOPED_TRACE(withUnreadable ? "with an unreadable value" : "all readable");
    WatchedHarness h;
    InstallEverything(h.registry);
    // The first settings of the catalogue.
    std::vector<std::pair<std::string, std::string>> settings;
    for (const SectionBlock& block : SettingsCatalogue()) {
      for (const auto name : block.valueNames) {
        if (settings.size() < planted.size()) settings.emplace_back(block.section, name);
      }
    }
    const std::size_t count = withUnreadable ? planted.size() : planted.size() - 1;
    for (std::size_t i = 0; i < count; ++i) {
      PutValue(*FindKey(h.Machine(), kMachineKey + "\\" + settings[i].first),
               platform::AnsiToUtf16(settings[i].second), planted[i].first.type,
               planted[i].first.bytes);
    }
    const std::string machineBefore = h.MachineHive();
    h.dialogs.answers = {Answer::kYes};

    const SetupOutcome outcome = h.form.Form_Load();

    EXPECT_EQ(outcome, withUnreadable ? SetupOutcome::kSettingMissing : SetupOutcome::kCompleted);
    for (std::size_t i = 0; i < count; ++i) {
      SCOPED_TRACE(planted[i].first.label);
      const auto [section, name] = settings[i];
      if (planted[i].second) {
        EXPECT_EQ(UserValue(h.User(), kUserKey + "\\" + section, platform::AnsiToUtf16(name)),
                  std::pair(platform::kRegSz, planted[i].first.expected));
      } else {
        EXPECT_EQ(h.dialogs.shown.back().text, MissingMessage(section, name));
      }
    }
    ExpectOnlyUserWritten(h, machineBefore);
  }
}

// Whatever the user's hive holds is saved so that it loads back the same: a
// saved hive that no longer parses would stop every later run.
TEST(HostileUserHive, OddNamesSurviveASaveAndALoad) {
  struct Case {
    const char* label;
    std::u16string keyName;
    std::u16string valueName;
    std::uint32_t type;
    std::vector<std::uint8_t> data;
  };
  const Case cases[] = {
      {"line feed in a value name", u"Preferences", u"Two\nLines", platform::kRegSz,
       platform::StringData(u"x")},
      {"CR LF in a value name", u"Preferences", u"Two\r\nLines", platform::kRegSz,
       platform::StringData(u"x")},
      {"line feed ending a value name",
       u"Preferences",
       u"Last\n",
       platform::kRegDword,
       {1, 0, 0, 0}},
      {"quotes and backslashes", u"Preferences", u"\"q\" \\ \\\"", platform::kRegSz,
       platform::StringData(u"\\\"")},
      {"name that looks like a line", u"Preferences", u"[HKEY_CURRENT_USER\\X]", platform::kRegSz,
       platform::StringData(u"; no")},
      {"name of an equals sign", u"Preferences", u"=", platform::kRegBinary, {0x3D}},
      {"hex value named like hex", u"Preferences", u"hex:00", platform::kRegBinary,
       std::vector<std::uint8_t>(100, 0x5C)},
      {"key name with a closing bracket", u"a]b]", u"v", platform::kRegSz,
       platform::StringData(u"x")},
      {"key name of blanks and a dash", u" -x ", u"v", platform::kRegSz,
       platform::StringData(u"x")},
      {"characters outside code page 1252", u"\u03B1\U0001F9EA", u"\u212B", platform::kRegSz,
       platform::StringData(u"\u03B1-helix")},
      {"text with a line break", u"Preferences", u"Note", platform::kRegSz,
       platform::StringData(u"one\ntwo")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    platform::RegKey user;
    MakeKey(user, kUserKey).Subkey(c.keyName).SetValue(c.valueName, c.type, c.data);

    const std::string saved = platform::WriteRegFile(user, "HKEY_CURRENT_USER");
    platform::RegKey loaded;
    ASSERT_NO_THROW(platform::ReadRegFile(saved, "user.reg", "HKEY_CURRENT_USER", loaded));

    const platform::RegKey* key = FindKey(loaded, kUserKey);
    ASSERT_NE(key, nullptr);
    key = key->FindSubkey(c.keyName);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->Name(), c.keyName);
    ASSERT_EQ(key->Values().size(), 1u);
    EXPECT_EQ(key->Values().front().name, c.valueName);
    EXPECT_EQ(key->Values().front().type, c.type);
    EXPECT_EQ(key->Values().front().data, c.data);
    EXPECT_EQ(platform::WriteRegFile(loaded, "HKEY_CURRENT_USER"), saved);
  }
}

// Keys nest at most 512 levels deep, as in the registry; a hive file with a
// deeper key is refused with its file and line instead of being loaded.
TEST(HostileUserHive, KeysDeeperThanTheRegistryAllowsAreRefused) {
  const auto hive = [](std::size_t depth, bool remove) {
    std::string path = "HKEY_CURRENT_USER";
    for (std::size_t i = 0; i < depth; ++i) path += "\\k";
    return "REGEDIT4\r\n\r\n[" + std::string(remove ? "-" : "") + path + "]\r\n\"v\"=\"x\"\r\n";
  };
  struct Case {
    std::size_t depth;
    bool remove;
    bool loads;
  };
  for (const Case c : {Case{512, false, true}, Case{513, false, false}, Case{513, true, false},
                       Case{5000, false, false}}) {
    SCOPED_TRACE(std::to_string(c.depth) + (c.remove ? " levels, deleted" : " levels"));
    platform::RegKey user;
    if (c.loads) {
      ASSERT_NO_THROW(
          platform::ReadRegFile(hive(c.depth, c.remove), "user.reg", "HKEY_CURRENT_USER", user));
      const std::string saved = platform::WriteRegFile(user, "HKEY_CURRENT_USER");
      platform::RegKey loaded;
      ASSERT_NO_THROW(platform::ReadRegFile(saved, "user.reg", "HKEY_CURRENT_USER", loaded));
      EXPECT_EQ(platform::WriteRegFile(loaded, "HKEY_CURRENT_USER"), saved);
      continue;
    }
    try {
      platform::ReadRegFile(hive(c.depth, c.remove), "user.reg", "HKEY_CURRENT_USER", user);
      ADD_FAILURE() << "loaded";
    } catch (const platform::RegFileError& error) {
      EXPECT_EQ(static_cast<int>(error.Line()), 3);
      EXPECT_STREQ(error.what(), "user.reg:3: key nested deeper than 512 levels");
    }
  }
}

}  // namespace
