// The .reg reader and writer: both encodings, value types, deletions,
// malformed input, and the round trip through a file.
#include "platform/portable/reg_file.h"

#include <filesystem>
#include <fstream>

#include "../support/utf16_file.h"
#include "platform/portable/hive_file.h"
#include "setup_fixture.h"

namespace {

using namespace std::string_literals;

// Feeds the bytes of .reg files to the reader and checks the key tree it fills, builds trees and
// checks the bytes the writer gives, and then chains the two. The reader takes the file's bytes, a
// name for its error messages, the root that the file's keys must lie under, and the tree to fill.
// Values hold raw bytes, with text as UTF-16 and its terminator, so expected texts are built by
// StringData and exact bytes by this helper, which narrows each int to one byte.
std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
  return std::vector<std::uint8_t>(values.begin(), values.end());
}

// Throws when the key or value is missing, because gtest's ASSERT macros work only in functions
// returning void. gtest reports the exception as a failure of the test. The result refers into the
// tree, so it is good only while the root lives and the value stays in it.
const platform::RegValue& ValueOf(platform::RegKey& root, const std::string& key,
                                  const std::u16string& name) {
  const platform::RegKey* found = FindKey(root, key);
  if (found == nullptr) throw std::runtime_error("no key " + key);
  const platform::RegValue* value = found->FindValue(name);
  if (value == nullptr) throw std::runtime_error("no value");
  return *value;
}

TEST(RegFileRead, Version5InUtf16WithEveryValueType) {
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
  platform::RegKey root;
  // The root name in the file's headers stands for the tree passed in, so the lookups below start
  // at SOFTWARE.
  platform::ReadRegFile(Utf16File(text), "machine.reg", "HKEY_LOCAL_MACHINE", root);

  const std::string key = "SOFTWARE\\Quorrel\\Corvane Lite\\3.0\\Path";
  EXPECT_EQ(ValueOf(root, key, u"corvexepath").data,
            platform::StringData(u"C:\\Program Files\\Quorrel\\"));
  // The line that begins with @ sets the key's default value, which is stored under the empty
  // name.
  EXPECT_EQ(ValueOf(root, key, u"").data, platform::StringData(u"default \"quoted\" \u20AC"));
  EXPECT_EQ(ValueOf(root, key, u"Count").type, platform::kRegDword);
  // The number is written with its high digits first but stored with its low byte first: 0000012c
  // becomes 2c 01 00 00.
  EXPECT_EQ(ValueOf(root, key, u"Count").data, Bytes({0x2c, 0x01, 0, 0}));
  EXPECT_EQ(ValueOf(root, key, u"Blob").type, platform::kRegBinary);
  // The backslash after the comma carries the list on to the next line, whose indent is skipped,
  // so 00,ff and 10 make one value of three bytes.
  EXPECT_EQ(ValueOf(root, key, u"Blob").data, Bytes({0x00, 0xff, 0x10}));
  EXPECT_EQ(ValueOf(root, key, u"Expand").type, platform::kRegExpandSz);
  EXPECT_EQ(ValueOf(root, key, u"Expand").data, Bytes({0x25, 0, 0x54, 0, 0, 0}));
  EXPECT_EQ(ValueOf(root, key, u"Empty").type, 0u);
  // A list without bytes is valid: the value must exist, with type 0 and no data.
  EXPECT_TRUE(ValueOf(root, key, u"Empty").data.empty());
}

TEST(RegFileRead, Regedit4InTheAnsiCodePage) {
  // The Multi list is five 8-bit characters, a NUL b NUL NUL. Each widens to two bytes, so ten
  // bytes are expected.
  const std::string text =
      "REGEDIT4\n"
      "\n"
      "[HKEY_CURRENT_USER\\Software\\Caf\xE9]\n"
      "\"Name\"=\"\x80 \xE9\"\n"
      "\"Multi\"=hex(7):61,00,62,00,00\n";
  platform::RegKey root;
  platform::ReadRegFile(text, "user.reg", "HKEY_CURRENT_USER", root);

  EXPECT_EQ(ValueOf(root, "SOFTWARE\\CAF\xC9", u"name").data,
            platform::StringData(u"\u20AC \u00E9"));
  // Text bytes of version 4 files are ANSI and become UTF-16.
  EXPECT_EQ(ValueOf(root, "Software\\Caf\xE9", u"Multi").data,
            Bytes({'a', 0, 0, 0, 'b', 0, 0, 0, 0, 0}));
}

