// The Registry module: path rules, read rules at their edges, create and
// write, and the calls it makes.
#include "setup_fixture.h"

namespace {

using namespace std::string_literals;

// Passes every call on to the in-memory registry and records it.
class RecordingCalls final : public platform::RegistryCalls {
 public:
  // Keeps a reference only, so the registry passed in must outlive this object. The fixture below
  // sees to that by declaring memory_ before calls_.
  explicit RecordingCalls(platform::MemoryRegistry& inner) : inner_(inner) {}
  std::vector<std::string> log;
  // The tests read this where Registry's own methods hand back no status. After a successful open
  // the last call is the close, so a value other than success here also shows that no close
  // followed the failing call.
  long lastResult = 0;  // of the last call

  // Logs before passing the call on, so a call that fails leaves its line too. The options are
  // passed on but not logged.
  long OpenKeyEx(platform::RootHandle root, const char* subkey, std::uint32_t options,
                 std::uint32_t access, platform::KeyHandle* key) override {
    // Root and access are in hex without a prefix, as in "open 80000002 SOFTWARE\Test 20019".
    log.push_back("open " + Hex(root) + " " + subkey + " " + Hex(access));
    return lastResult = inner_.OpenKeyEx(root, subkey, options, access, key);
  }
  long CreateKey(platform::RootHandle root, const char* subkey, platform::KeyHandle* key) override {
    log.push_back("create " + Hex(root) + " " + subkey);
    return lastResult = inner_.CreateKey(root, subkey, key);
  }
  long QueryValueEx(platform::KeyHandle key, const char* name, std::uint32_t* type,
                    unsigned char* data, std::uint32_t* size) override {
    // The size goes both in and out, so it is read before the inner call can overwrite it. The log
    // therefore shows the room the caller offered, 255 for a read, and not the length of the data
    // found.
    log.push_back("query " + std::string(name) + " " + std::to_string(*size));
    return lastResult = inner_.QueryValueEx(key, name, type, data, size);
  }
  long SetValueEx(platform::KeyHandle key, const char* name, std::uint32_t type,
                  const unsigned char* data, std::uint32_t size) override {
    // Type and size are decimal, unlike the hex of the open line. The size counts bytes with the
    // closing NUL: "C:\Temp\" has 8 characters and is logged as "set Text 1 9".
    log.push_back("set " + std::string(name) + " " + std::to_string(type) + " " +
                  std::to_string(size));
    return lastResult = inner_.SetValueEx(key, name, type, data, size);
  }
  long CloseKey(platform::KeyHandle key) override {
    log.push_back("close");
    return lastResult = inner_.CloseKey(key);
  }

 private:
  // Lower-case digits without padding. A 32-bit number needs at most 8 digits and a NUL, so 16
  // characters are enough.
  static std::string Hex(std::uint32_t n) {
    char text[16];
    std::snprintf(text, sizeof text, "%x", n);
    return text;
  }
  platform::MemoryRegistry& inner_;
};

// The members are built in the order they are declared, and each is made from the one before it,
// so the order must stay. A new set is built for each test, which starts with an empty log.
class RegistryModule : public ::testing::Test {
 protected:
  platform::MemoryRegistry memory_;
  RecordingCalls calls_{memory_};
  Registry registry_{calls_};

