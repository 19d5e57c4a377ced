// The .reg reader and writer: both encodings, value types, deletions,
// malformed input, and the round trip through a file.
#include <filesystem>
#include <fstream>

#include "platform/portable/hive_file.h"
#include "platform/portable/reg_file.h"
#include "setup_fixture.h"
#include "../support/utf16_file.h"

namespace {

using namespace std::string_literals;

std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
  return std::vector<std::uint8_t>(values.begin(), values.end());
}

const RegValue& ValueOf(RegKey& root, const std::string& key, const std::u16string& name) {
  const RegKey* found = FindKey(root, key);
  if (found == nullptr) throw std::runtime_error("no key " + key);
  const RegValue* value = found->FindValue(name);
  if (value == nullptr) throw std::runtime_error("no value");
  return *value;
}

TEST(RegFileReadTest, Version5InUtf16WithEveryValueType) {
  const std::u16string text =
      u"Windows Registry Editor Version 5.00\r\n"
      u"\r\n"
      u"[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorrel\\Corvane Lite\\3.0\\Path]\r\n"
      u"\"CorvExePath\"=\"C:\\\\Program Files\\\\Quorrel\\\\\"\r\n"
      u"@=\"default \\\"quoted\\\" \u20AC\"\r\n"
      u"\"Count\"=dword:0000012c\r\n"
      u"\"Blob\"=hex:00,ff,\\\r\n"
      u"  10\r\n"
      u"\"Expand\"=hex(2):25,00,54,00,00,00\r\n"
      u"\"Empty\"=hex(0):\r\n"
      u"; a comment\r\n";
  RegKey root;
  ReadRegFile(Utf16File(text), "machine.reg", "HKEY_LOCAL_MACHINE", root);

  const std::string key = "SOFTWARE\\Quorrel\\Corvane Lite\\3.0\\Path";
  EXPECT_EQ(ValueOf(root, key, u"corvexepath").data, StringData(u"C:\\Program Files\\Quorrel\\"));
  EXPECT_EQ(ValueOf(root, key, u"").data, StringData(u"default \"quoted\" \u20AC"));
  EXPECT_EQ(ValueOf(root, key, u"Count").type, platform::kRegDword);
  EXPECT_EQ(ValueOf(root, key, u"Count").data, Bytes({0x2c, 0x01, 0, 0}));
  EXPECT_EQ(ValueOf(root, key, u"Blob").type, platform::kRegBinary);
  EXPECT_EQ(ValueOf(root, key, u"Blob").data, Bytes({0x00, 0xff, 0x10}));
  EXPECT_EQ(ValueOf(root, key, u"Expand").type, platform::kRegExpandSz);
  EXPECT_EQ(ValueOf(root, key, u"Expand").data, Bytes({0x25, 0, 0x54, 0, 0, 0}));
  EXPECT_EQ(ValueOf(root, key, u"Empty").type, 0u);
  EXPECT_TRUE(ValueOf(root, key, u"Empty").data.empty());
}

TEST(RegFileReadTest, Regedit4InTheAnsiCodePage) {
  const std::string text =
      "REGEDIT4\n"
      "\n"
      "[HKEY_CURRENT_USER\\Software\\Caf\xE9]\n"
      "\"Name\"=\"\x80 \xE9\"\n"
      "\"Multi\"=hex(7):61,00,62,00,00\n";
  RegKey root;
  ReadRegFile(text, "user.reg", "HKEY_CURRENT_USER", root);

  EXPECT_EQ(ValueOf(root, "SOFTWARE\\CAF\xC9", u"name").data, StringData(u"\u20AC \u00E9"));
  // Text bytes of version 4 files are ANSI and become UTF-16.
  EXPECT_EQ(ValueOf(root, "Software\\Caf\xE9", u"Multi").data, Bytes({'a', 0, 0, 0, 'b', 0, 0, 0, 0, 0}));
}

TEST(RegFileReadTest, DeletionsOfKeysAndValues) {
  const std::string text =
      "REGEDIT4\r\n"
      "[HKEY_CURRENT_USER\\A\\B]\r\n"
      "\"Keep\"=\"1\"\r\n"
      "\"Drop\"=\"2\"\r\n"
      "[HKEY_CURRENT_USER\\A\\C]\r\n"
      "[HKEY_CURRENT_USER\\a\\b]\r\n"
      "\"drop\"=-\r\n"
      "[-HKEY_CURRENT_USER\\A\\C]\r\n"
      "\"Ignored\"=\"below a deleted key\"\r\n"
      "[-HKEY_CURRENT_USER\\Missing\\Key]\r\n";
  RegKey root;
  ReadRegFile(text, "user.reg", "HKEY_CURRENT_USER", root);

  const RegKey* a = FindKey(root, "A");
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->Subkeys().size(), 1u);
  EXPECT_EQ(a->Subkeys()[0]->Name(), u"B");
  ASSERT_EQ(a->Subkeys()[0]->Values().size(), 1u);
  EXPECT_EQ(a->Subkeys()[0]->Values()[0].name, u"Keep");
}

