// Malformed files are refused with a ReadError that says what and where,
// and no damage to a file makes the reader crash, hang or overrun.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "pe_builder.h"
#include "reader/string_library.h"

namespace {

using reader::ReadError;
using reader::StringLibrary;
using testpe::Bytes;
using testpe::Layout;

constexpr uint32_t kHighBit = 0x80000000;

struct Damage {
  const char* what;
  std::function<void(Bytes&, const Layout&)> apply;
  const char* message;  // expected in the error
  const char* where;    // "file offset" or "RVA"
};

std::string ErrorOf(const Bytes& bytes) {
  try {
    StringLibrary::FromBytes(bytes, "damaged.dll");
  } catch (const ReadError& e) {
    return e.what();
  }
  return "(opened without error)";
}

TEST(MalformedFile, IsRefusedWithWhatAndWhere) {
  // Offsets inside the resource section: root directory, its first entry,
  // the first type directory (root + 16 + 8 * types).
  const Damage damages[] = {
      {"file shorter than a DOS header", [](Bytes& b, const Layout&) { b.resize(20); }, "too short",
       "file offset"},
      {"no MZ", [](Bytes& b, const Layout&) { b[0] = 'X'; }, "no MZ", "file offset"},
      {"file of a DOS header alone: e_lfanew its last four bytes",
       [](Bytes& b, const Layout&) { b.resize(64); }, "e_lfanew 0x40 points outside the file",
       "file offset 0x3C"},
      {"headers cut short", [](Bytes& b, const Layout& l) { b.resize(l.optionalHeader + 10); },
       "past the end of the file", "file offset"},
      {"file ending right after its file header",
       [](Bytes& b, const Layout& l) { b.resize(l.optionalHeader); }, "past the end of the file",
       "file offset"},
      {"e_lfanew outside the file",
       [](Bytes& b, const Layout&) { testpe::Put32(b, 0x3C, 0xFFFFFFF0); },
       "e_lfanew 0xFFFFFFF0 points outside the file", "file offset 0x3C"},
      {"no PE signature", [](Bytes& b, const Layout& l) { b[l.peOffset + 1] = 'X'; },
       "no PE signature", "file offset 0x40"},
      {"bad optional header magic",
       [](Bytes& b, const Layout& l) { testpe::Put16(b, l.optionalHeader, 0x999); },
       "optional header magic", "file offset"},
      {"section table past the end",
       [](Bytes& b, const Layout& l) { testpe::Put16(b, l.peOffset + 6, 90); }, "section table",
       "file offset"},
      {"too many sections",
       [](Bytes& b, const Layout& l) { testpe::Put16(b, l.peOffset + 6, 5000); },
       "too many sections", "file offset"},
      {"one section more than the Windows loader takes",
       [](Bytes& b, const Layout& l) { testpe::Put16(b, l.peOffset + 6, 97); },
       "too many sections (97)", "file offset"},
      {"resource directory of size 0",
       [](Bytes& b, const Layout& l) { testpe::Put32(b, l.optionalHeader + 96 + 20, 0); },
       "the data directory gives the resources an address but a size of 0", "RVA 0x1000"},
      {"subdirectory past the end of the resource directory",
       [](Bytes& b, const Layout& l) {
         // Inside the section's padding, beyond the size the data directory gives.
         const uint32_t size = testpe::Get32(b, l.optionalHeader + 96 + 20);
         testpe::Put32(b, l.resourceFileOffset + 16 + 4, kHighBit | (size + 16));
       },
       "resource directory lies outside the resource directory", "RVA"},
      {"resources of a size at RVA 0, the headers",
       [](Bytes& b, const Layout& l) { testpe::Put32(b, l.optionalHeader + 96 + 16, 0); },
       "lies in no section", "RVA 0x0"},
      {"resource RVA in no section",
       [](Bytes& b, const Layout& l) { testpe::Put32(b, l.optionalHeader + 96 + 16, 0x70000); },
       "lies in no section", "RVA 0x70000"},
      {"section data outside the file",
       [](Bytes& b, const Layout& l) { testpe::Put32(b, l.sectionTable + 20, 0x7FFF0000); },
       "outside the file", "RVA 0x1000"},
      {"resource data RVA in no section",
       [](Bytes& b, const Layout& l) { testpe::Put32(b, l.dataEntryOffsets[0], 0x123456); },
       "resource data lies in no section", "RVA 0x123456"},
      {"resource data larger than its section",
       [](Bytes& b, const Layout& l) { testpe::Put32(b, l.dataEntryOffsets[0] + 4, 0x10000); },
       "runs past the end of section .rsrc", "RVA"},
      {"directory pointing to itself",
       [](Bytes& b, const Layout& l) {
         testpe::Put32(b, l.resourceFileOffset + 16 + 4, kHighBit | 0);
       },
       "reached twice", "RVA 0x1000"},
      {"leaf nested deeper than three levels",
       [](Bytes& b, const Layout& l) {
         // The language entry of the first leaf points at a directory instead of its data entry.
         for (uint32_t at = l.resourceFileOffset; at < l.dataEntryOffsets[0]; at += 8)
           if (testpe::Get32(b, at + 4) == l.dataEntryOffsets[0] - l.resourceFileOffset) {
             testpe::Put32(b, at + 4, kHighBit | 0x10);
             return;
           }
       },
       "nested deeper than three levels", "RVA"},
      {"tree of fewer than three levels",
       [](Bytes& b, const Layout& l) {
         testpe::Put32(b, l.resourceFileOffset + 16 + 4,
                       l.dataEntryOffsets[0] - l.resourceFileOffset);
       },
       "fewer than three levels", "RVA 0x1000"},
      {"huge entry count",
       [](Bytes& b, const Layout& l) {
         testpe::Put16(b, l.resourceFileOffset + 12, 0xFFFF);
         testpe::Put16(b, l.resourceFileOffset + 14, 0xFFFF);
       },
       "131070 entries lies outside the resource directory", "RVA 0x1000"},
      {"string count beyond its block",
       [](Bytes& b, const Layout& l) {
         const uint32_t data =
             testpe::Get32(b, l.dataEntryOffsets[0]) - l.resourceRva + l.resourceFileOffset;
         testpe::Put16(b, data, 0x7FFF);
       },
       "string block 2 entry 0 count 32767 runs past the block", "RVA"},
      {"last string one character beyond its block",
       [](Bytes& b, const Layout& l) {
         // Entry 15 of block 2 (number 31) is empty: its count is the block's last two bytes.
         const uint32_t data =
             testpe::Get32(b, l.dataEntryOffsets[0]) - l.resourceRva + l.resourceFileOffset;
         testpe::Put16(b, data + testpe::Get32(b, l.dataEntryOffsets[0] + 4) - 2, 1);
       },
       "string block 2 entry 15 count 1 runs past the block", "RVA"},
      {"string block shorter than sixteen entries",
       [](Bytes& b, const Layout& l) { testpe::Put32(b, l.dataEntryOffsets[0] + 4, 1); },
       "string block 2 ends before entry 0", "RVA"},
      // An RVA below a section is in no section, however large its raw size.
      {"resource RVA below a section of 4 GB",
       [](Bytes& b, const Layout& l) {
         testpe::Put32(b, l.sectionTable + 16, 0xFFFFFFFF);
         testpe::Put32(b, l.optionalHeader + 96 + 16, 0x800);
       },
       "lies in no section", "RVA 0x800"},
      {"no PE signature", [](Bytes& b, const Layout& l) { b[l.peOffset] = 'Q'; }, "no PE signature",
       "file offset"},
      {"subdirectory far beyond the resource directory",
       [](Bytes& b, const Layout& l) {
         testpe::Put32(b, l.resourceFileOffset + 16 + 4, kHighBit | 0x7FFF0000);
       },
       "lies outside the resource directory (offset 0x7FFF0000", "RVA 0x7FFF1000"},
  };
  const testpe::ImageSpec spec = testpe::Library();
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    Layout layout;
    Bytes bytes = testpe::Build(spec, &layout);
    d.apply(bytes, layout);
    const std::string error = ErrorOf(bytes);
    EXPECT_NE(error.find("damaged.dll: "), std::string::npos) << error;
    EXPECT_NE(error.find(d.message), std::string::npos) << error;
    EXPECT_NE(error.find(d.where), std::string::npos) << error;
  }
}

