// The frame of the built corvmsg.dll: PE headers, the kinds of resource it
// carries, the version block, the manifest, and LoadString behaviour at the
// edges of the string table.
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "corvmsg_fixture.h"
#include "pe_builder.h"

namespace {

constexpr uint32_t kStringTableType = 6;
constexpr uint32_t kVersionType = 16;
constexpr uint32_t kManifestType = 24;
constexpr uint32_t kUsEnglish = 1033;
constexpr uint32_t kWesternCodePage = 1252;

// Lone-pair record: the first text of the table.
constexpr uint16_t kLonePair = 16;
const std::u16string kLonePairRecord = u"1 1 255 255 255   0.001 0.90 0.10 2  0 Lp Lone pair;";

TEST(Frame, IsA32BitWindowsGuiDllForWindowsXpOnWithoutExports) {
  const reader::PeHeaders& pe = Corvmsg().Headers();
  EXPECT_EQ(pe.machine, 0x014C);
  EXPECT_FALSE(pe.pe32plus);
  EXPECT_NE(pe.characteristics & 0x2000, 0) << "IMAGE_FILE_DLL not set";
  EXPECT_NE(pe.characteristics & 0x0100, 0) << "IMAGE_FILE_32BIT_MACHINE not set";
  EXPECT_EQ(pe.subsystem, 2);
  EXPECT_EQ(std::make_pair(pe.osMajor, pe.osMinor), (std::pair<uint16_t, uint16_t>{5, 1}));
  EXPECT_EQ(std::make_pair(pe.subsystemMajor, pe.subsystemMinor),
            (std::pair<uint16_t, uint16_t>{5, 1}));
  EXPECT_FALSE(pe.hasExportDirectory);
}

TEST(Frame, CarriesOnlyStringTableVersionAndManifestInUsEnglishUnderCodePage1252) {
  const auto& leaves = Corvmsg().Resources();
  ASSERT_FALSE(leaves.empty());
  std::set<std::pair<uint32_t, uint32_t>> seen;
  for (const reader::ResourceEntry& leaf : leaves) {
    SCOPED_TRACE("resource " + std::to_string(leaf.type) + "/" + std::to_string(leaf.name));
    EXPECT_TRUE(leaf.type == kStringTableType || leaf.type == kVersionType ||
                leaf.type == kManifestType);
    EXPECT_TRUE(leaf.nameText.empty()) << "resources are named by number only";
    EXPECT_EQ(leaf.language, kUsEnglish);
    EXPECT_EQ(leaf.codePage, kWesternCodePage);
    EXPECT_TRUE(seen.insert({leaf.type, leaf.name}).second) << "stored twice";
  }
  auto count = [&](uint32_t type) {
    return std::count_if(leaves.begin(), leaves.end(),
                         [&](const auto& l) { return l.type == type; });
  };
  EXPECT_EQ(count(kVersionType), 1);
  EXPECT_EQ(count(kManifestType), 1);
  EXPECT_TRUE(seen.count({kVersionType, 1}));
  EXPECT_TRUE(seen.count({kManifestType, 2}));
  // Block 1 (numbers 0 to 15) holds no text; block 2 starts with the lone pair.
  EXPECT_FALSE(seen.count({kStringTableType, 1}));
  EXPECT_TRUE(seen.count({kStringTableType, 2}));
  EXPECT_FALSE(seen.count({kStringTableType, 0}));
}

TEST(Frame, VersionBlockFixedPart) {
  const auto version = Corvmsg().Version();
  ASSERT_TRUE(version.has_value());
  EXPECT_EQ(version->signature, 0xFEEF04BDu);
  EXPECT_EQ(version->structVersion, 0x00010000u);
  EXPECT_EQ(version->fileVersionMS, 0x00080000u);
  EXPECT_EQ(version->fileVersionLS, 0u);
  EXPECT_EQ(version->productVersionMS, 0x00080000u);
  EXPECT_EQ(version->productVersionLS, 0u);
  EXPECT_EQ(version->fileFlagsMask, 0x3Fu);
  EXPECT_EQ(version->fileFlags, 0u);
  EXPECT_EQ(version->fileOS, 0x4u);
  EXPECT_EQ(version->fileType, 0x2u);
  EXPECT_EQ(version->fileSubtype, 0u);
  EXPECT_EQ(version->fileDateMS, 0u);
  EXPECT_EQ(version->fileDateLS, 0u);
  EXPECT_EQ(version->translation, (std::vector<uint16_t>{0x0409, 0x04E4}));
}

TEST(Frame, VersionStringsInOrder) {
  const auto version = Corvmsg().Version();
  ASSERT_TRUE(version.has_value());
  ASSERT_EQ(version->stringTables.size(), 1u);
  const auto& [key, entries] = version->stringTables.front();
  EXPECT_EQ(key, u"040904E4");

  const std::vector<std::pair<std::u16string, std::u16string>> fixed = {
      {u"CompanyName", u"Quorrel, Inc."},
      {u"FileDescription", u"String table resource for Corvane"},
      {u"FileVersion", u"8.0.0.0"},
      {u"InternalName", u"corvmsg.dll"},
      {u"LegalCopyright", u""},   // the maker's notice, checked below
      {u"LegalTrademarks", u""},  // the maker's notice, checked below
      {u"OriginalFilename", u"corvmsg.dll"},
      {u"ProductName", u"Corvane"},
      {u"ProductVersion", u"8.0"},
  };
  ASSERT_EQ(entries.size(), fixed.size());
  for (size_t i = 0; i < fixed.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(entries[i].first, fixed[i].first);
    if (!fixed[i].second.empty()) {
      EXPECT_EQ(entries[i].second, fixed[i].second);
    }
    // Values are stored without their terminating NUL in the reader's view.
    EXPECT_EQ(entries[i].second.find(u'\0'), std::u16string::npos);
  }
  const std::u16string& copyright = entries[4].second;
  EXPECT_NE(copyright.find(u"Copyright"), std::u16string::npos) << "no notice of rights";
  EXPECT_NE(copyright.find(u"Quorrel, Inc."), std::u16string::npos);
  EXPECT_NE(copyright.find_first_of(u"0123456789"), std::u16string::npos) << "no years";
  const std::u16string& trademarks = entries[5].second;
  EXPECT_NE(trademarks.find(u"Corvane"), std::u16string::npos);
  EXPECT_NE(trademarks.find(u"trademark"), std::u16string::npos);
}

TEST(Frame, ManifestAsksForTheCallersRightsAndNothingElse) {
  const auto manifest = Corvmsg().Manifest();
  ASSERT_TRUE(manifest.has_value());
  EXPECT_EQ(*manifest, testpe::GoodManifest());
}

// Numbers that hold no text: outside every band, or inside a stored block
// of the element and name tables.
// A number without a text fetches as 0. As Windows' LoadStringW does, the wide
// form writes an empty text when the number's block is stored (its entry is
// empty) and leaves the buffer alone when the block is not stored at all;
// the 8-bit form always leaves an empty text.
TEST(Frame, NumbersWithoutTextLoadAsZeroAndEmpty) {
  struct Case {
    uint16_t number;
    bool blockStored;
  };
  std::vector<Case> cases = {{0, false},     {1, false},  {15, false}, {255, false},
                             {65535, false}, {120, true}, {286, true}, {287, true}};
  for (uint16_t n = 261; n <= 272; ++n) cases.push_back({n, true});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    char16_t wide[8] = {u'x', u'x', u'x'};
    EXPECT_EQ(Corvmsg().LoadStringW(c.number, wide, 8), 0);
    EXPECT_EQ(wide[0], c.blockStored ? u'\0' : u'x');
    char narrow[8] = {'x', 'x', 'x'};
    EXPECT_EQ(Corvmsg().LoadStringA(c.number, narrow, 8), 0);
    EXPECT_EQ(narrow[0], '\0');
    EXPECT_TRUE(Corvmsg().Text(c.number).empty());
  }
}

