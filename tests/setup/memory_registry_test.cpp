// The portable registry's call semantics: error codes, buffer sizes, access,
// names without regard to case, and the ANSI conversion of texts.
#include "setup_fixture.h"

namespace {

using namespace std::string_literals;

// Exercises a portable in-memory registry through calls shaped like the Windows ones and checks
// their return codes, sizes and bytes. The tests reach one tree by two routes: they seed and
// inspect keys directly through the roots, which no access check guards, and they open, read and
// write them by handle. gtest builds a new fixture for each test, so neither keys nor open handles
// carry over. A handle is closed before its variable is used again, and two tests end by checking
// that none is left open.
class InMemoryRegistry : public ::testing::Test {
 protected:
  platform::MemoryRegistry registry_;
  platform::RegKey& Machine() { return *registry_.Root(platform::kLocalMachine); }
  platform::RegKey& User() { return *registry_.Root(platform::kCurrentUser); }
};

TEST_F(InMemoryRegistry, QueryReportsMissingKeysValuesAndShortBuffers) {
  PutString(MakeKey(Machine(), "SOFTWARE\\Test"), "Value", "abcd");
  platform::KeyHandle key = 0;
  EXPECT_EQ(registry_.OpenKeyEx(platform::kLocalMachine, "SOFTWARE\\Missing", 0, platform::kKeyRead,
                                &key),
            platform::kFileNotFound);
  ASSERT_EQ(
      registry_.OpenKeyEx(platform::kLocalMachine, "software\\TEST", 0, platform::kKeyRead, &key),
      platform::kSuccess);

  unsigned char buffer[8] = {};
  std::uint32_t type = 0;
  // The size goes in as the buffer's room and comes out as the size of the data. Four bytes hold
  // "abcd" but not its terminator, so the query must fail and report 4 + 1 = 5.
  std::uint32_t size = 4;
  EXPECT_EQ(registry_.QueryValueEx(key, "Missing", &type, buffer, &size), platform::kFileNotFound);
  EXPECT_EQ(registry_.QueryValueEx(key, "value", &type, buffer, &size), platform::kMoreData);
  EXPECT_EQ(size, 5u);  // the size it needs
  size = 5;
  EXPECT_EQ(registry_.QueryValueEx(key, "VALUE", &type, buffer, &size), platform::kSuccess);
  // The s suffix keeps the NUL in the expected string. A plain literal would end at four
  // characters and not match the five bytes returned.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), size), "abcd\0"s);
  EXPECT_EQ(type, platform::kRegSz);

  EXPECT_EQ(registry_.CloseKey(key), platform::kSuccess);
  EXPECT_EQ(registry_.CloseKey(key), platform::kInvalidHandle);
  EXPECT_EQ(registry_.QueryValueEx(key, "Value", &type, buffer, &size), platform::kInvalidHandle);
}

// What the calls give where Windows' calls are asked at their edges: a
// root that is none, a null subkey (the root itself), a query without a
// buffer (the size alone).
TEST_F(InMemoryRegistry, EdgesOfTheCallsAsWindowsAnswersThem) {
  PutString(User(), "AtRoot", "abc");
  platform::KeyHandle key = 0;
  EXPECT_EQ(registry_.OpenKeyEx(0x80000007, "SOFTWARE", 0, platform::kKeyRead, &key),
            platform::kInvalidHandle);
  EXPECT_EQ(registry_.CreateKey(0, "SOFTWARE", &key), platform::kInvalidHandle);
  ASSERT_EQ(registry_.OpenKeyEx(platform::kCurrentUser, nullptr, 0, platform::kKeyRead, &key),
            platform::kSuccess);
  std::uint32_t type = 0;
  // With no buffer, a room of 0 is not an error as a short buffer is: the call succeeds and
  // reports 3 characters + terminator = 4.
  std::uint32_t size = 0;
  EXPECT_EQ(registry_.QueryValueEx(key, "AtRoot", &type, nullptr, &size), platform::kSuccess);
  EXPECT_EQ(size, 4u);
  EXPECT_EQ(type, platform::kRegSz);
  EXPECT_EQ(registry_.CloseKey(key), platform::kSuccess);
  // Two of the three attempts failed, so one close must bring the count to zero. A handle leaked
  // by a failed call would show here.
  EXPECT_EQ(registry_.OpenKeyCount(), 0u);
}

TEST_F(InMemoryRegistry, OnlyTheCurrentUserIsWritable) {
  MakeKey(Machine(), "SOFTWARE\\Test");
  platform::KeyHandle key = 0;
  EXPECT_EQ(
      registry_.OpenKeyEx(platform::kLocalMachine, "SOFTWARE\\Test", 0, platform::kKeyWrite, &key),
      platform::kAccessDenied);
  EXPECT_EQ(registry_.CreateKey(platform::kLocalMachine, "SOFTWARE\\New", &key),
            platform::kAccessDenied);
  // Creating a key that exists only opens it, which is allowed even here. The handle still gives
  // no right to write, as the next call shows.
  ASSERT_EQ(registry_.CreateKey(platform::kLocalMachine, "SOFTWARE\\Test", &key),
            platform::kSuccess);
  EXPECT_EQ(registry_.SetValueEx(key, "V", platform::kRegSz,
                                 reinterpret_cast<const unsigned char*>("x"), 2),
            platform::kAccessDenied);
  registry_.CloseKey(key);

  // A key opened for reading cannot be written either.
  MakeKey(User(), "SOFTWARE");
  ASSERT_EQ(registry_.OpenKeyEx(platform::kCurrentUser, "SOFTWARE", 0, platform::kKeyRead, &key),
            platform::kSuccess);
  EXPECT_EQ(registry_.SetValueEx(key, "V", platform::kRegSz,
                                 reinterpret_cast<const unsigned char*>("x"), 2),
            platform::kAccessDenied);
  registry_.CloseKey(key);
  EXPECT_EQ(registry_.OpenKeyCount(), 0u);
}

TEST_F(InMemoryRegistry, CreateKeepsTheFirstSpellingOfEveryLevel) {
  platform::KeyHandle key = 0;
  ASSERT_EQ(registry_.CreateKey(platform::kCurrentUser, "Software\\Quorrel", &key),
            platform::kSuccess);
  registry_.CloseKey(key);
  // The walk must match the two existing levels in spite of their case and add only the third. A
  // match by exact spelling would leave a second key beside "Software".
  ASSERT_EQ(registry_.CreateKey(platform::kCurrentUser, "SOFTWARE\\QUORREL\\Corvane Lite", &key),
            platform::kSuccess);
  registry_.CloseKey(key);

  ASSERT_EQ(User().Subkeys().size(), 1u);
  EXPECT_EQ(User().Subkeys().front().Name(), u"Software");
  EXPECT_EQ(User().Subkeys().front().Subkeys().front().Name(), u"Quorrel");
  EXPECT_NE(FindKey(User(), "Software\\Quorrel\\Corvane Lite"), nullptr);
  // The literal holds two backslashes in a row, an empty level in the path. The call refuses it,
  // while the .reg reader accepts doubled backslashes in key names.
  EXPECT_EQ(registry_.CreateKey(platform::kCurrentUser, "SOFTWARE\\\\Quorrel", &key),
            platform::kBadPathname);
}

TEST_F(InMemoryRegistry, TextsConvertBetweenWindows1252AndUtf16) {
  platform::KeyHandle key = 0;
  ASSERT_EQ(registry_.CreateKey(platform::kCurrentUser, "Caf\xE9", &key), platform::kSuccess);
  // Seven characters and the NUL kept by the s suffix make 8 bytes, and the size passed below
  // includes that NUL.
  const std::string text = "\x80 5 \xE9t\xE9\0"s;  // euro sign, e acute
  registry_.SetValueEx(key, "Na\xEFve", platform::kRegSz,
                       reinterpret_cast<const unsigned char*>(text.data()),
                       static_cast<std::uint32_t>(text.size()));
  registry_.CloseKey(key);

  const platform::RegKey* stored = User().FindSubkey(u"CAF\u00C9");  // found without regard to case
  ASSERT_NE(stored, nullptr);
  const platform::RegValue* value = stored->FindValue(u"NA\u00CFVE");
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->data, platform::StringData(u"\u20AC 5 \u00E9t\u00E9"));

