// Reading the version block and the manifest.
#include <gtest/gtest.h>

#include "pe_builder.h"
#include "reader/string_library.h"

namespace {

using reader::StringLibrary;

TEST(VersionBlock, ReadsFixedPartStringTableAndTranslation) {
  const StringLibrary library = StringLibrary::fromBytes(testpe::build(testpe::library()));
  const auto version = library.version();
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
  EXPECT_EQ(version->stringTables[0].second, testpe::goodVersion().tables[0].entries);
  EXPECT_EQ(version->translation, (std::vector<uint16_t>{0x0409, 0x04E4}));
}

TEST(VersionBlock, AbsentIsEmptyAndMalformedIsAReadError) {
  testpe::ImageSpec spec;
  spec.resources = testpe::stringTable({{16, u"Text"}});
  EXPECT_FALSE(StringLibrary::fromBytes(testpe::build(spec)).version());

  testpe::Bytes block = testpe::versionBlock(testpe::goodVersion());
  testpe::put16(block, 0, static_cast<uint16_t>(block.size() + 8));  // longer than its data
  spec.resources.push_back({16, 1, 1033, block});
  const StringLibrary library = StringLibrary::fromBytes(testpe::build(spec));
  EXPECT_THROW(library.version(), reader::ReadError);

  testpe::Bytes cut = testpe::versionBlock(testpe::goodVersion());
  cut.resize(40);
  testpe::put16(cut, 0, 40);
  spec.resources.back().data = cut;
  EXPECT_THROW(StringLibrary::fromBytes(testpe::build(spec)).version(), reader::ReadError);
}

TEST(Manifest, ReturnsTheStoredBytes) {
  const StringLibrary library = StringLibrary::fromBytes(testpe::build(testpe::library()));
  EXPECT_EQ(library.manifest(), testpe::goodManifest());

  testpe::ImageSpec spec;
  spec.resources = testpe::stringTable({{16, u"Text"}});
  EXPECT_FALSE(StringLibrary::fromBytes(testpe::build(spec)).manifest());
}

}  // namespace
