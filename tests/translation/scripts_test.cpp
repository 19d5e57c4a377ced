// The languages of code pages 874 and 1255 to 1258: right to left (Hebrew,
// Arabic), Thai, the Baltic languages and Vietnamese, whose code page 1258
// holds most letters only as a base letter and a tone mark; and the one
// message for a language no code page serves. The fixture libraries the
// build made from tests/translation/fixtures are read back with our reader.
#include <gtest/gtest.h>
#include <unicode/unorm2.h>
#include <unicode/utypes.h>

#include "common/hex.h"
#include "common/text_codec.h"
#include "corvmsg_translation/code_pages.h"
#include "corvmsg_translation/languages.h"
#include "corvmsg_translation/po_file.h"
#include "translation_fixture.h"

namespace {

using namespace translation_test;

TEST(ScriptLanguages, PlatformCodesFindTheirRow) {
  const struct {
    const char* code;
    const char* locale;
    uint16_t languageId;
    uint16_t codePage;
  } cases[] = {
      {"he_IL", "he-IL", 0x040D, 1255}, {"iw", "he-IL", 0x040D, 1255},
      {"ar_SA", "ar-SA", 0x0401, 1256}, {"ar", "ar-SA", 0x0401, 1256},
      {"fa_IR", "fa-IR", 0x0429, 1256}, {"ur", "ur-PK", 0x0420, 1256},
      {"th_TH", "th-TH", 0x041E, 874},  {"et", "et-EE", 0x0425, 1257},
      {"lv_LV", "lv-LV", 0x0426, 1257}, {"lt_LT.UTF-8", "lt-LT", 0x0427, 1257},
      {"vi_VN", "vi-VN", 0x042A, 1258},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const corvmsg_translation::Language* language = corvmsg_translation::FindLanguage(c.code);
    ASSERT_NE(nullptr, language);
    EXPECT_EQ(c.locale, language->localeName);
    EXPECT_EQ(c.languageId, language->languageId);
    EXPECT_EQ(c.codePage, language->codePage);
  }
}

// Without a code, `language` lists the whole table in its order, one line
// per language as looking it up prints it.
TEST(LanguageList, IsEveryRowOfTheTable) {
  std::string expected;
  for (const corvmsg_translation::Language& language : corvmsg_translation::Languages())
    expected += std::string(language.poCode) + "\t" + std::string(language.localeName) + "\t" +
                common::Hex(language.languageId, 4) + "\t" + std::to_string(language.codePage) +
                "\t" + std::string(language.englishName) + "\n";
  const Output listed = Strtable("language");
  EXPECT_EQ(listed.status, 0);
  EXPECT_EQ(listed.out, expected);
  EXPECT_EQ(Strtable("language de").out, "de\tde-DE\t0x0407\t1252\tGerman\n");
}

class LanguageWithoutRow : public ScratchFolder {};

// One message that names what is missing, the same from every command, and
// never an advice to give --language that leads back to it.
TEST_F(LanguageWithoutRow, GetsOneMessageThatNamesWhatIsMissing) {
  const struct {
    const char* code;
    const char* message;
  } cases[] = {
      {"hi_IN", "\"hi_IN\" is Hindi, which Windows gives no ANSI code page"},
      {"hy", "\"hy\" is Armenian, which Windows gives no ANSI code page"},
      {"ka_GE", "\"ka_GE\" is Georgian, which Windows gives no ANSI code page"},
      {"ar_EG", "no row for \"ar_EG\": the table has Arabic (Saudi Arabia) as ar (ar-SA)"},
      {"xx", "no language \"xx\" in the table"},
      {"kok", "\"kok\" is Konkani, which Windows gives no ANSI code page"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(nullptr, corvmsg_translation::FindLanguage(c.code));
    const std::string po = Path(std::string(c.code) + ".po");
    WriteFile(po, "msgid \"\"\nmsgstr \"\"\n\"Language: " + std::string(c.code) + "\\n\"\n");
    for (const std::string& arguments :
         {"language " + std::string(c.code), "po-import " CORVMSG_DLL " " + po + " " + Path("out"),
          "po-import --language=" + std::string(c.code) + " " CORVMSG_DLL " " + po + " " +
              Path("out"),
          "verify-translation --language=" + std::string(c.code) +
              " " CORVMSG_DLL " " CORVMSG_DLL}) {
      const Output refused = Strtable(arguments);
      EXPECT_NE(0, refused.status) << arguments;
      EXPECT_NE(std::string::npos, refused.out.find(c.message)) << arguments << "\n" << refused.out;
      EXPECT_EQ(std::string::npos, refused.out.find("give --language")) << refused.out;
    }
    EXPECT_FALSE(std::filesystem::exists(Path("out")));
  }
}

// Unicode's composed form of a text, as ICU writes it.
std::u16string Nfc(std::u16string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* nfc = unorm2_getNFCInstance(&status);
  char16_t out[64] = {};
  const int32_t length =
      unorm2_normalize(nfc, text.data(), static_cast<int32_t>(text.size()), out, 64, &status);
  EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
  return std::u16string(out, static_cast<size_t>(std::max(length, 0)));
}

TEST(StoredForm, IsWhatTheCodePageHoldsWhateverFormTheTextWasTypedIn) {
  const struct {
    const char* what;
    std::u16string_view text;
    uint16_t codePage;
    std::u16string_view stored;
  } cases[] = {
      {"a with circumflex and acute", u"T\u1EA5t", 1258, u"T\u00E2\u0301t"},
      {"a with breve and dot below: the breve letter and the dot", u"\u1EB7", 1258,
       u"\u0103\u0323"},
      {"a tilde, which 1258 lacks as one character", u"\u00C3", 1258, u"A\u0303"},
      // glibc's own table writes this one as "Ó" and a tilde, not the same letter
      {"o with tilde and acute", u"\u1E4C", 1258, u"O\u0303\u0301"},
      {"letters 1258 holds stay", u"\u00E0\u00C2\u0110\u01A1\u01B0", 1258,
       u"\u00E0\u00C2\u0110\u01A1\u01B0"},
      {"typed decomposed: o, horn, hook", u"M\u006F\u031B\u0309", 1258, u"M\u01A1\u0309"},
      {"typed decomposed: a and grave, which 1258 holds as one", u"a\u0300", 1258, u"\u00E0"},
      {"Hebrew shin with dagesh and shin dot", u"\uFB2C", 1255, u"\u05E9\u05BC\u05C1"},
      {"no sequences in other code pages", u"\u1EA5", 1252, u"\u1EA5"},
      {"Lithuanian typed decomposed", u"a\u0328 e\u0307 s\u030C", 1257, u"\u0105 \u0117 \u0161"},
      {"Western letters typed decomposed", u"Hu\u0308ckel A\u030A", 1252, u"H\u00FCckel \u00C5"},
      {"pinyin typed with its first mark composed", u"l\u00FC\u0304", 936, u"l\u01D6"},
      // The longest sequence of the table wins over the ü it begins with.
      {"pinyin typed decomposed", u"lu\u0308\u0301 lu\u0308", 936, u"l\u01D8 l\u00FC"},
      {"Greek iota with dialytika and tonos typed decomposed", u"\u03B9\u0308\u0301 \u03B9\u0308",
       1253, u"\u0390 \u03CA"},
      {"Arabic yeh with the hamza above typed after it", u"\u064A\u0654", 1256, u"\u0626"},
      {"Hangul typed as conjoining letters", u"\u1112\u1161\u11AB\u1100\u1173", 949,
       u"\uD55C\uADF8"},
      {"a leading Hangul letter without a vowel after it stays", u"\u1100x \u1100", 949,
       u"\u1100x \u1100"},
      {"the angstrom sign 932 holds stays, where NFC would write \u00C5", u"\u212B", 932,
       u"\u212B"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.stored, corvmsg_translation::StoredForm(c.text, c.codePage));
    EXPECT_EQ(Nfc(c.text), Nfc(c.stored));
    EXPECT_TRUE(corvmsg_translation::CharactersOutside(c.stored, c.codePage).empty() ||
                c.stored == c.text);
  }
}

TEST(StoredForm, Cp1258RefusesOnlyWhatItCannotHoldAtAll) {
  EXPECT_TRUE(corvmsg_translation::CharactersOutside(u"\u1EA5\u1EB7\u00C3\u1EEF", 1258).empty());
  EXPECT_EQ(std::vector<char16_t>({u'\u0142', u'\u0302'}),
            corvmsg_translation::CharactersOutside(u"\u0142a\u0302", 1258));
}

class VietnameseImport : public ScratchFolder {};

// The limit counts what the library stores: a 70-letter description in
// precomposed letters is 140 characters in code page 1258.
TEST_F(VietnameseImport, TheLengthLimitCountsTheStoredForm) {
  std::string description;
  for (int i = 0; i < 35; ++i) description += "\xE1\xBB\x87\xE1\xBA\xA5";  // "ệấ"
  WriteFile(Path("vi.po"),
            "msgid \"\"\nmsgstr \"\"\n\"Language: vi\\n\"\n"
            "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
            "msgctxt \"26624\"\nmsgid \"Two electron integral buffer size.\"\nmsgstr \"" +
                description + "\"\n");
  const Output refused = Strtable("po-import " CORVMSG_DLL " " + Path("vi.po") + " " + Path("out"));
  EXPECT_EQ(1, refused.status);
  EXPECT_NE(std::string::npos, refused.out.find("length: has 140 characters")) << refused.out;
  EXPECT_NE(std::string::npos, refused.out.find("as code page 1258 stores it")) << refused.out;
}

// Each fixture library holds every translation of its PO file as the code
// page holds it: the same text after NFC (Python's unicodedata judges), with
// the substitutes the Persian fixture asks for, and characters code page
// converts one by one (Python's codec judges); exactly as written where the
// PO file has it in that form already. The Persian fixture is typed as on
// the Persian keyboard and the lt-nfd one decomposed.
class FixtureLibraries : public ScratchFolder {};

TEST_F(FixtureLibraries, HoldTheirTranslations) {
  for (const std::string fixture : {"ar", "he", "th", "lt", "vi", "fa", "lt-nfd"}) {
    SCOPED_TRACE(fixture);
    const std::string code = fixture.substr(0, fixture.find('-'));
    const std::string variant = fixture.substr(code.size());
    const corvmsg_translation::Language& language = *corvmsg_translation::FindLanguage(code);
    const std::string po = std::string(CORVMSG_FIXTURE_PO_DIR) + "/" + fixture + ".po";
    const reader::StringLibrary library = reader::StringLibrary::OpenFile(
        std::string(CORVMSG_FIXTURES_DIR) + "/" + std::string(language.localeName) + variant +
        "/corvmsg.dll");
    std::string pairs;
    size_t translations = 0, asTyped = 0;
    for (const auto& entry : corvmsg_translation::ParsePo(ReadFile(po), po).entries) {
      if (entry.IsHeader()) continue;
      const auto number = static_cast<uint16_t>(std::stoul(*entry.context));
      ++translations;
      asTyped += entry.msgstr == library.Utf8(number);
      EXPECT_NE(English().Utf8(number), library.Utf8(number)) << number << ": kept English";
      pairs += entry.msgstr + "\t" + library.Utf8(number) + "\n";
    }
    EXPECT_GE(translations, 8u);
    // Code page 1258 holds no Vietnamese text of the fixture as it is typed.
    if (language.codePage == 1258) {
      EXPECT_EQ(0u, asTyped);
    }
    WriteFile(Path("pairs.txt"), pairs);
    const Output nfc = RunShell(
        "python3 -c 'import sys, unicodedata as u\n"
        "keyboard = {0x06CC: 0x064A, **{0x06F0 + d: 0x30 + d for d in range(10)}}\n"
        "for line in open(sys.argv[1], encoding=\"utf-8\"):\n"
        "    typed, stored = line.rstrip(\"\\n\").split(\"\\t\")\n"
        "    stored.encode(sys.argv[2])\n"
        "    if sys.argv[2] not in (\"cp1255\", \"cp1258\"):\n"
        "        assert u.is_normalized(\"NFC\", stored), line\n"
        "    assert u.normalize(\"NFC\", typed.translate(keyboard)) == u.normalize(\"NFC\", stored), "
        "line\n' " +
        Path("pairs.txt") + " cp" + std::to_string(language.codePage));
    EXPECT_EQ(0, nfc.status) << nfc.out;
  }
}

class FoldersHeader : public ScratchFolder {};

// The application's header of the language folders is written whole to its
// file (the Wine suite of the language rule compiles and runs it); it is
// the whole table, so it takes no language code.
TEST_F(FoldersHeader, IsWrittenToItsFileAndTakesNoCode) {
  const Output written = Strtable("language --c-header=" + Path("folders.h"));
  EXPECT_EQ(0, written.status) << written.out;
  const std::string header = ReadFile(Path("folders.h"));
  EXPECT_NE(std::string::npos, header.find("    {0x0501, L\"qps-ploc\"}, /* Pseudo-locale */\n"));
  EXPECT_TRUE(header.ends_with("};\n\n#endif\n"));
  // English is the library beside the application: no folder, no fallback.
  EXPECT_EQ(std::string::npos, header.find("en-US")) << header;
  const Output refused = Strtable("language --c-header=" + Path("other.h") + " de");
  EXPECT_EQ(2, refused.status);
  EXPECT_NE(std::string::npos, refused.out.find("strtable language: --c-header takes no <code>"))
      << refused.out;
  EXPECT_FALSE(std::filesystem::exists(Path("other.h")));
}

}  // namespace
