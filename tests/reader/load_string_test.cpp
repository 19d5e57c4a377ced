// Fetching texts by number the way LoadStringW and LoadStringA do.
#include <gtest/gtest.h>

#include <vector>

#include "common/text_codec.h"
#include "pe_builder.h"
#include "reader/string_library.h"

namespace {

using reader::StringLibrary;

const StringLibrary& GoodLibrary() {
  static const StringLibrary kLibrary =
      StringLibrary::FromBytes(testpe::Build(testpe::Library()), "good.dll");
  return kLibrary;
}

constexpr char16_t kUntouched = 0xBEEF;

struct WideCase {
  uint16_t id;
  int bufferChars;
  int expected;
  std::u16string text;
  bool touched = true;  // whether the NUL is written
};

TEST(LoadStringW, CopiesTruncatesAndTerminatesLikeWindows) {
  const WideCase cases[] = {
      {16, 100, 9, u"Lone pair"},
      {15, 100, 0, u"", false},   // block 1 not stored: buffer untouched
      {22, 100, 0, u""},          // empty entry inside stored block 2
      {271, 100, 0, u"", false},  // block 17 not stored
      {273, 100, 0, u""},         // empty entry just after a text
      {272, 100, 18, u"Later in the block"},
      {27227, 100, 16, u"Last description"},
      {27228, 100, 0, u""},
      {65535, 100, 0, u"", false},  // highest number, block 4096
      {20, 100, 32, u"Line feed then carriage return\n\r"},
      {16, 1, 0, u"", false},  // room for the NUL only: untouched
      {16, 2, 1, u"L"},
      {16, 9, 8, u"Lone pai"},    // one short of the text
      {16, 10, 9, u"Lone pair"},  // exactly the text and its NUL
      {15, 1, 0, u"", false},
      {22, 1, 0, u"", false},
      {22, 2, 0, u""},  // empty entry of a stored block: NUL written
      {65535, 2, 0, u"", false},
  };
  for (const WideCase& c : cases) {
    SCOPED_TRACE("id " + std::to_string(c.id) + ", buffer " + std::to_string(c.bufferChars));
    std::vector<char16_t> buffer(static_cast<size_t>(c.bufferChars) + 4, kUntouched);
    EXPECT_EQ(GoodLibrary().LoadStringW(c.id, buffer.data(), c.bufferChars), c.expected);
    if (!c.touched) {
      EXPECT_EQ(buffer[0], kUntouched);
      continue;
    }
    EXPECT_EQ(std::u16string(buffer.data()), c.text);
    for (size_t i = c.text.size() + 1; i < buffer.size(); ++i)
      ASSERT_EQ(buffer[i], kUntouched) << "written past the text's NUL at " << i;
  }
}

TEST(LoadStringW, ZeroSizedBufferIsLeftAloneAndViewGivesTheTextInPlace) {
  char16_t buffer[2] = {kUntouched, kUntouched};
  EXPECT_EQ(GoodLibrary().LoadStringW(16, buffer, 0), 0);
  EXPECT_EQ(buffer[0], kUntouched);
  EXPECT_EQ(GoodLibrary().View(16), u"Lone pair");
  EXPECT_TRUE(GoodLibrary().View(15).empty());
  EXPECT_EQ(GoodLibrary().View(16).data(), GoodLibrary().View(16).data())
      << "same storage every time";
}

TEST(LoadStringA, ConvertsToCodePage1252AndTruncatesByBytes) {
  struct Case {
    uint16_t id;
    int bufferBytes;
    int expected;
    std::string text;
  };
  const Case cases[] = {
      {17, 100, 17, "Bond length 1.5 \xC5"},
      {18, 100, 12, "Angle 109.5\xB0"},
      {19, 100, 14,
       "H\xFC"
       "ckel charges"},
      {17, 17, 16, "Bond length 1.5 "},
      {16, 2, 1, "L"},
      {16, 1, 0, ""},
      {15, 100, 0, ""},
      {15, 1, 0, ""},  // unlike the wide form, the NUL is written even without a block
      {22, 100, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("id " + std::to_string(c.id) + ", buffer " + std::to_string(c.bufferBytes));
    std::vector<char> buffer(static_cast<size_t>(c.bufferBytes) + 4, '#');
    EXPECT_EQ(GoodLibrary().LoadStringA(c.id, buffer.data(), c.bufferBytes), c.expected);
    EXPECT_EQ(std::string(buffer.data()), c.text);
    EXPECT_EQ(buffer[c.text.size() + 1], '#');
  }
}

TEST(LoadStringA, ZeroSizedBufferReturnsMinusOneUntouched) {
  char buffer[1] = {'#'};
  EXPECT_EQ(GoodLibrary().LoadStringA(16, buffer, 0), -1);
  EXPECT_EQ(buffer[0], '#');
  // No buffer at all, whatever size the caller claims: nothing is written.
  EXPECT_EQ(GoodLibrary().LoadStringA(16, nullptr, 8), -1);
}

TEST(LoadStringA, MapsTheWholeCodePageBestFitsAndReplacesTheRest) {
  // Every byte of code page 1252, the five undefined ones included, comes back as itself.
  std::u16string everyByte;
  std::string expected;
  for (int b = 1; b < 256; ++b) {
    everyByte += common::Cp1252ToChar(static_cast<unsigned char>(b));
    expected += static_cast<char>(b);
  }
  EXPECT_EQ(common::Cp1252ToChar(0x80), u'\u20AC');
  EXPECT_EQ(common::Cp1252ToChar(0x81), u'\u0081');
  EXPECT_EQ(common::Cp1252ToChar(0x9F), u'\u0178');

  const StringLibrary library = StringLibrary::FromBytes(testpe::Build(testpe::Library({
      {32, everyByte.substr(0, 127)},
      {33, everyByte.substr(127)},
      // angstrom sign, A with macron, fullwidth A, CJK, C1 control, right-to-left mark
      {34, u"\u212B \u0100 \uFF21 \u4E2D \u0080 \u200F"},
  })));
  EXPECT_EQ(library.Cp1252(32) + library.Cp1252(33), expected);
  char buffer[64];
  EXPECT_EQ(library.LoadStringA(34, buffer, sizeof buffer), 11);
  EXPECT_EQ(std::string(buffer), "\xC5 A A ? ? ?");
}

TEST(StringLibrary, TextUtf8AndCp1252FormsAgree) {
  EXPECT_EQ(GoodLibrary().Text(17), u"Bond length 1.5 \u00C5");
  EXPECT_EQ(GoodLibrary().Utf8(17), "Bond length 1.5 \xC3\x85");
  EXPECT_EQ(GoodLibrary().Cp1252(19),
            "H\xFC"
            "ckel charges");
  EXPECT_EQ(GoodLibrary().Utf8(15), "");
}

TEST(StringLibrary, PrefersUsEnglishThenTheFirstLanguagePresent) {
  testpe::ImageSpec spec;
  spec.resources = {
      {6, 2, 1031, testpe::StringBlock({{0, u"Deutsch"}})},
      {6, 2, 1033, testpe::StringBlock({{0, u"English"}})},
      {6, 3, 1036, testpe::StringBlock({{0, u"Fran\u00E7ais"}})},
      {6, 3, 1040, testpe::StringBlock({{0, u"Italiano"}})},
  };
  const StringLibrary library = StringLibrary::FromBytes(testpe::Build(spec));
  EXPECT_EQ(library.Text(16), u"English");
  EXPECT_EQ(library.Text(32), u"Fran\u00E7ais");
  ASSERT_EQ(library.StringBlocks().size(), 2u);
  EXPECT_EQ(library.StringBlocks()[0].language, 1033u);

  // On a German system the German block wins; French is still the first of block 3.
  const StringLibrary german = StringLibrary::FromBytes(testpe::Build(spec), "<memory>", 1031);
  EXPECT_EQ(german.Text(16), u"Deutsch");
  EXPECT_EQ(german.Text(32), u"Fran\u00E7ais");
}

TEST(StringLibrary, ListsEveryResourceLeafWithItsCodePage) {
  testpe::ImageSpec spec = testpe::Library();
  spec.resources[0].codePage = 0;
  const StringLibrary library = StringLibrary::FromBytes(testpe::Build(spec));
  // Blocks 2, 18 and 1702, then the version block and the manifest.
  ASSERT_EQ(library.Resources().size(), 5u);
  EXPECT_EQ(library.Resources()[0].type, 6u);
  EXPECT_EQ(library.Resources()[0].name, 2u);
  EXPECT_EQ(library.Resources()[0].codePage, 0u);
  EXPECT_EQ(library.Resources()[1].codePage, 1252u);
  EXPECT_EQ(library.Resources()[4].type, 24u);
  EXPECT_EQ(library.Resources()[4].name, 2u);
  EXPECT_EQ(library.Resources()[4].language, 1033u);

  // Named entries, which the directory counts apart from numbered ones and
  // lists first: read with their names, and the numbered entries after them
  // still found.
  spec.resources.push_back({24, 0, 1033, {'<', '/', '>'}, 1252, u"EXTRA"});
  spec.resources.push_back({6, 0, 1033, testpe::StringBlock({{0, u"named"}}), 1252, u"BLOCK"});
  const StringLibrary named = StringLibrary::FromBytes(testpe::Build(spec));
  ASSERT_EQ(named.Resources().size(), 7u);
  EXPECT_EQ(named.Resources()[0].nameText, u"BLOCK");
  EXPECT_EQ(named.Resources()[0].type, 6u);
  EXPECT_EQ(named.Resources()[1].nameText, u"");
  EXPECT_EQ(named.Resources()[1].name, 2u);
  EXPECT_EQ(named.Resources()[5].nameText, u"EXTRA");
  EXPECT_EQ(named.Resources()[5].type, 24u);
  EXPECT_EQ(named.Resources()[6].name, 2u);
  EXPECT_EQ(named.Manifest(), testpe::GoodManifest());
  EXPECT_EQ(named.Text(16), u"Lone pair");
  EXPECT_EQ(named.Text(27227), u"Last description");
}

}  // namespace

// The last block holds the highest numbers a 16-bit number reaches; a block
// named beyond it holds none and is passed over.
TEST(StringLibrary, TheLastBlockHoldsTheHighestNumbers) {
  testpe::ImageSpec spec;
  spec.resources = testpe::StringTable({
      {65519, u"Last of block 4095"},
      {65520, u"First of block 4096"},
      {65527, u"Inside block 4096"},
      {65535, u"Last of block 4096"},
  });
  spec.resources.push_back({6, 4097, 1033, testpe::StringBlock({{0, u"Beyond the numbers"}})});
  const StringLibrary library = StringLibrary::FromBytes(testpe::Build(spec));
  EXPECT_EQ(library.Text(65519), u"Last of block 4095");
  EXPECT_EQ(library.Text(65520), u"First of block 4096");
  EXPECT_EQ(library.Text(65527), u"Inside block 4096");
  EXPECT_EQ(library.Text(65535), u"Last of block 4096");
  EXPECT_EQ(library.Text(65534), u"");
  ASSERT_EQ(library.StringBlocks().size(), 2u);
  EXPECT_EQ(library.StringBlocks()[0].number, 4095u);
  EXPECT_EQ(library.StringBlocks()[1].number, 4096u);
  char16_t buffer[32];
  EXPECT_EQ(library.LoadStringW(65535, buffer, 32), 18);
  EXPECT_EQ(std::u16string(buffer), u"Last of block 4096");
  // A number wraps at 16 bits: nothing of block 4097 appears at 0..15.
  EXPECT_EQ(library.Text(0), u"");
}
