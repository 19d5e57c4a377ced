// The formats translation tools exchange: a translation sent through
// Translate Toolkit's CSV and XLIFF converters (as outside clients) and
// back comes home importable with every translation it had.
#include <gtest/gtest.h>

#include "translation_fixture.h"

namespace {

using namespace translation_test;

// The script po-import writes, without its first line (which names the
// PO file it came from).
std::string ScriptBody(const std::string& script) { return script.substr(script.find('\n') + 1); }

class ExchangeFormats : public ScratchFolder {};

TEST_F(ExchangeFormats, CsvAndXliffRoundTripsImportWithEveryTranslation) {
  // The pseudo-translation translates every entry of the template.
  ASSERT_EQ(0, Strtable("pseudo " CORVMSG_DLL " " + Path("qps-ploc.po")).status);
  const Output direct = Strtable("po-import --language=qps-ploc " CORVMSG_DLL " " +
                                 Path("qps-ploc.po") + " " + Path("direct.rc"));
  ASSERT_EQ(0, direct.status) << direct.out;
  const size_t from = direct.out.find("): ") + 3;
  const std::string summary = direct.out.substr(from, direct.out.find('\n', from) + 1 - from);
  ASSERT_NE(std::string::npos, summary.find(" translated, 0 fuzzy, 0 untranslated")) << summary;

  const struct {
    const char* format;
    const char* there;
    const char* back;
  } trips[] = {{"csv", "po2csv", "csv2po"}, {"xlf", "po2xliff", "xliff2po"}};
  for (const auto& trip : trips) {
    SCOPED_TRACE(trip.format);
    const std::string exchanged = Path(std::string("exchanged.") + trip.format);
    const Output there =
        RunShell(std::string(trip.there) + " " + Path("qps-ploc.po") + " " + exchanged);
    ASSERT_EQ(0, there.status) << there.out;
    const Output back = RunShell(std::string(trip.back) + " " + exchanged + " " + Path("back.po"));
    ASSERT_EQ(0, back.status) << back.out;
    // CSV carries no header, so the language is given.
    const Output imported = Strtable("po-import --language=qps-ploc " CORVMSG_DLL " " +
                                     Path("back.po") + " " + Path("back.rc"));
    ASSERT_EQ(0, imported.status) << imported.out.substr(0, 3000);
    EXPECT_NE(std::string::npos, imported.out.find(summary)) << imported.out.substr(0, 3000);
    EXPECT_EQ(ScriptBody(ReadFile(Path("direct.rc"))), ScriptBody(ReadFile(Path("back.rc"))));
  }
}

// What msgmerge and a CSV round trip do to a translation: the obsolete
// ("#~") entry comes back as an entry without a number, skipped with a note;
// the fuzzy flag is lost, so an outdated translation would come back as
// reviewed unless the recipe of docs/translation.md empties it before the export.
TEST_F(ExchangeFormats, ObsoleteEntriesAreSkippedAndTheFuzzyRecipeKeepsOutdatedTexts) {
  WriteFile(Path("de.po"),
            GermanPo("#: corvmsg.dll:8192\nmsgctxt \"8192\"\nmsgid \"" + English().Utf8(8192) +
                     "\"\nmsgstr \"Warnung\"\n\n"
                     "#: corvmsg.dll:8208\n#, fuzzy\nmsgctxt \"8208\"\nmsgid \"" +
                     English().Utf8(8208) +
                     "\"\nmsgstr \"Fehler\"\n\n"
                     "#~ msgctxt \"9999\"\n#~ msgid \"Old text\"\n"
                     "#~ msgstr \"Alter Text\"\n"));
  const auto roundTrip = [&](const std::string& po) {
    const Output there = RunShell("po2csv " + po + " " + Path("de.csv") + " && csv2po " +
                                  Path("de.csv") + " " + Path("back.po"));
    EXPECT_EQ(0, there.status) << there.out;
    return Strtable("po-import --language=de " CORVMSG_DLL " " + Path("back.po") + " " +
                    Path("de.rc"));
  };
  const Output plain = roundTrip(Path("de.po"));
  ASSERT_EQ(0, plain.status) << plain.out.substr(0, 2000);
  EXPECT_NE(std::string::npos, plain.out.find("note: entry without a string number skipped"))
      << plain.out.substr(0, 2000);
  EXPECT_NE(std::string::npos, plain.out.find(": 2 translated, 0 fuzzy, ")) << "the fault";

  const Output recipe = RunShell("msgattrib --no-obsolete --clear-fuzzy --empty -o " +
                                 Path("clean.po") + " " + Path("de.po"));
  ASSERT_EQ(0, recipe.status) << recipe.out;
  const Output cleaned = roundTrip(Path("clean.po"));
  ASSERT_EQ(0, cleaned.status) << cleaned.out.substr(0, 2000);
  EXPECT_NE(std::string::npos, cleaned.out.find(": 1 translated, 0 fuzzy, "))
      << cleaned.out.substr(0, 2000);
  EXPECT_NE(std::string::npos, cleaned.out.find(", 0 skipped, 0 refused\n"));
  EXPECT_NE(std::string::npos, ReadFile(Path("de.rc")).find("  8192, L\"Warnung\"\n"));
  EXPECT_EQ(std::string::npos, ReadFile(Path("de.rc")).find("Fehler"));
}

}  // namespace