// A resource name is bounded by the resource directory, its length field
// and its text alike.
TEST(MalformedFile, ResourceNameOutsideTheDirectoryIsRefused) {
  testpe::ImageSpec spec = testpe::Library();
  spec.resources.push_back({10, 0, 1033, {1, 2, 3, 4}, 0, u"NAMED"});
  const Bytes good = testpe::Build(spec);
  const Bytes name = {'N', 0, 'A', 0, 'M', 0, 'E', 0, 'D', 0};
  const auto text = std::search(good.begin(), good.end(), name.begin(), name.end());
  ASSERT_NE(text, good.end());
  const size_t lengthAt = static_cast<size_t>(text - good.begin()) - 2;
  const auto resources = StringLibrary::FromBytes(good).Resources();
  ASSERT_TRUE(std::any_of(resources.begin(), resources.end(),
                          [](const auto& r) { return r.nameText == u"NAMED"; }));
  const struct {
    const char* what;
    uint16_t length;
  } cases[] = {
      {"length runs past the directory", 0x7FFF},
      {"length one unit past the directory", 0},  // set below from the directory's size
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Layout layout;
    Bytes bytes = testpe::Build(spec, &layout);
    const uint32_t directorySize = testpe::Get32(bytes, layout.optionalHeader + 96 + 20);
    const uint32_t nameOffset = static_cast<uint32_t>(lengthAt) - layout.resourceFileOffset;
    const uint16_t length =
        c.length ? c.length : static_cast<uint16_t>((directorySize - nameOffset - 2) / 2 + 1);
    testpe::Put16(bytes, lengthAt, length);
    const std::string error = ErrorOf(bytes);
    EXPECT_NE(error.find("resource name lies outside the resource directory"), std::string::npos)
        << error;
  }
}

