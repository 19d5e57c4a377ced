// Reading the version block and the manifest.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/hex.h"
#include "pe_builder.h"
#include "reader/string_library.h"

namespace {

using reader::StringLibrary;

// Builds PE images in memory and reads their version block and manifest back through
// StringLibrary. A good image must give the builder's own values, one without the resource an
// empty result, and one with a damaged version block a ReadError. Damage is done to the block's
// bytes before an image is built around them.
TEST(VersionBlock, ReadsFixedPartStringTableAndTranslation) {
  const StringLibrary library = StringLibrary::FromBytes(testpe::Build(testpe::Library()));
  const auto version = library.Version();
  ASSERT_TRUE(version);
  EXPECT_EQ(version->signature, 0xFEEF04BDu);
  EXPECT_EQ(version->structVersion, 0x00010000u);
  EXPECT_EQ(version->fileVersionMS, 0x00080000u);
  EXPECT_EQ(version->fileFlagsMask, 0x3Fu);
  EXPECT_EQ(version->fileOS, 4u);
  EXPECT_EQ(version->fileType, 2u);
  EXPECT_EQ(version->fileDateLS, 0u);
  ASSERT_EQ(version->stringTables.size(), 1u);
  EXPECT_EQ(version->stringTables[0].first, u"040904E4");
  EXPECT_EQ(version->stringTables[0].second, testpe::GoodVersion().tables[0].entries);
  EXPECT_EQ(version->translation, (std::vector<uint16_t>{0x0409, 0x04E4}));

  // A value that fills its entry to the end without a NUL is read whole: the
  // last entry's "8.0" and its NUL become "8.01".
  testpe::Bytes block = testpe::VersionBlock(testpe::GoodVersion());
  const testpe::Bytes withNul = {'8', 0, '.', 0, '0', 0, 0, 0};
  // Searched from the end, since "8.0" may also close an earlier entry. Byte 6 is the low half of
  // the UTF-16 NUL, so the patch makes it a character without changing the block's size or its
  // length fields.
  const auto at = std::find_end(block.begin(), block.end(), withNul.begin(), withNul.end());
  ASSERT_NE(at, block.end());
  *(at + 6) = '1';
  testpe::ImageSpec spec = testpe::Library();
  spec.resources[spec.resources.size() - 2].data = block;
  const auto unterminated = StringLibrary::FromBytes(testpe::Build(spec)).Version();
  ASSERT_TRUE(unterminated);
  ASSERT_EQ(unterminated->stringTables.size(), 1u);
  EXPECT_EQ(unterminated->stringTables[0].second.back(),
            (std::pair<std::u16string, std::u16string>{u"ProductVersion", u"8.01"}));
}

TEST(VersionBlock, AbsentIsEmptyAndMalformedIsAReadError) {
  testpe::ImageSpec spec;
  spec.resources = testpe::StringTable({{16, u"Text"}});
  EXPECT_FALSE(StringLibrary::FromBytes(testpe::Build(spec)).Version());

  testpe::Bytes block = testpe::VersionBlock(testpe::GoodVersion());
  testpe::Put16(block, 0, static_cast<uint16_t>(block.size() + 8));  // longer than its data
  spec.resources.push_back({16, 1, 1033, block});
  // Loading stands outside the throw check: the bad length must not stop the image from loading,
  // and shows when Version() reads the block.
  const StringLibrary library = StringLibrary::FromBytes(testpe::Build(spec));
  EXPECT_THROW(library.Version(), reader::ReadError);

  testpe::Bytes cut = testpe::VersionBlock(testpe::GoodVersion());
  // 6 bytes of header, 32 of key and 2 of padding make 40, so the block ends where its fixed part
  // would start. The length field is set to match, which leaves the missing part as the error.
  cut.resize(40);
  testpe::Put16(cut, 0, 40);
  spec.resources.back().data = cut;
  EXPECT_THROW(StringLibrary::FromBytes(testpe::Build(spec)).Version(), reader::ReadError);
}

// A damaged version block is refused with what is wrong and where.
TEST(VersionBlock, DamageIsRefusedWithWhatAndWhere) {
  const testpe::Bytes good = testpe::VersionBlock(testpe::GoodVersion());
  const testpe::Bytes key = {'T', 0, 'r', 0, 'a', 0, 'n', 0, 's', 0, 'l', 0, 'a', 0};
  const size_t translation =
      static_cast<size_t>(std::search(good.begin(), good.end(), key.begin(), key.end()) -
                          good.begin()) -
      6;  // the entry's length, value length and type come before its key
  ASSERT_LT(translation, good.size());
  const struct {
    const char* what;
    size_t at;
    uint16_t value;
    const char* message;
    size_t failsAt;  // where the message says the fault lies, from the block's start
  } cases[] = {
      // Its two words fill the entry; one byte more runs past it.
      {"Translation value one byte longer than its entry", translation + 2, 5,
       "Translation value runs past its entry", translation},
      {"Translation value far longer than its entry", translation + 2, 0xFFFF,
       "Translation value runs past its entry", translation},
      {"block longer than its data", 0, static_cast<uint16_t>(good.size() + 8),
       "version block entry length", 0},
      // An entry's length, value length and type take six bytes of its own.
      {"Translation entry shorter than its own header", translation, 4,
       "version block entry length 4 does not fit its parent", translation},
      {"key not VS_VERSION_INFO", 6, 'W', "version block key is not VS_VERSION_INFO", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testpe::Bytes block = good;
    testpe::Put16(block, c.at, c.value);
    testpe::ImageSpec spec = testpe::Library();
    spec.resources[spec.resources.size() - 2].data = block;
    const StringLibrary library = StringLibrary::FromBytes(testpe::Build(spec), "damaged.dll");
    const auto entry = std::find_if(library.Resources().begin(), library.Resources().end(),
                                    [](const auto& r) { return r.type == 16; });
    ASSERT_NE(entry, library.Resources().end());
    const std::string where = "(RVA " + common::Hex(uint64_t{entry->rva} + c.failsAt) + ")";
    try {
      (void)library.Version();
      ADD_FAILURE() << "read without error";
    } catch (const reader::ReadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("damaged.dll: "), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(where), std::string::npos) << e.what() << " " << where;
    }
  }
}

// Of the variables of VarFileInfo, only Translation gives the translation.
TEST(VersionBlock, OnlyTheTranslationVariableIsRead) {
  testpe::Bytes block = testpe::VersionBlock(testpe::GoodVersion());
  const testpe::Bytes key = {'T', 0, 'r', 0, 'a', 0, 'n', 0, 's', 0, 'l', 0, 'a', 0};
  const auto at = std::search(block.begin(), block.end(), key.begin(), key.end());
  ASSERT_NE(at, block.end());
  *at = 'X';
  testpe::ImageSpec spec = testpe::Library();
  spec.resources[spec.resources.size() - 2].data = block;
  const auto version = StringLibrary::FromBytes(testpe::Build(spec)).Version();
  ASSERT_TRUE(version);
  EXPECT_TRUE(version->translation.empty());
  EXPECT_EQ(version->stringTables.size(), 1u);
}

TEST(Manifest, ReturnsTheStoredBytes) {
  const StringLibrary library = StringLibrary::FromBytes(testpe::Build(testpe::Library()));
  EXPECT_EQ(library.Manifest(), testpe::GoodManifest());

  testpe::ImageSpec spec;
  spec.resources = testpe::StringTable({{16, u"Text"}});
  EXPECT_FALSE(StringLibrary::FromBytes(testpe::Build(spec)).Manifest());
}

}  // namespace