TEST(Frame, FirstTextIsTheLonePairRecordAtSixteen) {
  char16_t buffer[200];
  const int length = Corvmsg().LoadStringW(kLonePair, buffer, 200);
  EXPECT_EQ(length, static_cast<int>(kLonePairRecord.size()));
  EXPECT_EQ(std::u16string(buffer), kLonePairRecord);
}

// A short buffer gets the start of the text, ended by NUL; the return value
// counts what was copied.
TEST(Frame, ShortBuffersCutTheTextAndEndItWithNul) {
  struct Case {
    int bufferChars;
    int copied;
  };
  const Case cases[] = {
      {1, 0},
      {2, 1},
      {10, 9},
      {static_cast<int>(kLonePairRecord.size()), static_cast<int>(kLonePairRecord.size()) - 1},
      {static_cast<int>(kLonePairRecord.size()) + 1, static_cast<int>(kLonePairRecord.size())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bufferChars);
    std::vector<char16_t> wide(c.bufferChars + 4, u'#');
    EXPECT_EQ(Corvmsg().LoadStringW(kLonePair, wide.data(), c.bufferChars), c.copied);
    EXPECT_EQ(std::u16string(wide.data(), c.copied), kLonePairRecord.substr(0, c.copied));
    // With room for the NUL only, LoadStringW leaves the buffer as it was.
    EXPECT_EQ(wide[c.copied], c.bufferChars == 1 ? u'#' : u'\0');
    EXPECT_EQ(wide[c.bufferChars], u'#') << "wrote past the buffer";

    std::vector<char> narrow(c.bufferChars + 4, '#');
    EXPECT_EQ(Corvmsg().LoadStringA(kLonePair, narrow.data(), c.bufferChars), c.copied);
    EXPECT_EQ(std::string(narrow.data(), c.copied),
              std::string(kLonePairRecord.begin(), kLonePairRecord.begin() + c.copied));
    EXPECT_EQ(narrow[c.copied], '\0');
    EXPECT_EQ(narrow[c.bufferChars], '#') << "wrote past the buffer";
  }
}