  // Back to ANSI; a character outside the code page reads as '?'.
  MakeKey(User(), "Wide")
      .SetValue(u"Text", platform::kRegSz, platform::StringData(u"\u20AC\u4E2D"));
  ASSERT_EQ(registry_.OpenKeyEx(platform::kCurrentUser, "Wide", 0, platform::kKeyRead, &key),
            platform::kSuccess);
  char buffer[8] = {};
  std::uint32_t size = sizeof buffer;
  ASSERT_EQ(
      registry_.QueryValueEx(key, "Text", nullptr, reinterpret_cast<unsigned char*>(buffer), &size),
      platform::kSuccess);
  // Two stored characters come back as one byte each plus the terminator, so the size falls from 8
  // to 3.
  EXPECT_EQ(std::string(buffer, size), "\x80?\0"s);
  registry_.CloseKey(key);
}

TEST_F(InMemoryRegistry, NonTextDataIsTakenAsBytes) {
  MakeKey(User(), "K").SetValue(u"Bin", platform::kRegBinary, {0x00, 0xFF, 0x41});
  platform::KeyHandle key = 0;
  ASSERT_EQ(registry_.OpenKeyEx(platform::kCurrentUser, "K", 0, platform::kKeyRead, &key),
            platform::kSuccess);
  unsigned char buffer[4] = {};
  std::uint32_t size = sizeof buffer;
  ASSERT_EQ(registry_.QueryValueEx(key, "Bin", nullptr, buffer, &size), platform::kSuccess);
  // Binary data gets neither conversion nor terminator: three bytes in, three bytes out.
  EXPECT_EQ(std::vector<unsigned char>(buffer, buffer + size),
            (std::vector<unsigned char>{0x00, 0xFF, 0x41}));
  registry_.CloseKey(key);
}

}  // namespace