TEST(RegFileRead, DeletionsOfKeysAndValues) {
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
      "[-HKEY_CURRENT_USER\\Missing\\Key]\r\n"
      "[HKEY_CURRENT_USER\\Top]\r\n"
      "[-HKEY_CURRENT_USER\\Top]\r\n";
  platform::RegKey root;
  // The second header, a\b, reopens A\B in spite of its case, so "drop" goes from the key that
  // holds "Keep". The value below the deleted C is skipped without an error, as no key is open to
  // take it, and deleting a key that does not exist does nothing.
  platform::ReadRegFile(text, "user.reg", "HKEY_CURRENT_USER", root);
  EXPECT_EQ(FindKey(root, "Top"), nullptr) << "a key right below the root is deleted too";

  const platform::RegKey* a = FindKey(root, "A");
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->Subkeys().size(), 1u);
  EXPECT_EQ(a->Subkeys().front().Name(), u"B");
  ASSERT_EQ(a->Subkeys().front().Values().size(), 1u);
  EXPECT_EQ(a->Subkeys().front().Values().front().name, u"Keep");
}

TEST(RegFileRead, MalformedInputNamesFileAndLine) {
  struct Case {
    // A std::string, not a char pointer, so that the cases with the s suffix can carry a NUL
    // inside the text.
    std::string text;
    int line;
    // A part of the message that tells this error from the others, so the rest of the wording may
    // change.
    const char* says;
  };
  const Case cases[] = {
      {"", 1, "empty file"},
      {"\nREGEDIT4\n", 1, "not a registry file"},
      {"REGEDIT4 \n", 1, "nothing after it"},
      {"REGEDIT\nHKEY_CLASSES_ROOT\\.txt = Text\n", 1, "Windows 3.1"},
      {Utf16File(u"REGEDIT4\r\n") + "A", 1, "half a character"},
      {"REGEDIT4\n\"Orphan\"=\"x\"\n", 2, "value outside a key"},
      {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\SOFTWARE]\n", 2, "key outside HKEY_CURRENT_USER"},
      {"REGEDIT4\n[ HKEY_CURRENT_USER\\A]\n", 2, "key outside HKEY_CURRENT_USER"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A\n", 2, "closing ']'"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"V\"=\"unterminated\n", 3, "without closing quote"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"V\"=\"a\\tb\"\n", 3, "unknown escape"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"V\"=\"a\" trailing\n", 3, "after the closing quote"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"V\"=\"a\" #comment\n", 3, "after the closing quote"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"V\"=dword:123456789\n", 3, "1 to 8 hexadecimal digits"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"V\"=dword:xyz\n", 3, "1 to 8 hexadecimal digits"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\n\"V\"=hex:00,0g\n", 4, "malformed hex byte list"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"V\"=hex:00,123\n", 3, "one or two hexadecimal digits"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"V\"=hex:11 ,22\n", 3, "expected ','"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"V\"=hex(zz):00\n", 3, "malformed hex(N) type"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"V\"=string\n", 3, "unrecognised value data"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"V\" \"x\"\n", 3, "expected '='"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\nV=x\n", 3, "unrecognised line"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"V\"=\"a\"\n\0\"W\"=\"b\"\n"s, 4, "NUL character"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"V\"=hex:11,\\\n22\0,33\n"s, 4, "NUL character"},
      // A continued list breaks only after a comma; the line at fault is named.
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"V\"=hex:11,2\\\n2,33\n", 3, "expected ','"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"V\"=hex:11,\\\n 22,\\\n 3g\n", 5, "expected ','"},
      // A blank line does not end a continued list: the next line must go on with it.
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"A\"=hex:11,22,\\\n\n\"B\"=\"x\"\n", 5,
       "value begun on line 3"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"A\"=hex:11,\\\n# not a comment here\n22\n", 4,
       "value begun on line 3"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"A\"=hex:11,\\ text\n22\n", 3, "after the continuing"},
  };
  for (const Case& c : cases) {
    platform::RegKey root;
    try {
      platform::ReadRegFile(c.text, "dir/user.reg", "HKEY_CURRENT_USER", root);
      // Reached only if the reader threw nothing. Without it, malformed text that was accepted
      // would pass unnoticed.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const platform::RegFileError& error) {
      EXPECT_EQ(static_cast<int>(error.Line()), c.line) << c.text;
      const std::string what = error.what();
      // The message must open with the name just as it was passed, directory included, then the
      // line, as in "dir/user.reg:3: ".
      EXPECT_TRUE(what.starts_with("dir/user.reg:" + std::to_string(c.line) + ": ")) << what;
      EXPECT_NE(what.find(c.says), std::string::npos) << what;
    }
  }
}