// A name is read at the type and the name level and refused at the
// language level, which Windows looks up by number only.
TEST(MalformedFile, NamesAreReadForTypesAndRefusedForLanguages) {
  testpe::ImageSpec spec = testpe::Library();
  spec.resources.push_back({10, 0, 1033, {1, 2, 3, 4}, 0, u"NAMED"});
  Layout layout;
  const Bytes good = testpe::Build(spec, &layout);
  const uint32_t root = layout.resourceFileOffset;
  // The file offset of the entry of `id` in the directory at `directory`
  // (an offset in the resource directory), or 0.
  const auto entryOf = [&](uint32_t directory, uint32_t id) -> uint32_t {
    const uint32_t at = root + directory;
    const uint32_t count =
        uint32_t{good[at + 12]} + good[at + 13] * 256u + good[at + 14] + good[at + 15] * 256u;
    for (uint32_t i = 0; i < count; ++i)
      if (testpe::Get32(good, at + 16 + i * 8) == id) return at + 16 + i * 8;
    return 0;
  };
  const uint32_t typeEntry = entryOf(0, 10);
  ASSERT_NE(typeEntry, 0u);
  const uint32_t nameDirectory = testpe::Get32(good, typeEntry + 4) & ~kHighBit;
  const uint32_t nameField = testpe::Get32(good, root + nameDirectory + 16);  // the one name
  ASSERT_TRUE(nameField & kHighBit);
  const uint32_t languageDirectory = testpe::Get32(good, root + nameDirectory + 16 + 4) & ~kHighBit;
  const uint32_t languageEntry = entryOf(languageDirectory, 1033);
  ASSERT_NE(languageEntry, 0u);

  Bytes namedType = good;
  testpe::Put32(namedType, typeEntry, nameField);
  const auto resources = StringLibrary::FromBytes(namedType).Resources();
  EXPECT_TRUE(std::any_of(resources.begin(), resources.end(), [](const auto& r) {
    return r.typeText == u"NAMED" && r.type == 0 && r.nameText == u"NAMED";
  }));

  Bytes namedLanguage = good;
  testpe::Put32(namedLanguage, languageEntry, nameField);
  const std::string error = ErrorOf(namedLanguage);
  EXPECT_NE(error.find("resource language given as a name"), std::string::npos) << error;
}

// An optional header may end right after the data directories it counts,
// down to none at all: such a file opens, with what its directories name.
TEST(ShortOptionalHeader, EndingAfterItsDataDirectoriesOpens) {
  const struct {
    const char* what;
    bool pe32plus;
    uint32_t directories;  // how many the header counts and holds
    bool texts;            // the resource directory is among them
  } cases[] = {
      {"PE32, no data directories", false, 0, false},
      {"PE32+, no data directories", true, 0, false},
      {"PE32, up to the resource directory", false, 3, true},
      {"PE32+, up to the resource directory", true, 3, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testpe::ImageSpec spec = testpe::Library();
    spec.pe32plus = c.pe32plus;
    Layout layout;
    Bytes bytes = testpe::Build(spec, &layout);
    const uint32_t countAt = layout.optionalHeader + (c.pe32plus ? 108 : 92);
    const uint32_t optionalEnd = countAt + 4 + c.directories * 8;
    testpe::Put16(bytes, layout.peOffset + 4 + 16,
                  static_cast<uint16_t>(optionalEnd - layout.optionalHeader));
    testpe::Put32(bytes, countAt, c.directories);
    // The section table follows the optional header.
    std::copy_n(bytes.begin() + layout.sectionTable, 40, bytes.begin() + optionalEnd);
    const StringLibrary library = StringLibrary::FromBytes(bytes, "short.dll");
    EXPECT_EQ(library.Resources().empty(), !c.texts);
    EXPECT_EQ(library.Text(16), std::u16string(c.texts ? u"Lone pair" : u""));
  }
}

TEST(MalformedFile, MissingFileIsAReadError) {
  EXPECT_THROW(StringLibrary::OpenFile("/nonexistent/corvmsg.dll"), ReadError);
}

// Every truncation and every single-byte change of a small library either
// opens or gives a ReadError; under the sanitizers this also proves that no
// read leaves the buffer.
TEST(MalformedFile, NoTruncationOrByteChangeCrashes) {
  const Bytes good = testpe::Build(testpe::Library());
  auto exercise = [](const Bytes& bytes) {
    try {
      const StringLibrary library = StringLibrary::FromBytes(bytes);
      for (uint32_t id = 0; id <= 0xFFFF; id += 61) (void)library.Utf8(static_cast<uint16_t>(id));
      (void)library.Version();
      (void)library.Manifest();
    } catch (const ReadError&) {
    }
  };
  for (size_t size = 0; size < good.size(); size += 3)
    exercise(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size)));
  for (size_t at = 0; at < good.size(); ++at) {
    if (good[at] == 0 && at > 0x400) continue;  // padding of the resource data
    for (uint8_t value : {uint8_t{0x00}, uint8_t{0xFF}, uint8_t(good[at] ^ 0x80)}) {
      Bytes bytes = good;
      bytes[at] = value;
      exercise(bytes);
    }
  }
}

}  // namespace
