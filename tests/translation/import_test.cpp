// Importing translations: what keeps the English text, what is refused and
// how the refusal reads, and files that are not fit to build from.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "corvmsg_translation/code_pages.h"
#include "corvmsg_translation/po_file.h"
#include "corvmsg_translation/substitutes.h"
#include "corvmsg_translation/template_export.h"
#include "corvmsg_translation/translation_import.h"
#include "corvmsg_translation/word_count.h"
#include "translation_fixture.h"

namespace {

using namespace translation_test;

std::string Entry(uint16_t number, const std::string& msgstr, const std::string& flags = "") {
  std::string msgid = English().Utf8(number);
  std::string escaped;
  for (char c : msgid)
    escaped += c == '\n' ? std::string("\\n") : c == '\t' ? std::string("\\t") : std::string(1, c);
  return (flags.empty() ? "" : "#, " + flags + "\n") + "msgctxt \"" + std::to_string(number) +
         "\"\nmsgid \"" + escaped + "\"\nmsgstr \"" + msgstr + "\"\n\n";
}

corvmsg_translation::ImportResult Import(const std::string& po, const char* language = "de") {
  return corvmsg_translation::ImportTranslation(English(),
                                                corvmsg_translation::ParsePo(po, "de.po"), "de.po",
                                                *corvmsg_translation::FindLanguage(language));
}

TEST(Import, TakesSafeTranslationsAndKeepsEnglishForEverythingElse) {
  const std::string po =
      GermanPo(Entry(8192, "Warnung") + Entry(8208, "Fehler", "fuzzy") + Entry(8224, "") +
               "msgctxt \"8358\"\nmsgid \"Open a file\"\nmsgstr \"Datei öffnen\"\n\n" +
               Entry(20736, "menü-abbrechen") + "msgctxt \"65535\"\nmsgid \"x\"\nmsgstr \"y\"\n");
  const auto result = Import(po);
  EXPECT_EQ(u"Warnung", result.texts.at(8192));
  EXPECT_EQ(English().Text(8208), result.texts.at(8208)) << "fuzzy";
  EXPECT_EQ(English().Text(8224), result.texts.at(8224)) << "untranslated";
  EXPECT_EQ(English().Text(8358), result.texts.at(8358)) << "English changed since";
  EXPECT_EQ(English().Text(20736), result.texts.at(20736)) << "command name";
  EXPECT_EQ(0u, result.texts.count(65535));
  EXPECT_EQ(1u, result.translated);
  EXPECT_TRUE(result.refusals.empty());
  // Every English number gets a text, and no other number.
  size_t englishTexts = 0;
  for (uint32_t n = 0; n <= 0xFFFF; ++n)
    englishTexts += English().View(static_cast<uint16_t>(n)).empty() ? 0 : 1;
  EXPECT_EQ(englishTexts, result.texts.size());

  // Every text kept English has a note with its number and why.
  std::map<uint16_t, std::string> notes;
  for (const auto& note : result.notes)
    notes[note.number] += std::to_string(note.line) + ": " + note.message;
  const std::pair<uint16_t, const char*> expected[] = {
      {8208, "12: number 8208 keeps its English text: marked fuzzy: review the translation"},
      {8224, "16: number 8224 keeps its English text: no translation"},
      {8358, "20: number 8358 keeps its English text: its English text has changed"},
      {20736, "24: number 20736 keeps its English text: not for translation: command names"},
      // The highest number is a string number like any other, without a text.
      {65535, "28: number 65535 keeps its English text: the English table has no text"},
      {1024, "0: number 1024 keeps its English text: the file has no entry for it"},
  };
  for (const auto& [number, note] : expected)
    EXPECT_TRUE(notes[number].starts_with(note)) << notes[number];
  const std::map<corvmsg_translation::Kept, size_t> kept = {
      {corvmsg_translation::Kept::kFuzzy, 1},
      {corvmsg_translation::Kept::kUntranslated,
       result.kept.at(corvmsg_translation::Kept::kUntranslated)},
      {corvmsg_translation::Kept::kStale, 1},
      {corvmsg_translation::Kept::kProtected, 1},
      {corvmsg_translation::Kept::kUnknown, 1}};
  EXPECT_EQ(kept, result.kept);
  EXPECT_EQ(result.notes.size(), 4 + result.kept.at(corvmsg_translation::Kept::kUntranslated));
  // The untranslated are the translatable texts that are neither translated
  // nor kept English for another reason.
  size_t translatable = 0;
  for (uint32_t n = 0; n <= 0xFFFF; ++n)
    translatable += corvmsg_translation::Translatable(static_cast<uint16_t>(n),
                                                      English().View(static_cast<uint16_t>(n)));
  EXPECT_EQ(translatable - 3, result.kept.at(corvmsg_translation::Kept::kUntranslated));
}

// A fuzzy translation is not taken, and its note says what the checks would
// refuse in it, so a reviewer fixes it before removing the mark.
TEST(Import, AFuzzyEntrysNoteSaysWhatWouldBeRefused) {
  const auto result = Import(GermanPo(Entry(4096, "Rest %s wird untersucht...", "fuzzy")));
  EXPECT_TRUE(result.refusals.empty());
  EXPECT_EQ(English().Text(4096), result.texts.at(4096));
  const auto note = std::find_if(result.notes.begin(), result.notes.end(),
                                 [](const auto& n) { return n.number == 4096; });
  ASSERT_NE(result.notes.end(), note);
  EXPECT_NE(std::string::npos,
            note->message.find("marked fuzzy: review the translation and remove the "
                               "mark; as it stands it would be refused: placeholders:"))
      << note->message;
}

TEST(Import, ARefusalNamesTheLineTheNumberAndBothTexts) {
  const auto result =
      Import(GermanPo(Entry(8192, "Warnung") + Entry(4096, "Rest %s %d wird untersucht...")));
  ASSERT_EQ(1u, result.refusals.size());
  const std::string message = corvmsg_translation::DescribeRefusal(result.refusals[0], "de.po");
  EXPECT_NE(std::string::npos,
            message.find("de.po:11: number 4096: placeholders: the application passes %Fs %d"))
      << message;
  EXPECT_NE(std::string::npos,
            message.find("English:     " + corvmsg_translation::Quoted(English().Text(4096))))
      << message;
  EXPECT_NE(std::string::npos, message.find("translation: \"Rest %s %d wird untersucht...\""))
      << message;
}

// A text that stays English must still fit the language's code page: the
// English table's "Å" does not fit code page 1250, so Polish must translate
// those texts.
TEST(Import, EnglishTextsOutsideTheLanguagesCodePageMustBeTranslated) {
  const auto result = Import("msgid \"\"\nmsgstr \"Language: pl\\n\"\n", "pl");
  std::vector<uint16_t> expected;
  for (uint32_t n = 0; n <= 0xFFFF; ++n) {
    const uint16_t number = static_cast<uint16_t>(n);
    if (corvmsg_translation::Translatable(number, English().View(number)) &&
        !corvmsg_translation::CharactersOutside(English().View(number), 1250).empty())
      expected.push_back(number);
  }
  ASSERT_FALSE(expected.empty());
  std::vector<uint16_t> refused;
  for (const auto& refusal : result.refusals) {
    refused.push_back(refusal.number);
    ASSERT_EQ("code-page", refusal.findings.at(0).rule);
    EXPECT_NE(std::string::npos, refusal.findings[0].message.find("U+00C5"))
        << refusal.findings[0].message;
  }
  EXPECT_EQ(expected, refused);
  // strtable language lists the same texts for the translator to start with,
  // after the language's own row.
  const Output listed = Strtable("language pl " CORVMSG_DLL);
  EXPECT_TRUE(listed.out.starts_with("pl\tpl-PL\t0x0415\t1250\tPolish\n")) << listed.out;
  std::vector<uint16_t> mustTranslate;
  for (size_t at = listed.out.find("must-translate\t"); at != std::string::npos;
       at = listed.out.find("must-translate\t", at + 1))
    mustTranslate.push_back(static_cast<uint16_t>(std::stoul(listed.out.substr(at + 15))));
  EXPECT_EQ(expected, mustTranslate) << listed.out;
  // No entry in the file: the message names the file and the number only.
  const std::string message =
      corvmsg_translation::DescribeRefusal(result.refusals.front(), "pl.po");
  EXPECT_TRUE(message.starts_with("pl.po: number " + std::to_string(expected.front()) +
                                  ": code-page: no translation is given"))
      << message;
}

// A text whose English the code page cannot hold is refused, whatever keeps
// it English (no entry, an empty or a fuzzy one), and counted once: as
// refused, never also as untranslated or fuzzy. Its refusal says why.
TEST(Import, ATextWhoseEnglishTheCodePageLacksIsRefusedAndCountedOnce) {
  const std::string header = "msgid \"\"\nmsgstr \"Language: pl\\n\"\n\n";
  const auto none = Import(header, "pl");
  ASSERT_GE(none.refusals.size(), 3u);
  // The third has no entry at all.
  const uint16_t empty = none.refusals[0].number, fuzzy = none.refusals[1].number,
                 missing = none.refusals[2].number;
  const auto result = Import(header + Entry(empty, "") +
                                 Entry(fuzzy,
                                       "Przek\xC5\x82"
                                       "ad",
                                       "fuzzy"),
                             "pl");
  size_t translatable = 0, counted = result.translated + result.refusals.size();
  for (uint32_t n = 0; n <= 0xFFFF; ++n)
    translatable += corvmsg_translation::Translatable(static_cast<uint16_t>(n),
                                                      English().View(static_cast<uint16_t>(n)));
  for (const auto& [why, count] : result.kept) counted += count;
  EXPECT_EQ(translatable, counted);
  EXPECT_EQ(none.refusals.size(), result.refusals.size());
  for (const auto& note : result.notes) {
    EXPECT_NE(empty, note.number);
    EXPECT_NE(fuzzy, note.number);
    EXPECT_NE(missing, note.number);
  }
  const struct {
    uint16_t number;
    corvmsg_translation::Kept why;
    std::u16string translation;
    const char* says;
  } cases[] = {
      {empty, corvmsg_translation::Kept::kUntranslated, u"", "no translation is given, and the "},
      {missing, corvmsg_translation::Kept::kUntranslated, u"", "no translation is given, and the "},
      {fuzzy, corvmsg_translation::Kept::kFuzzy, u"Przek\u0142ad",
       "the translation is marked fuzzy, and the English text, which the text would keep, has "
       "characters code page 1250 cannot hold (U+00C5"},
  };
  for (const auto& c : cases) {
    const auto refusal = std::find_if(result.refusals.begin(), result.refusals.end(),
                                      [&](const auto& r) { return r.number == c.number; });
    ASSERT_NE(result.refusals.end(), refusal) << c.number;
    EXPECT_EQ(c.why, refusal->keptEnglish);
    EXPECT_EQ(c.translation, refusal->translation);
    EXPECT_TRUE(refusal->findings.at(0).message.starts_with(c.says))
        << refusal->findings[0].message;
  }
}

// Tools that drop msgctxt keep the reference, and Translate Toolkit writes
// the reference back as msgctxt where two entries share an English text.
TEST(Import, TheNumberComesFromMsgctxtOrTheReference) {
  for (const char* keys :
       {"msgctxt \"8192\"\n", "#: corvmsg.dll:8192\n", "#: corvmsg.dll:8192\nmsgctxt \"8192\"\n",
        "#: other.c:12 corvmsg.dll:8192\n", "#: corvmsg.dll:8192 other.c:12\n",
        "#: corvmsg.dll:8192\nmsgctxt \"corvmsg.dll:8192\"\n"}) {
    SCOPED_TRACE(keys);
    const auto result =
        Import(GermanPo(std::string(keys) + "msgid \"Warning\"\nmsgstr \"Warnung\"\n"));
    EXPECT_EQ(u"Warnung", result.texts.at(8192));
  }
}

TEST(Import, RefusesFilesItCannotBuildFrom) {
  const struct {
    std::string po;
    const char* what;
  } cases[] = {
      {GermanPo("#: corvmsg.dll:8208\nmsgctxt \"8192\"\nmsgid \"Warning\"\nmsgstr \"W\"\n"),
       "de.po:8: msgctxt names number 8192, the reference corvmsg.dll:8208"},
      {GermanPo("#: corvmsg.dll:8192 corvmsg.dll:8208\nmsgid \"Warning\"\nmsgstr \"W\"\n"),
       "the references name two numbers, 8192 and 8208"},
      {GermanPo("msgctxt \"Warning\"\nmsgid \"Warning\"\nmsgstr \"Warnung\"\n"),
       "is not a string number"},
      {GermanPo("msgctxt \"70000\"\nmsgid \"Warning\"\nmsgstr \"Warnung\"\n"),
       "is not a string number"},
      {GermanPo(Entry(8192, "Warnung") + Entry(8192, "Achtung")),
       "de.po:11: number 8192 again (first at line 7)"},
      {"msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=ISO-8859-1\\n\"\n",
       "msgconv --to-code=UTF-8"},
      {"msgid \"\"\nmsgstr \"Content-Type: text/plain; Charset=iso-8859-2\\n\"\n",
       "charset iso-8859-2: convert the file first"},
      {GermanPo(Entry(8192, "Warn\xFCng")), "not valid UTF-8"},
      {std::string("MZ\x90\0\x03\0\0\0", 8) + "\nmsgid \"x\"\n",
       "de.po: is not a PO file: it holds binary data (it begins \"MZ\", as a Windows program or "
       "library does)"},
      {GermanPo("msgctxt \"corvmsg.dll:8192x\"\nmsgid \"Warning\"\nmsgstr \"W\"\n"),
       "is not a string number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.po);
    try {
      Import(c.po);
      ADD_FAILURE() << "accepted";
    } catch (const corvmsg_translation::PoError& e) {
      EXPECT_NE(std::string::npos, std::string(e.what()).find(c.what)) << e.what();
    }
  }
}

// The header's charset is a MIME parameter, read without regard to case.
TEST(Import, ReadsTheCharsetWithoutRegardToCase) {
  for (const char* contentType : {"text/plain; charset=utf-8", "text/plain; charset=Utf-8",
                                  "text/plain; CHARSET=UTF-8", "text/plain; charset=us-ascii"}) {
    SCOPED_TRACE(contentType);
    const auto result = Import("msgid \"\"\nmsgstr \"\"\n\"Language: de\\n\"\n\"Content-Type: " +
                               std::string(contentType) + "\\n\"\n\n" + Entry(8192, "Warnung"));
    EXPECT_EQ(u"Warnung", result.texts.at(8192));
  }
}

// Translate Toolkit's po2csv writes an obsolete ("#~") entry as a row
// without a location, which csv2po brings back as an entry without a
// number: it is skipped with a note, and the rest of the file imported.
TEST(Import, SkipsAnEntryWithoutANumberWithANote) {
  const auto result =
      Import(GermanPo(Entry(8192, "Warnung") + "msgid \"Old text\"\nmsgstr \"Alter Text\"\n\n" +
                      "#: corvmsg.dll:70000\nmsgid \"Warning\"\nmsgstr \"W\"\n"));
  EXPECT_EQ(u"Warnung", result.texts.at(8192));
  EXPECT_TRUE(result.refusals.empty());
  EXPECT_EQ(2u, result.kept.at(corvmsg_translation::Kept::kSkipped));
  ASSERT_EQ(corvmsg_translation::Kept::kSkipped, result.notes.at(0).why);
  EXPECT_EQ(10u, result.notes[0].line);
  EXPECT_TRUE(result.notes[0].message.starts_with(
      "entry without a string number skipped: neither a msgctxt nor a reference"))
      << result.notes[0].message;
  // What the entry is: an obsolete entry brought back from an exchange, or a
  // translation of a text of the library that lost its number.
  EXPECT_NE(std::string::npos,
            result.notes[0].message.find(
                "its msgid is no English text of the library: an obsolete (\"#~\") entry loses "
                "its mark and its number when it goes through CSV or XLIFF and back"))
      << result.notes[0].message;
  EXPECT_NE(std::string::npos,
            result.notes[1].message.find("its msgid is the English text of number 8192, whose "
                                         "translation is not taken: give the entry msgctxt"))
      << result.notes[1].message;
}

class ImportCommand : public ScratchFolder {};

// The report as JSON, parsed by Python's json module: one object per
// finding with its check id (a rule of the checks or a reason a text keeps
// its English), number, line, severity and message, and the summary.
TEST_F(ImportCommand, TheJsonReportParsesAndHoldsEveryFinding) {
  WriteFile(Path("de.po"), GermanPo(Entry(8192, "Warnung") + Entry(8208, "Fehler", "fuzzy") +
                                    Entry(8224, "Weiter") + Entry(8240, "100% des \\\"x\\\"")));
  const std::string parse =
      " | python3 -c 'import json, sys\n"
      "r = json.load(sys.stdin)\n"
      "for f in r[\"findings\"]: print(f[\"check\"], f[\"number\"], f[\"line\"], "
      "f[\"severity\"], f[\"message\"][:40], sep=\"|\")\n"
      "for f in r[\"findings\"]: print(\"texts\", f[\"check\"], f[\"english\"], "
      "f[\"translation\"], sep=\"|\")\n"
      "print(\"summary\", *sorted(r[\"summary\"].items()), r[\"written\"], sep=\"|\")\n"
      "print(\"words\", r[\"toTranslate\"][\"words\"] > 0, sep=\"|\")'";
  const std::string files = CORVMSG_DLL " " + Path("de.po");
  const Output refused =
      Strtable("po-import --check --format=json --fail-on=fuzzy " + files + " 2>/dev/null" + parse);
  EXPECT_EQ(0, refused.status) << refused.out;  // python's status: the JSON parsed
  for (
      const char* finding :
      {"fuzzy|8208|12|error|number 8208 keeps its English text: mark",
       "menu-marks|8224|16|error|the English has 1 mnemonic mark(s) \"&\"",
       "placeholders|8240|20|error|",
       "characters|8240|20|error|no text of the table holds a double",
       "summary|('fuzzy', 1)|('protected', 0)|('refused', 2)|('skipped', 0)|('stale', 0)|('translated', 1)|('unknown', 0)|('untranslated', ",
       "|False\n", "words|True", "texts|menu-marks|&Continue|Weiter\n",
       "texts|fuzzy|Error|Fehler\n"})
    EXPECT_NE(std::string::npos, refused.out.find(finding)) << finding << "\n" << refused.out;
  // Untranslated texts are findings only when listed; a note is an error
  // only when the gate fails on it.
  const Output listed =
      Strtable("po-import --check --format=json --list=untranslated " + files + parse);
  EXPECT_NE(std::string::npos, listed.out.find("untranslated|1024|0|note|number 1024 keeps"))
      << listed.out.substr(0, 2000);
  EXPECT_NE(std::string::npos, listed.out.find("fuzzy|8208|12|note|")) << listed.out;
  EXPECT_FALSE(std::filesystem::exists(Path("out.rc")));
  // A check that passes writes nothing either, and says so.
  WriteFile(Path("good.po"), GermanPo(Entry(8192, "Warnung")));
  const Output passed =
      Strtable("po-import --check --format=json " CORVMSG_DLL " " + Path("good.po") + parse);
  EXPECT_NE(std::string::npos, passed.out.find("('refused', 0)|")) << passed.out;
  EXPECT_NE(std::string::npos, passed.out.find("|False\n")) << passed.out;
}

// --check runs every check and writes nothing; its status is the import's.
// --list=untranslated lists those texts without failing the import.
TEST_F(ImportCommand, CheckWritesNothingAndListNamesTheUntranslated) {
  WriteFile(Path("good.po"), GermanPo(Entry(8192, "Warnung")));
  WriteFile(Path("bad.po"), GermanPo(Entry(8224, "Weiter")));
  const struct {
    std::string arguments;
    int status;
    const char* says;
    bool written;
  } cases[] = {
      {"--check " CORVMSG_DLL " " + Path("good.po"), 0, "nothing written (--check)", false},
      {"--check " CORVMSG_DLL " " + Path("bad.po"), 1, "number 8224: menu-marks", false},
      {"--check " CORVMSG_DLL " " + Path("good.po") + " " + Path("out.rc"), 2,
       "--check writes nothing: give no <texts.rc>", false},
      {CORVMSG_DLL " " + Path("good.po"), 2, "give the <texts.rc> to write, or --check", false},
      {"--list=untranslated " CORVMSG_DLL " " + Path("good.po") + " " + Path("out.rc"), 0,
       "note: number 1024 keeps its English text: the file has no entry", true},
      {"--list=sloppy " CORVMSG_DLL " " + Path("good.po") + " " + Path("out.rc"), 2,
       "--list names fuzzy, untranslated", false},
      {"--format=xml " CORVMSG_DLL " " + Path("good.po") + " " + Path("out.rc"), 2,
       "unknown format 'xml'", false},
      // The report and the script would run together on standard output.
      {"--format=json " CORVMSG_DLL " " + Path("good.po") + " -", 2,
       "--format=json prints the report on standard output: give a file for <texts.rc>, not \"-\"",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    std::filesystem::remove(Path("out.rc"));
    const Output result = Strtable("po-import " + c.arguments);
    EXPECT_EQ(c.status, result.status) << result.out.substr(0, 2000);
    EXPECT_NE(std::string::npos, result.out.find(c.says)) << result.out.substr(0, 2000);
    EXPECT_EQ(c.written, std::filesystem::exists(Path("out.rc")));
  }
}

// An output that is not a regular file (a pipe here; the common writer's
// tests go through devices such as /dev/null) is refused and left as it
// was; "-" prints the script.
TEST_F(ImportCommand, WritesOnlyARegularFileOrStandardOutput) {
  WriteFile(Path("de.po"), GermanPo(Entry(8192, "Warnung")));
  ASSERT_EQ(0, mkfifo(Path("pipe").c_str(), 0600));
  const Output refused =
      Strtable("po-import " CORVMSG_DLL " " + Path("de.po") + " " + Path("pipe"));
  EXPECT_EQ(2, refused.status);
  EXPECT_NE(std::string::npos,
            refused.out.find("cannot save " + Path("pipe") +
                             ": a pipe: only a regular file is replaced, and nothing was written"))
      << refused.out;
  EXPECT_TRUE(std::filesystem::is_fifo(Path("pipe")));
  // The JSON report says what became of the file.
  const Output json =
      RunShell("(" STRTABLE_TOOL " po-import --format=json " CORVMSG_DLL " " + Path("de.po") + " " +
               Path("pipe") + " >" + Path("report.json") + ")");
  EXPECT_EQ(2, json.status);
  const Output report = RunShell(
      "python3 -c 'import json, sys\nr = json.load(open(sys.argv[1]))\n"
      "print(r[\"written\"], r[\"failure\"], sep=\"|\")' " +
      Path("report.json"));
  EXPECT_NE(std::string::npos,
            report.out.find("False|cannot save " + Path("pipe") + ": a pipe: only a regular file"))
      << report.out;
  const Output printed = Strtable("po-import " CORVMSG_DLL " " + Path("de.po") + " - 2>/dev/null");
  EXPECT_EQ(0, printed.status);
  EXPECT_NE(std::string::npos, printed.out.find("  8192, L\"Warnung\"\n")) << printed.out;
}

// The words still to translate, as a vendor quotes them, against
// Translate Toolkit's pocount on the same file: the same texts, fewer
// words (placeholders and repeated texts are not quoted).
TEST_F(ImportCommand, TheWordCountLeavesOutPlaceholdersAndRepeatsThatPocountCounts) {
  const Output pocount = RunShell("pocount --csv " CORVMSG_TEMPLATE " 2>/dev/null | tail -1");
  ASSERT_EQ(0, pocount.status) << pocount.out;
  std::vector<size_t> figures;
  std::istringstream fields(pocount.out.substr(pocount.out.find(',') + 1));
  for (std::string field; std::getline(fields, field, ',');) figures.push_back(std::stoul(field));
  ASSERT_GE(figures.size(), 6u) << pocount.out;
  const size_t untranslatedTexts = figures[5], untranslatedWords = figures[6];
  const Output ours =
      Strtable("po-import --check --format=json --language=fr " CORVMSG_DLL " " CORVMSG_TEMPLATE
               " | python3 -c 'import json, sys\n"
               "w = json.load(sys.stdin)[\"toTranslate\"]\n"
               "print(w[\"texts\"], w[\"repeats\"], w[\"words\"])'");
  size_t texts = 0, repeats = 0, words = 0;
  std::istringstream(ours.out) >> texts >> repeats >> words;
  EXPECT_EQ(untranslatedTexts, texts + repeats) << ours.out;
  EXPECT_GT(repeats, 0u);
  EXPECT_LT(words, untranslatedWords);
  EXPECT_GT(words * 10, untranslatedWords * 7) << "placeholders and repeats are a minority";
}

TEST(WordCount, CountsWordsAVendorQuotes) {
  const auto count = corvmsg_translation::CountWords(
      {u"Open the file", u"Atom %d of %Fs", u"&Open", u"1.50 %g (%s)", u"Open the file",
       u"Bond Ångström\nlength", u"in \u2014 out \u2026 \u2192", u"2 \u00D7 3 \u00F7 4 nm"});
  EXPECT_EQ(7u, count.texts);
  EXPECT_EQ(1u, count.repeats);
  // A dash, an ellipsis, an arrow, a multiplication or division sign between
  // blanks is no word.
  EXPECT_EQ(3u + 2 + 1 + 0 + 3 + 2 + 1, count.words);
}

TEST_F(ImportCommand, WritesNothingWhenATranslationIsRefused) {
  WriteFile(Path("de.po"), GermanPo(Entry(8224, "Weiter")));
  const Output refused =
      Strtable("po-import " CORVMSG_DLL " " + Path("de.po") + " " + Path("texts.rc"));
  EXPECT_EQ(1, refused.status);
  EXPECT_NE(std::string::npos, refused.out.find("number 8224: menu-marks:")) << refused.out;
  EXPECT_NE(std::string::npos, refused.out.find("nothing written")) << refused.out;
  EXPECT_FALSE(std::filesystem::exists(Path("texts.rc")));
  EXPECT_FALSE(std::filesystem::exists(Path("texts.rc.tmp")));

  WriteFile(Path("de.po"), GermanPo(Entry(8224, "&Weiter")));
  const Output done =
      Strtable("po-import " CORVMSG_DLL " " + Path("de.po") + " " + Path("texts.rc"));
  EXPECT_EQ(0, done.status) << done.out;
  const std::string script = ReadFile(Path("texts.rc"));
  EXPECT_NE(std::string::npos, script.find("\n// Language 0x0407, code page 1252.\n"
                                           "#define CORVMSG_LANGUAGE 0x07, 0x01\n"
                                           "#define CORVMSG_VERSION_KEY \"040704E4\"\n"
                                           "#define CORVMSG_TRANSLATION 0x0407, 0x04E4\n"))
      << script.substr(0, 400);
  EXPECT_NE(std::string::npos, script.find("  8224, L\"&Weiter\"\n"));
}

TEST_F(ImportCommand, TheLanguageComesFromTheCommandLineOrTheHeader) {
  WriteFile(Path("de.po"), GermanPo(Entry(8192, "Warnung")));
  WriteFile(Path("none.po"), Entry(8192, "Warnung"));
  std::string unknown = GermanPo(Entry(8192, "Warnung"));
  unknown.replace(unknown.find("Language: de"), 12, "Language: xx");
  WriteFile(Path("xx.po"), unknown);
  std::string simplified = GermanPo(Entry(8192, "\xE8\xAD\xA6\xE5\x91\x8A"));  // 警告
  simplified.replace(simplified.find("Language: de"), 12, "Language: zh_CN");
  WriteFile(Path("zh_TW.po"), simplified);
  const struct {
    std::string arguments;
    int status;
    const char* says;
  } cases[] = {
      {"--language=fr " CORVMSG_DLL " " + Path("de.po"), 0,
       "note: the header's language is de; --language=fr builds fr-FR"},
      {"--language=de_AT " CORVMSG_DLL " " + Path("de.po"), 0,
       "de-AT (language 0xC07, code page 1252)"},
      {std::string(CORVMSG_DLL " ") + Path("xx.po"), 2,
       "the header's language: no language \"xx\" in the table (strtable language lists the codes "
       "it builds)"},
      {"--language=de " CORVMSG_DLL " " + Path("xx.po"), 0, "de-DE (language 0x407"},
      {"--language=xx " CORVMSG_DLL " " + Path("de.po"), 2,
       "--language: no language \"xx\" in the table"},
      {std::string(CORVMSG_DLL " ") + Path("none.po"), 2,
       "names no language: give --language=CODE"},
      {"--language=de_DE " CORVMSG_DLL " " + Path("de.po"), 0,
       "de-DE (language 0x407, code page 1252)"},
      {"--language=pl " CORVMSG_DLL " " + Path("none.po"), 1, "code page 1250 cannot hold (U+00C5"},
      // Refused (1) for the texts with "Å", which neither code page holds.
      {std::string(CORVMSG_DLL " ") + Path("zh_TW.po"), 1,
       "zh_TW.po: note: the header's language is zh_CN (Chinese (Simplified), code page 936), "
       "which this file is checked and built as; the file's name names zh_TW (Chinese "
       "(Traditional), code page 950): give --language=zh_TW or correct the header"},
      {"--language=zh_TW " CORVMSG_DLL " " + Path("zh_TW.po"), 1,
       "note: the header's language is zh_CN; --language=zh_TW builds zh-TW"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Output result = Strtable("po-import " + c.arguments + " " + Path("out.rc"));
    EXPECT_EQ(c.status, result.status) << result.out;
    EXPECT_NE(std::string::npos, result.out.find(c.says)) << result.out;
  }
}

// The summary line counts every reason a text keeps English; --fail-on turns
// the reasons it names into a failure that writes nothing, for a release gate.
TEST_F(ImportCommand, TheSummaryCountsWhatStaysEnglishAndTheGateFailsOnIt) {
  // 261 has no English text: an unknown number.
  WriteFile(Path("de.po"), GermanPo(Entry(8192, "Warnung") + Entry(8208, "Fehler", "fuzzy") +
                                    "msgctxt \"261\"\nmsgid \"x\"\nmsgstr \"y\"\n"));
  const std::string files = CORVMSG_DLL " " + Path("de.po") + " " + Path("out.rc");
  const struct {
    const char* options;
    int status;
    const char* says;
  } cases[] = {
      {"", 0, "1 translated, 1 fuzzy, "},
      {"", 0, ":12: note: number 8208 keeps its English text: marked fuzzy"},
      {"--fail-on=stale,protected", 0, ", 0 stale, 0 protected, 1 unknown, 0 skipped, 0 refused\n"},
      {"--fail-on=fuzzy", 1, "nothing written: 1 fuzzy text(s) keep their English"},
      {"--fail-on=fuzzy", 1, ":12: error: number 8208 keeps its English text: marked fuzzy"},
      {"--fail-on=unknown", 1, "nothing written: 1 unknown text(s) keep their English"},
      {"--fail-on=all", 1, "error: number 1024 keeps its English text: the file has no entry"},
      {"--fail-on=all", 1, " untranslated, 1 unknown text(s) keep their English"},
      {"--fail-on=untranslated", 1, " untranslated text(s) keep their English, which --fail-on"},
      {"--fail-on=fuzzy,sloppy", 2, "not \"fuzzy,sloppy\""},
      {"--fail-on=fuzzy,", 2, "not \"fuzzy,\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    std::filesystem::remove(Path("out.rc"));
    const Output result = Strtable("po-import " + std::string(c.options) + " " + files);
    EXPECT_EQ(c.status, result.status) << result.out;
    EXPECT_NE(std::string::npos, result.out.find(c.says)) << result.out.substr(0, 3000);
    EXPECT_EQ(c.status == 0, std::filesystem::exists(Path("out.rc")));
    // Untranslated texts are counted, and listed only when the gate asks.
    EXPECT_EQ(std::string(c.options).find("untranslated") != std::string::npos ||
                  std::string(c.options).find("all") != std::string::npos,
              result.out.find("the file has no entry") != std::string::npos);
  }
  // "all" is every reason: with one text of each, the gate names all five.
  WriteFile(
      Path("de.po"),
      GermanPo(Entry(8208, "Fehler", "fuzzy") +
               "msgctxt \"8358\"\nmsgid \"Open a file\"\nmsgstr \"Datei öffnen\"\n\n" +
               Entry(20736, "menü-abbrechen") + "msgctxt \"261\"\nmsgid \"x\"\nmsgstr \"y\"\n"));
  const Output every = Strtable("po-import --fail-on=all " + files);
  EXPECT_EQ(1, every.status) << every.out;
  for (const char* reason :
       {"nothing written: 1 fuzzy, ", " untranslated, 1 stale, 1 protected, 1 unknown text(s)"})
    EXPECT_NE(std::string::npos, every.out.find(reason)) << reason << "\n"
                                                         << every.out.substr(0, 3000);
}

// The closing advice fits each refusal: a refused translation is fixed or
// emptied, a text whose English the code page lacks is translated, or its
// fuzzy translation reviewed.
TEST_F(ImportCommand, TheAdviceFitsEachReasonForARefusal) {
  const auto none = Import("msgid \"\"\nmsgstr \"Language: pl\\n\"\n", "pl");
  ASSERT_GE(none.refusals.size(), 2u);
  const uint16_t fuzzy = none.refusals[0].number;
  WriteFile(Path("pl.po"), "msgid \"\"\nmsgstr \"Language: pl\\n\"\n\n" + Entry(8224, "Dalej") +
                               Entry(fuzzy,
                                     "Przek\xC5\x82"
                                     "ad",
                                     "fuzzy"));
  const Output refused = Strtable("po-import --check " CORVMSG_DLL " " + Path("pl.po"));
  EXPECT_EQ(1, refused.status);
  EXPECT_NE(std::string::npos,
            refused.out.find("nothing written: fix the 1 refused translation(s), or empty their "
                             "msgstr; review the fuzzy translation(s) of the 1 text(s) whose "
                             "English code page 1250 cannot hold and remove the mark; translate "
                             "the " +
                             std::to_string(none.refusals.size() - 1) +
                             " text(s) whose English code page 1250 cannot hold\n"))
      << refused.out.substr(refused.out.size() - 600);
}

// Persian typed as on the Persian keyboard: each character code page 1256
// lacks is named, with the substitute it holds; --substitute stores those,
// with a note per text, and the rest of the checks still hold.
TEST_F(ImportCommand, TheCodePagesSubstitutesAreNamedAndStoredWhenAsked) {
  const std::string persian = std::string(CORVMSG_FIXTURE_PO_DIR) + "/fa.po";
  const Output refused = Strtable("po-import --check " CORVMSG_DLL " " + persian);
  EXPECT_EQ(1, refused.status);
  for (const char* says :
       {"code page 1256 cannot hold U+06CC (\u06CC) (ARABIC LETTER FARSI YEH): code page 1256 has "
        "U+064A (\u064A) instead",
        "U+06F0 (\u06F0) (EXTENDED ARABIC-INDIC DIGIT ZERO): code page 1256 has U+0030 (0) instead",
        "U+0654 (\u0654) (ARABIC HAMZA ABOVE) (po-import --substitute stores the substitutes)"})
    EXPECT_NE(std::string::npos, refused.out.find(says)) << says << "\n" << refused.out;
  const Output stored =
      Strtable("po-import --check --substitute " CORVMSG_DLL " " + persian + " 2>&1");
  EXPECT_EQ(0, stored.status) << stored.out;
  EXPECT_NE(
      std::string::npos,
      stored.out.find("note: number 12416: code page 1256 lacks U+06CC (\u06CC) (ARABIC "
                      "LETTER FARSI YEH): code page 1256 has U+064A (\u064A) instead, U+06F0 "
                      "(\u06F0) (EXTENDED ARABIC-INDIC DIGIT ZERO): code page 1256 has U+0030 "
                      "(0) instead; stored U+06CC (\u06CC) as U+064A (\u064A), U+06F0 (\u06F0) "
                      "as U+0030 (0)\n"))
      << stored.out;
  EXPECT_NE(std::string::npos, stored.out.find(": 17 translated, ")) << stored.out;
}

TEST(Languages, PlatformCodesFindTheirRow) {
  const struct {
    const char* code;
    const char* locale;  // nullptr: not in the table
  } cases[] = {
      {"de", "de-DE"},
      {"de_DE", "de-DE"},
      {"DE-de", "de-DE"},
      {"de_DE.UTF-8", "de-DE"},
      {"de_AT", "de-AT"},
      {"de-AT", "de-AT"},
      {"es_MX", "es-MX"},
      {"zh_Hans", "zh-CN"},
      {"zh-Hant", "zh-TW"},
      {"zh_Hant_HK", "zh-HK"},
      {"sr@latin", "sr-Latn-RS"},
      {"sr_Latn", "sr-Latn-RS"},
      {"sr_RS@latin", "sr-Latn-RS"},
      {"sr", "sr-Cyrl-RS"},
      {"sr@cyrillic", "sr-Cyrl-RS"},
      {"pt", "pt-PT"},
      {"pt_BR", "pt-BR"},
      {"de_LU", nullptr},
      {"xx", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const corvmsg_translation::Language* language = corvmsg_translation::FindLanguage(c.code);
    if (!c.locale) {
      EXPECT_EQ(nullptr, language);
      continue;
    }
    ASSERT_NE(nullptr, language);
    EXPECT_EQ(c.locale, language->localeName);
  }
  EXPECT_EQ(1250, corvmsg_translation::FindLanguage("sr@latin")->codePage);
  EXPECT_EQ(1251, corvmsg_translation::FindLanguage("sr")->codePage);
  EXPECT_EQ(0x0C07, corvmsg_translation::FindLanguage("de_AT")->languageId);
}

// Each row's language id is the one Windows gives its locale name
// (LocaleNameToLCID), written down here from Windows' own list rather than
// from our table: a library stamped with another region's id is found under
// the wrong folder.
TEST(Languages, EveryRowCarriesTheLanguageIdWindowsGivesItsLocale) {
  const std::map<std::string_view, uint16_t> windows = {
      {"en-US", 0x0409},      {"de-DE", 0x0407},      {"fr-FR", 0x040C}, {"es-ES", 0x0C0A},
      {"it-IT", 0x0410},      {"nl-NL", 0x0413},      {"pt-BR", 0x0416}, {"pt-PT", 0x0816},
      {"da-DK", 0x0406},      {"sv-SE", 0x041D},      {"nb-NO", 0x0414}, {"fi-FI", 0x040B},
      {"pl-PL", 0x0415},      {"cs-CZ", 0x0405},      {"hu-HU", 0x040E}, {"ru-RU", 0x0419},
      {"uk-UA", 0x0422},      {"el-GR", 0x0408},      {"tr-TR", 0x041F}, {"ja-JP", 0x0411},
      {"zh-CN", 0x0804},      {"ko-KR", 0x0412},      {"zh-TW", 0x0404}, {"de-AT", 0x0C07},
      {"de-CH", 0x0807},      {"en-GB", 0x0809},      {"es-MX", 0x080A}, {"fr-BE", 0x080C},
      {"fr-CA", 0x0C0C},      {"fr-CH", 0x100C},      {"it-CH", 0x0810}, {"nl-BE", 0x0813},
      {"sr-Cyrl-RS", 0x281A}, {"sr-Latn-RS", 0x241A}, {"zh-HK", 0x0C04}, {"zh-SG", 0x1004},
      {"he-IL", 0x040D},      {"ar-SA", 0x0401},      {"fa-IR", 0x0429}, {"ur-PK", 0x0420},
      {"th-TH", 0x041E},      {"et-EE", 0x0425},      {"lv-LV", 0x0426}, {"lt-LT", 0x0427},
      {"vi-VN", 0x042A},      {"qps-ploc", 0x0501},
  };
  for (const corvmsg_translation::Language& language : corvmsg_translation::Languages()) {
    SCOPED_TRACE(language.localeName);
    const auto id = windows.find(language.localeName);
    ASSERT_NE(windows.end(), id) << "add the locale's Windows language id to this test";
    EXPECT_EQ(id->second, language.languageId);
  }
}

// Arabic keyboards type the Arabic-Indic digits and the Persian one the
// extended ones; code page 1256 writes each as the ASCII digit of the value
// ICU gives it.
TEST(Substitutes, EachArabicScriptDigitIsWrittenAsTheAsciiDigitOfItsValue) {
  int digits = 0;
  for (char16_t c = 0x0600; c <= 0x06FF; ++c) {
    const int32_t value = u_charDigitValue(c);
    if (value < 0) continue;
    ++digits;
    EXPECT_EQ(corvmsg_translation::SubstituteIn(c, 1256), static_cast<char16_t>(u'0' + value))
        << "U+" << std::hex << static_cast<int>(c);
  }
  EXPECT_EQ(digits, 20);
}

}  // namespace