// The forms regedit accepts besides those it writes, each read as regedit
// reads it: the value V of key A.
TEST(RegFileRead, AcceptsWhatRegeditAccepts) {
  struct Case {
    const char* label;
    std::string body;  // after the header line
    std::uint32_t type;
    std::vector<std::uint8_t> data;
    // This flag is tested before utf8 when the bytes are built, so a case should set one of the
    // two at most.
    bool utf16 = false;
    bool utf8 = false;  // UTF-8 with its byte-order mark
  };
  // Quoted text gains a terminator when read, so this is 78 00 00 00, the data expected wherever a
  // case sets "x".
  const std::vector<std::uint8_t> x = platform::StringData(u"x");
  const Case cases[] = {
      {"comment after a string", "[HKEY_CURRENT_USER\\A]\n\"V\"=\"x\" ; note\n", 1, x},
      {"comment right after a string", "[HKEY_CURRENT_USER\\A]\n\"V\"=\"x\";note\n", 1, x},
      {"blanks around '=' and after dword:", "[HKEY_CURRENT_USER\\A]\n\"V\" =\tdword:\t1f ;c\n", 4,
       Bytes({0x1f, 0, 0, 0})},
      {"blanks after hex: and a comma", "[HKEY_CURRENT_USER\\A]\n\"V\"= hex: 11, 22 ;c\n", 3,
       Bytes({0x11, 0x22})},
      {"one-digit bytes and a closing comma", "[HKEY_CURRENT_USER\\A]\n\"V\"=hex:1,2,\n", 3,
       Bytes({1, 2})},
      {"comment and blank lines inside a continued list",
       "[HKEY_CURRENT_USER\\A]\n\"V\"=hex:11,\\\n; note\n\n  22,\\;note\n  33,\\ ; note\n 44\n", 3,
       Bytes({0x11, 0x22, 0x33, 0x44})},
      {"list begun on the next line", "[HKEY_CURRENT_USER\\A]\n\"V\"=hex:\\\n  11\n", 3,
       Bytes({0x11})},
      {"continued list at the end of the file", "[HKEY_CURRENT_USER\\A]\n\"V\"=hex:11,\\", 3,
       Bytes({0x11})},
      {"'#' and ';' comment lines",
       "# note\n[HKEY_CURRENT_USER\\A]\n; note\n  # note\n\"V\"=\"x\"\n", 1, x},
      {"doubled backslashes in a key name", "[HKEY_CURRENT_USER\\\\A\\\\]\n\"V\"=\"x\"\n", 1, x},
      {"short root name, comment after the key", "[hkcu\\A] ; note\n\"V\"=\"x\"\n", 1, x},
      {"text after the key's ']'", "[HKEY_CURRENT_USER\\A]text\n\"V\"=\"x\"\n", 1, x},
      {"a root cannot be deleted",
       "[HKEY_CURRENT_USER\\A]\n\"V\"=\"x\"\n[-HKEY_CURRENT_USER]\n\"V\"=\"y\"\n", 1, x},
      {"blank inside hex( N)", "[HKEY_CURRENT_USER\\A]\n\"V\"=hex( 3):11\n", 3, Bytes({0x11})},
      // The bytes of text types are 8-bit in an 8-bit file, UTF-16 in a UTF-16
      // file, whatever the header; either way they are kept as written.
      {"8-bit text bytes in an 8-bit file", "[HKEY_CURRENT_USER\\A]\n\"V\"=hex(2):41,e9\n", 2,
       Bytes({0x41, 0, 0xe9, 0})},
      {"UTF-16 text bytes in a UTF-16 file", "[HKEY_CURRENT_USER\\A]\n\"V\"=hex(2):41,00\n", 2,
       Bytes({0x41, 0}), true},
      // In a UTF-8 file they follow the header: 8-bit under REGEDIT4.
      {"8-bit text bytes in a REGEDIT4 file in UTF-8",
       "[HKEY_CURRENT_USER\\A]\n\"V\"=hex(2):41,e9\n", 2, Bytes({0x41, 0, 0xe9, 0}), false, true},
  };
  for (const Case& c : cases) {
    // All cases share the checks below, so without the label a failure would not tell which one it
    // came from.
    SCOPED_TRACE(c.label);
    // The header is the same in each case. A difference in how hex(2) bytes are taken therefore
    // comes from the file's encoding: 41,e9 widens to four bytes in an 8-bit file, while 41,00
    // stays two bytes in a UTF-16 one.
    const std::string text = "REGEDIT4\n" + c.body;
    platform::RegKey root;
    // The UTF-8 branch only puts the byte-order mark in front, which is enough because its case is
    // plain ASCII. Other characters in such a case would have to be written as UTF-8.
    const std::string bytes = c.utf16  ? Utf16File(platform::AnsiToUtf16(text))
                              : c.utf8 ? "\xEF\xBB\xBF" + text
                                       : text;
    // Stops the whole test, not just this case, since the checks below need a tree that was read
    // to the end.
    ASSERT_NO_THROW(platform::ReadRegFile(bytes, "user.reg", "HKEY_CURRENT_USER", root));
    const platform::RegKey* key = FindKey(root, "A");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->Name(), u"A");
    ASSERT_NE(key->FindValue(u"V"), nullptr);
    EXPECT_EQ(key->FindValue(u"V")->type, c.type);
    // In the case that tries to delete the root, this also shows that the "y" below that header
    // was dropped and the earlier "x" kept.
    EXPECT_EQ(key->FindValue(u"V")->data, c.data);
  }
}

