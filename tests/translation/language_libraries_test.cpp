// The libraries the build made from translations: the round trip of the
// untouched template, the German sample and the pseudo-translation, read
// with our reader and checked with strtable.
#include <gtest/gtest.h>

#include <cstring>

#include "corvmsg_translation/po_file.h"
#include "corvmsg_translation/template_export.h"
#include "translation_fixture.h"

namespace {

using namespace translation_test;

const std::string kGerman = std::string(CORVMSG_LANGUAGES_DIR) + "/de-DE/corvmsg.dll";
const std::string kPseudo = std::string(CORVMSG_LANGUAGES_DIR) + "/qps-ploc/corvmsg.dll";

// The file's bytes with the link time stamp and the checksum cleared.
std::string WithoutLinkStamp(const std::string& path) {
  std::string bytes = ReadFile(path);
  uint32_t peOffset = 0;
  std::memcpy(&peOffset, bytes.data() + 0x3C, 4);
  std::memset(bytes.data() + peOffset + 8, 0, 4);        // TimeDateStamp
  std::memset(bytes.data() + peOffset + 24 + 64, 0, 4);  // CheckSum
  return bytes;
}

TEST(RoundTrip, TheUntouchedTemplateBuildsTheEnglishLibraryAgain) {
  const Output englishDump = Strtable("dump " CORVMSG_DLL);
  const Output roundTripDump = Strtable("dump " CORVMSG_ROUNDTRIP_DLL);
  ASSERT_EQ(0, roundTripDump.status);
  EXPECT_EQ(englishDump.out, roundTripDump.out);
  EXPECT_TRUE(WithoutLinkStamp(CORVMSG_DLL) == WithoutLinkStamp(CORVMSG_ROUNDTRIP_DLL))
      << "the libraries differ beyond the link time stamp and checksum";
  const Output verify = Strtable("verify " CORVMSG_ROUNDTRIP_DLL);
  EXPECT_EQ(0, verify.status) << verify.out;
}

class GermanLibrary : public ScratchFolder {};

TEST_F(GermanLibrary, HoldsTheSampleTranslationsAndEnglishElsewhere) {
  // gettext picks the entries that count: translated and not fuzzy.
  const Output translated = RunShell("msgattrib --translated --no-fuzzy --no-obsolete -o " +
                                     Path("de.po") + " " SAMPLE_TRANSLATION);
  ASSERT_EQ(0, translated.status) << translated.out;
  const auto po = corvmsg_translation::ParsePo(ReadFile(Path("de.po")), "msgattrib output");
  const reader::StringLibrary german = reader::StringLibrary::OpenFile(kGerman);
  std::set<uint16_t> numbers;
  for (const auto& entry : po.entries) {
    if (entry.IsHeader()) continue;
    const auto number = static_cast<uint16_t>(std::stoul(*entry.context));
    numbers.insert(number);
    EXPECT_EQ(entry.msgstr, german.Utf8(number)) << number;
  }
  EXPECT_GE(numbers.size(), 30u);
  for (uint32_t n = 0; n <= 0xFFFF; ++n) {
    const auto number = static_cast<uint16_t>(n);
    if (!numbers.count(number)) {
      EXPECT_EQ(English().View(number), german.View(number)) << number;
    }
  }
}

TEST(LanguageLibraries, PassTheirChecksAndFailThemForAnotherLanguage) {
  const Output german = Strtable("verify-translation --language=de " CORVMSG_DLL " " + kGerman);
  EXPECT_EQ(0, german.status) << german.out;
  const Output pseudo =
      Strtable("verify-translation --language=qps-ploc " CORVMSG_DLL " " + kPseudo);
  EXPECT_EQ(0, pseudo.status) << pseudo.out;

  const Output asFrench = Strtable("verify-translation --language=fr " CORVMSG_DLL " " + kGerman);
  EXPECT_EQ(1, asFrench.status);
  // One line that says why, and nothing after it.
  EXPECT_EQ(kGerman +
                ": holds texts in German (language 0x0407), not in French (fr-FR) as --language "
                "asks; give the --language of its texts (nothing else was checked)\n",
            asFrench.out);
  // The English checks still hold the English library to language 1033.
  const Output asEnglish = Strtable("verify " + kGerman);
  EXPECT_EQ(1, asEnglish.status);
  EXPECT_NE(std::string::npos, asEnglish.out.find("is not in language 1033"))
      << asEnglish.out.substr(0, 500);
}

class VersionBlockPatched : public ScratchFolder {};

// The one-line refusal goes by the string table's language; a library whose
// texts are German but whose version block names English is still checked.
TEST_F(VersionBlockPatched, VerifyTranslationHoldsTheVersionBlockToTheLanguage) {
  std::string bytes = ReadFile(kGerman);
  const std::u16string_view key = u"VarFileInfo";
  const size_t block =
      bytes.find(std::string(reinterpret_cast<const char*>(key.data()), key.size() * 2));
  ASSERT_NE(std::string::npos, block);
  const size_t value = bytes.find("\x07\x04\xE4\x04", block);  // 0x0407, code page 1252
  ASSERT_NE(std::string::npos, value);
  bytes[value] = '\x09';
  WriteFile(Path("corvmsg.dll"), bytes);
  const Output patched =
      Strtable("verify-translation --language=de " CORVMSG_DLL " " + Path("corvmsg.dll"));
  EXPECT_EQ(1, patched.status);
  EXPECT_NE(std::string::npos,
            patched.out.find(
                "FAIL version-translation: Translation is 0x0409 0x04E4, expected 0x0407 0x04E4"))
      << patched.out;
}

class GermanAsEnglish : public ScratchFolder {};

// The template, the pseudo-translation and an import are made from the
// English library: a translated one given in its place is refused by name.
TEST_F(GermanAsEnglish, TheKitRefusesATranslatedLibraryWhereItNeedsTheEnglishOne) {
  WriteFile(Path("de.po"), GermanPo(""));
  for (const std::string& arguments :
       {"po-export " + kGerman + " " + Path("out"), "pseudo " + kGerman + " " + Path("out"),
        "po-import " + kGerman + " " + Path("de.po") + " " + Path("out")}) {
    SCOPED_TRACE(arguments);
    const Output refused = Strtable(arguments);
    EXPECT_EQ(2, refused.status);
    EXPECT_NE(std::string::npos,
              refused.out.find(kGerman + ": holds texts in German (language 0x0407), not English"))
        << refused.out;
    EXPECT_FALSE(std::filesystem::exists(Path("out")));
  }
}

class PatchedLibrary : public ScratchFolder {};

// A library changed after the build, text by text in place: verify-translation
// compares every text with its English one, so a library made some other way
// than through po-import is held to the same rules.
TEST_F(PatchedLibrary, VerifyTranslationFindsUnsafeAndChangedProtectedTexts) {
  std::string bytes = ReadFile(kGerman);
  const auto replace = [&bytes](std::u16string_view from, std::u16string_view to) {
    const std::string a(reinterpret_cast<const char*>(from.data()), from.size() * 2);
    const std::string b(reinterpret_cast<const char*>(to.data()), to.size() * 2);
    const size_t at = bytes.find(a);
    ASSERT_NE(std::string::npos, at);
    bytes.replace(at, a.size(), b);
  };
  replace(u"Warnung", u"Warn%dg");        // 8192: a placeholder the application does not pass
  replace(u"Lone pair;", u"Lone pairs");  // 16: the element record loses its closing ";"
  WriteFile(Path("corvmsg.dll"), bytes);
  const Output patched =
      Strtable("verify-translation --language=de " CORVMSG_DLL " " + Path("corvmsg.dll"));
  EXPECT_EQ(1, patched.status);
  EXPECT_NE(std::string::npos, patched.out.find("FAIL translation: number 8192: placeholders:"))
      << patched.out;
  EXPECT_NE(
      std::string::npos,
      patched.out.find(
          "FAIL translation: texts not for translation that differ from the English ones (1): 16"))
      << patched.out;
}

TEST(PseudoLibrary, ChangesEveryTranslatableTextAndNoOther) {
  const reader::StringLibrary pseudo = reader::StringLibrary::OpenFile(kPseudo);
  for (uint32_t n = 0; n <= 0xFFFF; ++n) {
    const auto number = static_cast<uint16_t>(n);
    const auto text = English().View(number);
    if (corvmsg_translation::Translatable(number, text))
      EXPECT_NE(text, pseudo.View(number)) << number;
    else
      EXPECT_EQ(text, pseudo.View(number)) << number;
  }
}

}  // namespace