TEST(RegFileReadTest, MalformedInputNamesFileAndLine) {
  struct Case {
    std::string text;
    int line;
    const char* says;
  };
  const Case cases[] = {
      {"", 1, "empty file"},
      {"\n\nWindows Registry Editor\n", 3, "not a registry file"},
      {"REGEDIT4\n\"Orphan\"=\"x\"\n", 2, "value outside a key"},
      {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\SOFTWARE]\n", 2, "key outside HKEY_CURRENT_USER"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A\n", 2, "closing ']'"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A\\\\B]\n", 2, "empty key name"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"V\"=\"unterminated\n", 3, "without closing quote"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"V\"=\"a\\tb\"\n", 3, "unknown escape"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"V\"=\"a\" trailing\n", 3, "after the closing quote"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"V\"=dword:123456789\n", 3, "1 to 8 hexadecimal digits"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"V\"=dword:xyz\n", 3, "1 to 8 hexadecimal digits"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\n\"V\"=hex:00,0g\n", 4, "malformed hex byte list"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"V\"=hex(zz):00\n", 3, "malformed hex(N) type"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"V\"=hex:00,\\\n", 3, "continued past the end"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"V\"=string\n", 3, "unrecognised value data"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"V\" \"x\"\n", 3, "expected '='"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\nV=x\n", 3, "unrecognised line"},
  };
  for (const Case& c : cases) {
    RegKey root;
    try {
      ReadRegFile(c.text, "dir/user.reg", "HKEY_CURRENT_USER", root);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const RegFileError& error) {
      EXPECT_EQ(error.Line(), c.line) << c.text;
      const std::string what = error.what();
      EXPECT_TRUE(what.starts_with("dir/user.reg:" + std::to_string(c.line) + ": ")) << what;
      EXPECT_NE(what.find(c.says), std::string::npos) << what;
    }
  }
}

TEST(RegFileWriteTest, WritesVersion5InUtf16WithCrLf) {
  RegKey root;
  RegKey& key = MakeKey(root, "SOFTWARE\\Quorrel");
  key.SetValue(u"Path", 1, StringData(u"C:\\Temp\\ \"q\" \u20AC"));
  key.SetValue(u"", 1, StringData(u"default"));
  key.SetValue(u"Count", 4, Bytes({0x2c, 0x01, 0, 0}));
  MakeKey(root, "SOFTWARE\\Empty");

  const std::string bytes = WriteRegFile(root, "HKEY_CURRENT_USER");
  const std::u16string expected =
      u"Windows Registry Editor Version 5.00\r\n"
      u"\r\n"
      u"[HKEY_CURRENT_USER\\SOFTWARE]\r\n"
      u"\r\n"
      u"[HKEY_CURRENT_USER\\SOFTWARE\\Quorrel]\r\n"
      u"\"Path\"=\"C:\\\\Temp\\\\ \\\"q\\\" \u20AC\"\r\n"
      u"@=\"default\"\r\n"
      u"\"Count\"=dword:0000012c\r\n"
      u"\r\n"
      u"[HKEY_CURRENT_USER\\SOFTWARE\\Empty]\r\n"
      u"\r\n";
  EXPECT_EQ(bytes, Utf16File(expected));
}

TEST(RegFileWriteTest, RoundTripKeepsEveryValueExactly) {
  RegKey original;
  RegKey& key = MakeKey(original, "Software\\Caf\xE9\\Types");
  key.SetValue(u"Text", 1, StringData(u"plain"));
  key.SetValue(u"NoNul", 1, Bytes({'a', 0, 'b', 0, 'c', 0}));
  key.SetValue(u"Embedded", 1, Bytes({'a', 0, 0, 0, 'b', 0, 0, 0}));
  key.SetValue(u"Lines", 1, StringData(u"one\r\ntwo"));
  key.SetValue(u"Odd", 1, Bytes({'a'}));
  key.SetValue(u"Expand", 2, StringData(u"%TEMP%"));
  key.SetValue(u"Multi", 7, Bytes({'a', 0, 0, 0, 0, 0}));
  key.SetValue(u"ShortDword", 4, Bytes({1, 2}));
  key.SetValue(u"Qword", 11, Bytes({1, 2, 3, 4, 5, 6, 7, 8}));
  std::vector<std::uint8_t> big(200);
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 7);
  key.SetValue(u"Big", 3, big);
  key.SetValue(u"Empty", 3, {});
  key.SetValue(u"Na\"me\\", 1, StringData(u""));
  PutString(original, "AtRoot", "root value");

  const std::string bytes = WriteRegFile(original, "HKEY_CURRENT_USER");
  RegKey copy;
  ReadRegFile(bytes, "round.reg", "HKEY_CURRENT_USER", copy);
  EXPECT_EQ(WriteRegFile(copy, "HKEY_CURRENT_USER"), bytes);

  const RegKey* types = FindKey(copy, "Software\\Caf\xE9\\Types");
  ASSERT_NE(types, nullptr);
  ASSERT_EQ(types->Values().size(), key.Values().size());
  for (std::size_t i = 0; i < key.Values().size(); ++i) {
    EXPECT_EQ(types->Values()[i].name, key.Values()[i].name);
    EXPECT_EQ(types->Values()[i].type, key.Values()[i].type);
    EXPECT_EQ(types->Values()[i].data, key.Values()[i].data);
  }
  EXPECT_EQ(copy.FindValue(u"AtRoot")->data, StringData(u"root value"));
}

}  // namespace