TEST(RegFileWrite, WritesVersion5InUtf16WithCrLf) {
  platform::RegKey root;
  platform::RegKey& key = MakeKey(root, "SOFTWARE\\Quorrel");
  key.SetValue(u"Path", 1, platform::StringData(u"C:\\Temp\\ \"q\" \u20AC"));
  key.SetValue(u"", 1, platform::StringData(u"default"));
  key.SetValue(u"Count", 4, Bytes({0x2c, 0x01, 0, 0}));
  key.SetValue(u"Mask", 4, Bytes({0xef, 0xcd, 0xab, 0x89}));  // every byte in its own place
  // Long byte lists wrap as regedit writes them: after the comma that takes a
  // line past 76 characters, so 25 bytes on each continued line.
  key.SetValue(u"ShellState", 3,
               Bytes({0x24, 0x00, 0x00, 0x00, 0x33, 0xa8, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
                      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
                      0x13, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x72, 0x00, 0x00, 0x00,
                      0x00, 0x25, 0x4a, 0x6f, 0x94, 0xb9, 0xde, 0x03, 0x28, 0x4d, 0x72, 0x97}));
  MakeKey(root, "SOFTWARE\\Empty");

  const std::string bytes = platform::WriteRegFile(root, "HKEY_CURRENT_USER");
  // Keys come in the order they were made, a parent before its subkeys, and SOFTWARE has a header
  // though it holds no values. The wrap can be counted: "ShellState"=hex: takes 17 characters and
  // each byte with its comma 3, so 19 bytes reach 74 and the 20th reaches 77, past 76. A continued
  // line starts with 2 blanks, so 25 bytes reach 77. That leaves 48 - 20 - 25 = 3 bytes for the
  // last line.
  const std::u16string expected =
      u"Windows Registry Editor Version 5.00\r\n"
      u"\r\n"
      u"[HKEY_CURRENT_USER\\SOFTWARE]\r\n"
      u"\r\n"
      u"[HKEY_CURRENT_USER\\SOFTWARE\\Quorrel]\r\n"
      u"\"Path\"=\"C:\\\\Temp\\\\ \\\"q\\\" \u20AC\"\r\n"
      u"@=\"default\"\r\n"
      u"\"Count\"=dword:0000012c\r\n"
      u"\"Mask\"=dword:89abcdef\r\n"
      u"\"ShellState\"=hex:24,00,00,00,33,a8,01,00,00,00,00,00,00,00,00,00,00,00,00,00,\\\r\n"
      u"  01,00,00,00,13,00,00,00,00,00,00,00,72,00,00,00,00,25,4a,6f,94,b9,de,03,28,\\\r\n"
      u"  4d,72,97\r\n"
      u"\r\n"
      u"[HKEY_CURRENT_USER\\SOFTWARE\\Empty]\r\n"
      u"\r\n";
  EXPECT_EQ(bytes, Utf16File(expected));
}

