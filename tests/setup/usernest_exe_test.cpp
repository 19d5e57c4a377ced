// The built Windows program: headers and version block as Windows reads them.
#include <gtest/gtest.h>

#include "reader/string_library.h"

namespace {

// Opens the built program with the same reader the string library tests use and compares its
// headers and version block with fixed values. The path comes from the build as USERNEST_EXE, so
// the program has to be built first.
TEST(UsernestExe, IsA32BitGuiProgram) {
  const auto exe = reader::StringLibrary::OpenFile(USERNEST_EXE);
  EXPECT_EQ(exe.Headers().machine, 0x014C);
  EXPECT_FALSE(exe.Headers().pe32plus);
  EXPECT_EQ(exe.Headers().subsystem, 2);                 // Windows GUI, no console
  EXPECT_EQ(exe.Headers().characteristics & 0x2000, 0);  // not a DLL
}

TEST(UsernestExe, CarriesItsVersionBlock) {
  const auto exe = reader::StringLibrary::OpenFile(USERNEST_EXE);
  const auto version = exe.Version();
  ASSERT_TRUE(version.has_value());
  EXPECT_EQ(version->signature, 0xFEEF04BDu);
  // The high word is the major number and the low word the minor one: 0x00010000 is 1.0.
  EXPECT_EQ(version->fileVersionMS, 0x00010000u);
  EXPECT_EQ(version->fileVersionLS, 0u);
  EXPECT_EQ(version->productVersionMS, 0x00010000u);
  EXPECT_EQ(version->productVersionLS, 0u);
  EXPECT_EQ(version->fileType, 1u);  // VFT_APP

  ASSERT_EQ(version->stringTables.size(), 1u);
  // The language 0409 and code page 04B0 in hex; the translation checked below has to name the
  // same pair.
  EXPECT_EQ(version->stringTables[0].first, u"040904B0");
  const std::vector<std::pair<std::u16string, std::u16string>> expected = {
      {u"CompanyName", u"Quorrel, Inc."}, {u"ProductName", u"Usernest"},
      {u"FileVersion", u"1.00"},          {u"ProductVersion", u"1.00"},
      {u"InternalName", u"usernest"},     {u"OriginalFilename", u"usernest.exe"},
  };
  EXPECT_EQ(version->stringTables[0].second, expected);
  EXPECT_EQ(version->translation, (std::vector<std::uint16_t>{0x0409, 0x04B0}));
}

}  // namespace