// The 8-bit form converts through code page 1252: one byte per character.
TEST(Frame, EightBitLoadGivesCodePage1252Bytes) {
  struct Case {
    uint16_t number;
    std::string bytes;
  };
  const Case cases[] = {
      {4128, " (build to %g \xC5)"},  // angstrom sign
      {4144, " (build to %g\xB0)"},   // degree sign
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    char buffer[64];
    EXPECT_EQ(Corvmsg().LoadStringA(c.number, buffer, sizeof buffer),
              static_cast<int>(c.bytes.size()));
    EXPECT_EQ(std::string(buffer), c.bytes);
    EXPECT_EQ(Corvmsg().Cp1252(c.number), c.bytes);
  }
  EXPECT_EQ(Corvmsg().Text(4128).back(), u')');
  EXPECT_EQ(Corvmsg().Text(4128)[14], u'\u00C5')
      << "stored as U+00C5, not the separate angstrom sign";
}

// A line feed followed by a carriage return survives storage and loading
// in that order, through both forms of the call.
TEST(Frame, LineFeedThenCarriageReturnKeptInOrder) {
  const std::u16string expected =
      u"Failure initializing CD.  Possibly\n\r due to insufficient memory.";
  char16_t wide[128];
  EXPECT_EQ(Corvmsg().LoadStringW(18179, wide, 128), static_cast<int>(expected.size()));
  EXPECT_EQ(std::u16string(wide), expected);
  char narrow[128];
  EXPECT_EQ(Corvmsg().LoadStringA(18179, narrow, 128), static_cast<int>(expected.size()));
  EXPECT_EQ(std::string(narrow),
            "Failure initializing CD.  Possibly\n\r due to insufficient memory.");
}

}  // namespace