TEST(RegFileWrite, RoundTripKeepsEveryValueExactly) {
  platform::RegKey original;
  platform::RegKey& key = MakeKey(original, "Software\\Caf\xE9\\Types");
  key.SetValue(u"Text", 1, platform::StringData(u"plain"));
  // Has no terminator. A quoted string gains one when read, so this value would come back two
  // bytes longer if it were written in quotes.
  key.SetValue(u"NoNul", 1, Bytes({'a', 0, 'b', 0, 'c', 0}));
  // Has a NUL in the middle, and the reader refuses NUL characters in a file's text.
  key.SetValue(u"Embedded", 1, Bytes({'a', 0, 0, 0, 'b', 0, 0, 0}));
  // The line break is part of the data. Written as it is between quotes, it would end the line
  // before the closing quote.
  key.SetValue(u"Lines", 1, platform::StringData(u"one\r\ntwo"));
  // A single byte is only half a UTF-16 unit, so no text can stand for it.
  key.SetValue(u"Odd", 1, Bytes({'a'}));
  key.SetValue(u"OddEndingInNuls", 1, Bytes({'a', 0, 'b', 0, 0}));
  key.SetValue(u"Expand", 2, platform::StringData(u"%TEMP%"));
  key.SetValue(u"Multi", 7, Bytes({'a', 0, 0, 0, 0, 0}));
  // Typed as a number but two bytes long. The dword: form reads back as four bytes, so it would
  // change the length.
  key.SetValue(u"ShortDword", 4, Bytes({1, 2}));
  key.SetValue(u"Qword", 11, Bytes({1, 2, 3, 4, 5, 6, 7, 8}));
  std::vector<std::uint8_t> big(200);
  // The cast keeps the low byte, so the pattern wraps: i = 36 gives 252 and i = 37 gives 259 - 256
  // = 3. The steps make a lost or swapped byte show.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 7);
  key.SetValue(u"Big", 3, big);
  key.SetValue(u"Empty", 3, {});
  // Both the quote and the backslash in the name need escaping, or the name would end early or
  // swallow its closing quote. The data is an empty text, which is still a terminator of two
  // bytes.
  key.SetValue(u"Na\"me\\", 1, platform::StringData(u""));
  PutString(original, "AtRoot", "root value");

  const std::string bytes = platform::WriteRegFile(original, "HKEY_CURRENT_USER");
  platform::RegKey copy;
  platform::ReadRegFile(bytes, "round.reg", "HKEY_CURRENT_USER", copy);
  // Equal bytes after a second write show that order and spelling held. Something dropped by the
  // first write would be missing from both, so the values are also compared with the original
  // below.
  EXPECT_EQ(platform::WriteRegFile(copy, "HKEY_CURRENT_USER"), bytes);

  const platform::RegKey* types = FindKey(copy, "Software\\Caf\xE9\\Types");
  ASSERT_NE(types, nullptr);
  // Must stop the test on a mismatch: the loop advances the second iterator without checking for
  // its end.
  ASSERT_EQ(types->Values().size(), key.Values().size());
  for (auto read = types->Values().begin(); const platform::RegValue& written : key.Values()) {
    EXPECT_EQ(read->name, written.name);
    EXPECT_EQ(read->type, written.type);
    EXPECT_EQ(read->data, written.data);
    ++read;
  }
  // This value sits on the root itself, so the file needs a header with the bare root name and the
  // reader must accept it.
  EXPECT_EQ(copy.FindValue(u"AtRoot")->data, platform::StringData(u"root value"));
}

}  // namespace
