// Importing translations: what keeps the English text, what is refused and
// how the refusal reads, and files that are not fit to build from.
#include <gtest/gtest.h>

#include "corvmsg_translation/code_pages.h"
#include "corvmsg_translation/po_file.h"
#include "corvmsg_translation/template_export.h"
#include "corvmsg_translation/translation_import.h"
#include "translation_fixture.h"

namespace {

using namespace translation_test;

std::string entry(uint16_t number, const std::string& msgstr, const std::string& flags = "") {
  std::string msgid = english().utf8(number);
  std::string escaped;
  for (char c : msgid)
    escaped += c == '\n' ? std::string("\\n") : c == '\t' ? std::string("\\t") : std::string(1, c);
  return (flags.empty() ? "" : "#, " + flags + "\n") + "msgctxt \"" + std::to_string(number) +
         "\"\nmsgid \"" + escaped + "\"\nmsgstr \"" + msgstr + "\"\n\n";
}

corvmsg_translation::ImportResult import(const std::string& po, const char* language = "de") {
  return corvmsg_translation::importTranslation(english(),
                                                corvmsg_translation::parsePo(po, "de.po"), "de.po",
                                                *corvmsg_translation::findLanguage(language));
}

TEST(Import, TakesSafeTranslationsAndKeepsEnglishForEverythingElse) {
  const std::string po =
      germanPo(entry(8192, "Warnung") + entry(8208, "Fehler", "fuzzy") + entry(8224, "") +
               "msgctxt \"8358\"\nmsgid \"Open a file\"\nmsgstr \"Datei öffnen\"\n\n" +
               entry(20736, "menü-abbrechen") + "msgctxt \"261\"\nmsgid \"x\"\nmsgstr \"y\"\n");
  const auto result = import(po);
  EXPECT_EQ(u"Warnung", result.texts.at(8192));
  EXPECT_EQ(english().text(8208), result.texts.at(8208)) << "fuzzy";
  EXPECT_EQ(english().text(8224), result.texts.at(8224)) << "untranslated";
  EXPECT_EQ(english().text(8358), result.texts.at(8358)) << "English changed since";
  EXPECT_EQ(english().text(20736), result.texts.at(20736)) << "command name";
  EXPECT_EQ(0u, result.texts.count(261));
  EXPECT_EQ(1u, result.translated);
  EXPECT_TRUE(result.refusals.empty());
  // Every English number gets a text, and no other number.
  size_t englishTexts = 0;
  for (uint32_t n = 0; n <= 0xFFFF; ++n)
    englishTexts += english().view(static_cast<uint16_t>(n)).empty() ? 0 : 1;
  EXPECT_EQ(englishTexts, result.texts.size());

  std::string notes;
  for (const auto& note : result.notes)
    notes += std::to_string(note.line) + ": " + note.message + "\n";
  EXPECT_NE(std::string::npos,
            notes.find("number 8358 keeps its English text: its English text has changed"))
      << notes;
  EXPECT_NE(std::string::npos,
            notes.find("number 20736 keeps its English text: not for translation: command names"))
      << notes;
  EXPECT_NE(std::string::npos,
            notes.find("number 261 keeps its English text: the English table has no text"))
      << notes;
}

TEST(Import, ARefusalNamesTheLineTheNumberAndBothTexts) {
  const auto result =
      import(germanPo(entry(8192, "Warnung") + entry(4096, "Rest %s %d wird untersucht...")));
  ASSERT_EQ(1u, result.refusals.size());
  const std::string message = corvmsg_translation::describeRefusal(result.refusals[0], "de.po");
  EXPECT_NE(std::string::npos,
            message.find("de.po:11: number 4096: placeholders: the application passes %Fs %d"))
      << message;
  EXPECT_NE(std::string::npos,
            message.find("English:     " + corvmsg_translation::quoted(english().text(4096))))
      << message;
  EXPECT_NE(std::string::npos, message.find("translation: \"Rest %s %d wird untersucht...\""))
      << message;
}

// A text that stays English must still fit the language's code page: the
// English table's "Å" does not fit code page 1250, so Polish must translate
// those texts.
TEST(Import, EnglishTextsOutsideTheLanguagesCodePageMustBeTranslated) {
  const auto result = import("msgid \"\"\nmsgstr \"Language: pl\\n\"\n", "pl");
  std::vector<uint16_t> expected;
  for (uint32_t n = 0; n <= 0xFFFF; ++n) {
    const uint16_t number = static_cast<uint16_t>(n);
    if (corvmsg_translation::translatable(number, english().view(number)) &&
        !corvmsg_translation::charactersOutside(english().view(number), 1250).empty())
      expected.push_back(number);
  }
  ASSERT_FALSE(expected.empty());
  std::vector<uint16_t> refused;
  for (const auto& refusal : result.refusals) {
    refused.push_back(refusal.number);
    ASSERT_EQ("code-page", refusal.problems.at(0).rule);
    EXPECT_NE(std::string::npos, refusal.problems[0].detail.find("U+00C5"))
        << refusal.problems[0].detail;
  }
  EXPECT_EQ(expected, refused);
  // No entry in the file: the message names the file and the number only.
  const std::string message =
      corvmsg_translation::describeRefusal(result.refusals.front(), "pl.po");
  EXPECT_TRUE(message.starts_with("pl.po: number " + std::to_string(expected.front()) +
                                  ": code-page: no translation is given"))
      << message;
}

TEST(Import, RefusesFilesItCannotBuildFrom) {
  const struct {
    std::string po;
    const char* what;
  } cases[] = {
      {germanPo("msgid \"Warning\"\nmsgstr \"Warnung\"\n"), "de.po:6: entry without msgctxt"},
      {germanPo("msgctxt \"Warning\"\nmsgid \"Warning\"\nmsgstr \"Warnung\"\n"),
       "is not a string number"},
      {germanPo("msgctxt \"70000\"\nmsgid \"Warning\"\nmsgstr \"Warnung\"\n"),
       "is not a string number"},
      {germanPo(entry(8192, "Warnung") + entry(8192, "Achtung")),
       "de.po:11: number 8192 again (first at line 7)"},
      {"msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=ISO-8859-1\\n\"\n",
       "msgconv --to-code=UTF-8"},
      {germanPo(entry(8192, "Warn\xFCng")), "not valid UTF-8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.po);
    try {
      import(c.po);
      ADD_FAILURE() << "accepted";
    } catch (const corvmsg_translation::PoError& e) {
      EXPECT_NE(std::string::npos, std::string(e.what()).find(c.what)) << e.what();
    }
  }
}

class ImportCommand : public ScratchFolder {};

TEST_F(ImportCommand, WritesNothingWhenATranslationIsRefused) {
  writeFile(path("de.po"), germanPo(entry(8224, "Weiter")));
  const Output refused =
      strtable("po-import " CORVMSG_DLL " " + path("de.po") + " " + path("texts.rc"));
  EXPECT_EQ(1, refused.status);
  EXPECT_NE(std::string::npos, refused.out.find("number 8224: menu-marks:")) << refused.out;
  EXPECT_NE(std::string::npos, refused.out.find("nothing written")) << refused.out;
  EXPECT_FALSE(std::filesystem::exists(path("texts.rc")));
  EXPECT_FALSE(std::filesystem::exists(path("texts.rc.tmp")));

  writeFile(path("de.po"), germanPo(entry(8224, "&Weiter")));
  const Output done =
      strtable("po-import " CORVMSG_DLL " " + path("de.po") + " " + path("texts.rc"));
  EXPECT_EQ(0, done.status) << done.out;
  const std::string script = readFile(path("texts.rc"));
  EXPECT_NE(std::string::npos, script.find("#define CORVMSG_VERSION_KEY \"040704E4\""))
      << script.substr(0, 400);
  EXPECT_NE(std::string::npos, script.find("  8224, L\"&Weiter\"\n"));
}

TEST_F(ImportCommand, TheLanguageComesFromTheHeaderOrTheCommandLineAndTheyMustAgree) {
  writeFile(path("de.po"), germanPo(entry(8192, "Warnung")));
  writeFile(path("none.po"), entry(8192, "Warnung"));
  const struct {
    std::string arguments;
    int status;
    const char* says;
  } cases[] = {
      {"--language=fr " CORVMSG_DLL " " + path("de.po"), 2, "the header's language is de, not fr"},
      {"--language=xx " CORVMSG_DLL " " + path("de.po"), 2, "unknown language \"xx\""},
      {std::string(CORVMSG_DLL " ") + path("none.po"), 2,
       "names no language: give --language=CODE"},
      {"--language=de_DE " CORVMSG_DLL " " + path("de.po"), 0,
       "de-DE (language 0x407, code page 1252)"},
      {"--language=pl " CORVMSG_DLL " " + path("none.po"), 1, "code page 1250 cannot hold (U+00C5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Output result = strtable("po-import " + c.arguments + " " + path("out.rc"));
    EXPECT_EQ(c.status, result.status) << result.out;
    EXPECT_NE(std::string::npos, result.out.find(c.says)) << result.out;
  }
}

}  // namespace
