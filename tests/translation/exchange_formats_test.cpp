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
  const std::string summary = direct.out.substr(direct.out.find("): ") + 3);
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

}  // namespace
