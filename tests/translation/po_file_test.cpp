// The PO reader and writer: what gettext's tools write reads back, what we
// write gettext reads back, and malformed files are refused with their line.
#include "corvmsg_translation/po_file.h"

#include <gtest/gtest.h>

#include "translation_fixture.h"

namespace {

using corvmsg_translation::FormatPo;
using corvmsg_translation::ParsePo;
using corvmsg_translation::PoEntry;
using corvmsg_translation::PoError;
using namespace translation_test;

// Three entries that between them use every kind of field the writer handles. The first leaves
// context unset and msgid empty, which is what makes it the header. The last puts a line feed, a
// carriage return, a tab, quotes, a backslash and non-ASCII letters into its texts.
std::vector<PoEntry> SampleEntries() {
  PoEntry header;
  header.flags = {"fuzzy"};
  header.msgstr = "Language: de\nContent-Type: text/plain; charset=UTF-8\n";
  PoEntry plain;
  plain.extractedComments = {"status and progress messages (4096-6177)",
                             "placeholder 1: %Fs takes a text"};
  // With this flag msgfmt --check compares the directives of the two texts, so msgid and msgstr
  // carry %Fs and %d in the same order.
  plain.flags = {"c-format"};
  plain.context = "4096";
  plain.msgid = "Scanning residue %Fs %d...";
  plain.msgstr = "Rest %Fs %d wird untersucht...";
  PoEntry broken;
  broken.translatorComments = {"checked by Anna"};
  broken.context = "18194";
  // msgid ends in a line feed, and so must msgstr: msgfmt --check rejects a pair where only one of
  // them does.
  broken.msgid = "No hook\n\r was \"passed\"\\ \tas a flag\n";
  broken.msgstr = "Kein Hook\n\r übergeben „so“\n";
  return {header, plain, broken};
}

void ExpectSameEntries(const std::vector<PoEntry>& want, const std::vector<PoEntry>& got) {
  // A fatal check, because the loop indexes both vectors by the wanted size. It leaves only this
  // helper; the calling test goes on.
  ASSERT_EQ(want.size(), got.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE("entry " + std::to_string(i));
    EXPECT_EQ(want[i].context, got[i].context);
    EXPECT_EQ(want[i].msgid, got[i].msgid);
    EXPECT_EQ(want[i].msgstr, got[i].msgstr);
    EXPECT_EQ(want[i].flags, got[i].flags);
    EXPECT_EQ(want[i].extractedComments, got[i].extractedComments);
  }
}

TEST(PoFile, WhatWeWriteReadsBackUnchanged) {
  const auto entries = SampleEntries();
  const std::string text = FormatPo(entries);
  ExpectSameEntries(entries, ParsePo(text, "sample.po").entries);
  // A text with a line feed inside is split after it, as gettext does.
  EXPECT_NE(text.find("msgid \"\"\n\"No hook\\n\"\n\"\\r was"), std::string::npos) << text;
}

// A suite of its own because GoogleTest does not let TEST and TEST_F share a suite name.
class PoFileWithGettext : public ScratchFolder {};

TEST_F(PoFileWithGettext, GettextReadsWhatWeWriteAndWeReadWhatItRewrites) {
  const auto entries = SampleEntries();
  WriteFile(Path("ours.po"), FormatPo(entries));
  // The compiled catalogue is thrown away; only the exit status and the messages count.
  const Output check = RunShell("msgfmt --check -o /dev/null " + Path("ours.po"));
  EXPECT_EQ(0, check.status) << check.out;
  // msgcat rewraps long lines and rewrites the file in its own layout.
  const Output cat = RunShell("msgcat --width=30 -o " + Path("gettext.po") + " " + Path("ours.po"));
  ASSERT_EQ(0, cat.status) << cat.out;
  // At a width of 30 the longer texts come back as several adjacent strings, which the reader has
  // to join without adding or losing a character.
  ExpectSameEntries(entries, ParsePo(ReadFile(Path("gettext.po")), "gettext.po").entries);
}

// Carriage returns left at the end of a comment line ("#\r\r\n") are line
// ends, not text: the comment reads as the writer can write it back, so a
// file read and written reads back to the same entries.
TEST(PoFile, ACommentEndingInCarriageReturnsReadsBackAsWritten) {
  for (const char* comment : {"#\r\r\n", "# checked\r\r\n", "#. extracted\r\r\r\n",
                              "#: corvmsg.dll:8192\r\r\n", "#, fuzzy\r\r\n", "#,\r\r\n"}) {
    SCOPED_TRACE(comment);
    const auto file = ParsePo(std::string(comment) + "msgid \"a\"\nmsgstr \"b\"\n", "c.po");
    ASSERT_EQ(1u, file.entries.size());
    const PoEntry& entry = file.entries[0];
    for (const auto* list :
         {&entry.translatorComments, &entry.extractedComments, &entry.references, &entry.flags})
      for (const std::string& text : *list) EXPECT_EQ(std::string::npos, text.find('\r'));
    const auto reread = ParsePo(FormatPo(file.entries), "c.po");
    ExpectSameEntries(file.entries, reread.entries);
    EXPECT_EQ(entry.translatorComments, reread.entries.at(0).translatorComments);
    EXPECT_EQ(entry.references, reread.entries.at(0).references);
  }
  // A carriage return inside a comment is the comment's own.
  EXPECT_EQ(std::vector<std::string>{"a\rb"},
            ParsePo("# a\rb\r\nmsgid \"a\"\nmsgstr \"b\"\n", "c.po").entries[0].translatorComments);
}

// msginit writes Language-Team before Language: a field is found by its whole
// name, not by a prefix.
TEST(PoFile, ReadsTheFormsGettextToolsWrite) {
  // The byte order mark and the CRLF endings of the first five lines must not reach any text; the
  // lines after them end in LF alone. The "#|" lines hold the previous msgid and the "#~" lines an
  // obsolete entry, so two entries remain.
  const std::string text =
      "\xEF\xBB\xBF# translator comment\r\n"
      "msgid \"\"\r\n"
      "msgstr \"Language-Team: Polish <pl@li.org>\\n\"\r\n"
      "\"Language: pl\\n\"\r\n"
      "\r\n"
      "#, fuzzy, c-format\n"
      "#| msgctxt \"4096\"\n"
      "#| msgid \"Scanning %s...\"\n"
      "msgctxt \"4096\"\n"
      "msgid \"\"\n"
      "\"Scanning \"\n"
      "\"residue\"\n"
      "msgstr \"\\101\\x42\\a\"\n"
      "\n"
      "#~ msgctxt \"1\"\n"
      "#~ msgid \"old\"\n"
      "#~ msgstr \"alt\"\n";
  const auto file = ParsePo(text, "x.po");
  ASSERT_EQ(2u, file.entries.size());
  EXPECT_EQ("pl", file.HeaderField("Language"));
  EXPECT_EQ(std::vector<std::string>{"translator comment"}, file.entries[0].translatorComments);
  const PoEntry& entry = file.entries[1];
  EXPECT_TRUE(entry.HasFlag("fuzzy"));
  EXPECT_TRUE(entry.HasFlag("c-format"));
  EXPECT_EQ("Scanning residue", entry.msgid);
  // Octal 101 is 65, "A", and hexadecimal 42 is "B".
  EXPECT_EQ("AB\a", entry.msgstr);
  EXPECT_EQ(10u, entry.line);
  EXPECT_EQ(3u, file.obsoleteLines);
}

TEST(PoFile, RefusesMalformedFilesNamingTheLine) {
  const struct {
    const char* content;
    const char* where;
    const char* what;
  } cases[] = {
      {"msgid \"a\"\nmsgid_plural \"as\"\nmsgstr[0] \"b\"\n", "p.po:2:", "plural forms"},
      {"msgstr \"b\"\n", "p.po:1:", "msgstr without a msgid"},
      // A merge gone wrong: two translations of one msgid are not glued together.
      {"\nmsgid \"a\"\nmsgstr \"b\"\nmsgstr \"c\"\n",
       "p.po:4:", "a second msgstr for the msgid of line 2"},
      {"msgid \"a\"\n\nmsgstr \"b\"\n", "p.po:2:", "has no msgstr"},
      {"msgid \"a\"\nmsgstr \"b\"\nmsgtxt \"c\"\n", "p.po:3:", "unknown keyword 'msgtxt'"},
      {"msgid \"a\\q\"\nmsgstr \"\"\n", "p.po:1:", "unknown escape \\q"},
      {"msgid \"a\nmsgstr \"\"\n", "p.po:1:", "malformed string"},
      {"msgid \"a\"b\"\nmsgstr \"\"\n", "p.po:1:", "unescaped double quote"},
      {"msgid \"a\"\nmsgstr \"b\"\n\"c\" \n\n\"d\"\n", "p.po:5:", "a string outside"},
      {"msgctxt \"1\"\nmsgctxt \"2\"\nmsgid \"a\"\nmsgstr \"\"\n",
       "p.po:2:", "msgctxt out of place"},
      {"msgid\nmsgstr \"\"\n", "p.po:1:", "expected a quoted string after msgid"},
      {"msgid \"a\"\nmsgstr ", "p.po:2:", "expected a quoted string after msgstr"},
      {"msgid \"a\"\nmsgstr \t ", "p.po:2:", "expected a quoted string after msgstr"},
      {"msgid \"a\\", "p.po:1:", "malformed string"},
      {"msgid \"a\\\"\nmsgstr \"\"\n", "p.po:1:", "lone backslash"},
      {"msgid \"a\\x\"\nmsgstr \"\"\n", "p.po:1:", "\\x without hexadecimal digits"},
      // A byte-order mark begins the file only.
      {"msgid \"a\"\nmsgstr \"b\"\n\xEF\xBB\xBFmsgid \"c\"\nmsgstr \"\"\n",
       "p.po:3:", "unknown keyword"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    try {
      ParsePo(c.content, "p.po");
      ADD_FAILURE() << "accepted";
    } catch (const PoError& e) {
      const std::string message = e.what();
      EXPECT_TRUE(message.starts_with(c.where)) << message;
      EXPECT_NE(message.find(c.what), std::string::npos) << message;
    }
  }
}

// Every escape a PO string may hold, as gettext reads it.
TEST(PoFile, ReadsEscapes) {
  // The meaning is a std::string, built with an explicit length where it holds a NUL that would
  // otherwise end it. In that case \1234 is octal 123, "S", followed by a plain "4"; in the last,
  // 8 is no octal digit, so \78 is a bell and "8".
  const struct {
    const char* written;
    std::string meaning;
  } cases[] = {
      {"\\n\\t\\r\\a\\b\\f\\v", "\n\t\r\a\b\f\v"},
      {"\\\\ \\\"", "\\ \""},
      {"\\x41\\x4a\\x4A\\xe9\\xBf", "AJJ\xE9\xBF"},
      {"\\x0fff", "\xFF"},  // as many digits as follow; the low byte counts
      {"\\x4g", "\x04g"},
      {"\\101\\0\\1234", std::string("A\0S4", 4)},  // at most three octal digits
      {"\\7\\78", "\a\a8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    const auto file = ParsePo("msgid \"a\"\nmsgstr \"" + std::string(c.written) + "\"\n", "e.po");
    EXPECT_EQ(c.meaning, file.entries.at(0).msgstr);
  }
}

// The writer's layout is gettext's without line wrapping: msgcat --no-wrap,
// which rewrites a file in its own layout, leaves what we write unchanged,
// whatever line feeds a text holds.
TEST_F(PoFileWithGettext, MsgcatKeepsOurLayout) {
  std::vector<PoEntry> entries;
  for (
      const char* text :
      {"one line", "ends with a line feed\n", "\nbegins with one", "two\nlines",
       "two\nlines and an end\n", "\n", "a\n\nb", "tab\tand CR\r and \\ \" quote",
       "a text longer than a line of eighty columns, which gettext would wrap at a blank unless told not to"}) {
    PoEntry entry;
    // Taken before the push, so the contexts run from "1" to "9".
    entry.context = std::to_string(entries.size() + 1);
    entry.msgid = text;
    // The same text on both sides puts each line feed pattern through both keywords and keeps the
    // two alike at their start and end.
    entry.msgstr = text;
    entries.push_back(entry);
  }
  const std::string ours = FormatPo(entries);
  WriteFile(Path("ours.po"), ours);
  const Output cat = RunShell("msgcat --no-wrap -o " + Path("gettext.po") + " " + Path("ours.po"));
  ASSERT_EQ(0, cat.status) << cat.out;
  // Compares the whole file byte for byte, so a difference in layout alone fails here, where
  // ExpectSameEntries would let it pass.
  EXPECT_EQ(ours, ReadFile(Path("gettext.po")));
}

// The header is the entry with an empty msgid and no context: an entry with a
// context and an empty msgid is an ordinary entry, whatever its msgstr says.
TEST(PoFile, AnEmptyMsgidWithAContextIsNoHeader) {
  const auto file = ParsePo(
      "msgctxt \"4096\"\nmsgid \"\"\nmsgstr \"Language: fr\\n\"\n\n"
      "msgid \"\"\nmsgstr \"Language: de\\n\"\n",
      "h.po");
  ASSERT_EQ(2u, file.entries.size());
  EXPECT_EQ(&file.entries[1], file.Header());
  EXPECT_EQ("de", file.HeaderField("Language"));
}

// Blanks before a keyword or a comment are no part of it, as msgfmt reads them.
TEST(PoFile, ReadsIndentedLines) {
  const auto file = ParsePo("  #, fuzzy\n\tmsgctxt \"1\"\n  msgid \"a\"\n\tmsgstr \"b\"\n", "i.po");
  ASSERT_EQ(1u, file.entries.size());
  EXPECT_TRUE(file.entries[0].HasFlag("fuzzy"));
  EXPECT_EQ("1", file.entries[0].context);
  EXPECT_EQ("a", file.entries[0].msgid);
  EXPECT_EQ("b", file.entries[0].msgstr);
}

}  // namespace