  platform::RegKey& Machine() { return *memory_.Root(platform::kLocalMachine); }
  platform::RegKey& User() { return *memory_.Root(platform::kCurrentUser); }
};

// The comparison is exact: lower case, a shortened name, a trailing blank and the empty string are
// no root names and give 0, which stands for "no root".
TEST(RootFromName, MatchesTheSevenRootNamesExactly) {
  const std::pair<const char*, std::uint32_t> cases[] = {
      {"HKEY_CLASSES_ROOT", 0x80000000},
      {"HKEY_CURRENT_USER", 0x80000001},
      {"HKEY_LOCAL_MACHINE", 0x80000002},
      {"HKEY_USERS", 0x80000003},
      {"HKEY_PERFORMANCE_DATA", 0x80000004},
      {"HKEY_CURRENT_CONFIG", 0x80000005},
      {"HKEY_DYN_DATA", 0x80000006},
      {"hkey_current_user", 0},
      {"HKEY_MACHINE", 0},
      {"HKEY_CURRENT_USER ", 0},
      {"", 0},
  };
  for (const auto& [name, handle] : cases) EXPECT_EQ(Registry::RootFromName(name), handle) << name;
}

// The path goes in whole and comes out as the subkey. Without a usable root the handle becomes 0,
// but the path differs by case: "hkey_current_user\SOFTWARE" and a path ending in a backslash stay
// whole, while "HKEY_MACHINE\SOFTWARE" still loses its first part.
TEST(SplitKeyPath, SeparatesRootAtTheFirstBackslash) {
  struct Case {
    std::string path;
    std::uint32_t root;
    std::string subkey;
  };
  const Case cases[] = {
      {"HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorrel\\Corvane Lite\\3.0\\amber\\amber94", 0x80000002,
       "SOFTWARE\\Quorrel\\Corvane Lite\\3.0\\amber\\amber94"},
      {"HKEY_CURRENT_USER", 0x80000001, ""},
      {"hkey_current_user\\SOFTWARE", 0, "hkey_current_user\\SOFTWARE"},
      {"SOFTWARE\\Quorrel", 0, "SOFTWARE\\Quorrel"},
      {"HKEY_LOCAL_MACHINE\\SOFTWARE\\", 0, "HKEY_LOCAL_MACHINE\\SOFTWARE\\"},
      {"HKEY_MACHINE\\SOFTWARE", 0, "SOFTWARE"},
  };
  for (const Case& c : cases) {
    std::string path = c.path;
    // Neither a root handle nor 0, so the rows that expect 0 prove that SplitKeyPath sets it and
    // does not just leave the old value.
    std::uint32_t root = 12345;
    Registry::SplitKeyPath(path, root);
    EXPECT_EQ(root, c.root) << c.path;
    EXPECT_EQ(path, c.subkey) << c.path;
  }
}

// The read drops the last character whatever it is: normally the NUL, but "abc" stored without one
// comes back as "ab". Leading blanks go, while blanks in front of the final NUL stay.
TEST_F(RegistryModule, ReadTakesTheBufferAsTextTrimmedAndWithoutItsLastCharacter) {
  // The s suffix keeps embedded NULs, which a plain literal would end at: "a\0b\0\0" is 5 bytes
  // and reads as 4 characters. The last two rows stand on either side of the buffer's size: 254
  // characters and a NUL fill 255 bytes and fit, 255 and a NUL need 256 and give "Error".
  const std::pair<std::string, std::string> cases[] = {
      {"abc\0"s, "abc"},
      {"  abc\0"s, "abc"},
      {"abc  \0"s, "abc  "},
      {"\tabc\t\0"s, "\tabc\t"},  // blanks are trimmed, tabs are text
      {"\0"s, ""},
      {"   \0"s, ""},
      {""s, ""},
      {"abc"s, "ab"},
      {"a\0b\0\0"s, "a\0b\0"s},
      {"Error\0"s, "Error"},
      {std::string(254, 'x') + '\0', std::string(254, 'x')},
      {std::string(255, 'x') + '\0', "Error"},
  };
  platform::RegKey& key = MakeKey(Machine(), "SOFTWARE\\Test");
  for (const auto& [data, expected] : cases) {
    PutRawString(key, "Value", data);
    EXPECT_EQ(registry_.ReadTextValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Test", "Value"), expected)
        << "data of " << data.size() << " bytes";
  }
  // Counts over all the rows, including the one whose query failed, so the key is closed on that
  // way out too.
  EXPECT_EQ(memory_.OpenKeyCount(), 0u);
}

TEST_F(RegistryModule, ReadQueriesAFreshBufferOf255BytesWithTheReadMask) {
  PutString(MakeKey(Machine(), "SOFTWARE\\Test"), "Value", "first");
  EXPECT_EQ(registry_.ReadTextValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Test", "Value"), "first");
  // "first" with its NUL is 6 bytes. Had the size from the first query been carried over, this
  // value of 7 bytes would not fit and the second log line would not say 255.
  PutString(MakeKey(Machine(), "SOFTWARE\\Test"), "Value", "second");
  EXPECT_EQ(registry_.ReadTextValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Test", "Value"), "second");

  const std::vector<std::string> once = {"open 80000002 SOFTWARE\\Test 20019", "query Value 255",
                                         "close"};
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(calls_.log, twice);
}

TEST_F(RegistryModule, ReadOfDataOfAnyTypeTakesItsBytes) {
  // Four bytes that happen to be letters and a zero. The type is not looked at, so the number is
  // read like text and loses its last byte.
  MakeKey(Machine(), "SOFTWARE\\Test").SetValue(u"Number", platform::kRegDword, {'A', 'B', 'C', 0});
  EXPECT_EQ(registry_.ReadTextValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Test", "Number"), "ABC");
}

// A key that can't be opened reads as "", a value missing from an open key reads as "Error".
// Callers can tell the two apart only by these texts.
TEST_F(RegistryModule, ReadSentinels) {
  PutString(MakeKey(Machine(), "SOFTWARE\\Test"), "Value", "x");
  EXPECT_EQ(registry_.ReadTextValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Missing", "Value"), "");
  EXPECT_EQ(calls_.lastResult, platform::kFileNotFound);
  EXPECT_EQ(registry_.ReadTextValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Test", "Other"), "Error");
  // Key and value names are found whatever their case, unlike the root name, which must match
  // exactly.
  EXPECT_EQ(registry_.ReadTextValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\test", "VALUE"), "x");
  EXPECT_EQ(calls_.lastResult, platform::kSuccess);
  EXPECT_EQ(memory_.OpenKeyCount(), 0u);
}

TEST_F(RegistryModule, RootNameAloneNamesTheRootKey) {
  PutString(User(), "AtRoot", "yes");
  EXPECT_EQ(registry_.ReadTextValue("HKEY_CURRENT_USER", "AtRoot"), "yes");

  // The subkey is empty here, so the create call opens the root itself and adds nothing below it.
  registry_.EnsureKey("HKEY_CURRENT_USER");
  EXPECT_EQ(calls_.lastResult, platform::kSuccess);
  EXPECT_TRUE(User().Subkeys().empty());
}

TEST_F(RegistryModule, PathsWithoutUsableRootTouchNothingAndForgetThePreviousRoot) {
  PutString(MakeKey(User(), "SOFTWARE"), "Value", "x");
  const char* const paths[] = {"hkey_current_user\\SOFTWARE", "SOFTWARE\\Quorrel",
                               "HKEY_CURRENT_USER\\SOFTWARE\\", "HKEY_MACHINE\\SOFTWARE"};
  for (const char* path : paths) {
    // A good read first, in each round, gives the module a valid root it could wrongly reuse for
    // the bad path that follows.
    ASSERT_EQ(registry_.ReadTextValue("HKEY_CURRENT_USER\\SOFTWARE", "Value"), "x");
    // Drops the lines of the good read, so that the log must stay empty through the read, the
    // create and the write.
    calls_.log.clear();

    EXPECT_EQ(registry_.ReadTextValue(path, "Value"), "") << path;
    registry_.EnsureKey(path);
    registry_.WriteTextValue(path, "Value", "changed");
    EXPECT_TRUE(calls_.log.empty()) << path;
  }
  EXPECT_EQ(StoredText(User(), "SOFTWARE", "Value"), "x\0"s);
  EXPECT_EQ(User().Subkeys().size(), 1u);
}

TEST_F(RegistryModule, EnsureKeyCreatesMissingLevelsAndKeepsExistingKeys) {
  PutString(MakeKey(User(), "SOFTWARE\\Quorrel"), "Kept", "x");

  registry_.EnsureKey("HKEY_CURRENT_USER\\SOFTWARE\\Quorrel\\Corvane Lite\\3.0\\bio+\\charmm22");

  EXPECT_NE(FindKey(User(), "SOFTWARE\\Quorrel\\Corvane Lite\\3.0\\bio+\\charmm22"), nullptr);
  EXPECT_EQ(StoredText(User(), "SOFTWARE\\Quorrel", "Kept"), "x\0"s);
  // One create call carries the whole path; the missing levels are made by the registry, not by a
  // loop in the module. The handle it returns is closed at once.
  EXPECT_EQ(calls_.log,
            (std::vector<std::string>{
                "create 80000001 SOFTWARE\\Quorrel\\Corvane Lite\\3.0\\bio+\\charmm22", "close"}));
}

TEST_F(RegistryModule, EnsureKeyThatFailsIsSilent) {
  registry_.EnsureKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\New");  // an ordinary user may not create it
  // As the last call recorded, the refused create also shows that no close was tried without a
  // handle.
  EXPECT_EQ(calls_.lastResult, platform::kAccessDenied);
  EXPECT_EQ(FindKey(Machine(), "SOFTWARE"), nullptr);
  EXPECT_EQ(memory_.OpenKeyCount(), 0u);
}

TEST_F(RegistryModule, WriteStoresTextWithItsNulAsRegSz) {
  MakeKey(User(), "SOFTWARE\\Test");
  registry_.WriteTextValue("HKEY_CURRENT_USER\\SOFTWARE\\Test", "Text", "C:\\Temp\\");
  registry_.WriteTextValue("HKEY_CURRENT_USER\\SOFTWARE\\Test", "Empty", "");

  EXPECT_EQ(StoredText(User(), "SOFTWARE\\Test", "Text"), "C:\\Temp\\\0"s);
  EXPECT_EQ(StoredText(User(), "SOFTWARE\\Test", "Empty"), "\0"s);
  EXPECT_EQ(FindKey(User(), "SOFTWARE\\Test")->FindValue(u"Empty")->type, platform::kRegSz);
  // The mask differs from the read's 20019, and each write opens and closes the key for itself. An
  // empty text still stores its NUL, hence a size of 1.
  EXPECT_EQ(calls_.log, (std::vector<std::string>{
                            "open 80000001 SOFTWARE\\Test 20006", "set Text 1 9", "close",
                            "open 80000001 SOFTWARE\\Test 20006", "set Empty 1 1", "close"}));
}

// A write opens the key but does not create it, so a caller has to use EnsureKey first or the text
// is lost without notice.
TEST_F(RegistryModule, WriteToMissingKeyStoresNothing) {
  registry_.WriteTextValue("HKEY_CURRENT_USER\\SOFTWARE\\Missing", "Text", "x");
  EXPECT_EQ(calls_.lastResult, platform::kFileNotFound);
  EXPECT_EQ(FindKey(User(), "SOFTWARE"), nullptr);
}

TEST_F(RegistryModule, EmptyValueNameIsTheDefaultValue) {
  MakeKey(User(), "SOFTWARE\\Test");
  registry_.WriteTextValue("HKEY_CURRENT_USER\\SOFTWARE\\Test", "", "default");
  EXPECT_EQ(registry_.ReadTextValue("HKEY_CURRENT_USER\\SOFTWARE\\Test", ""), "default");
  // The default value is kept under an empty name, the only value in this key, so front() finds
  // it.
  EXPECT_EQ(FindKey(User(), "SOFTWARE\\Test")->Values().front().name, u"");
}

}  // namespace
