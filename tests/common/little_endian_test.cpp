// Little-endian integers and UTF-16LE texts.
#include "common/little_endian.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(LittleEndian, ReadsAndWritesTheLowByteFirst) {
  const std::uint8_t bytes[] = {0x01, 0x02, 0x03, 0xF4};
  EXPECT_EQ(common::ReadLe16(bytes), 0x0201u);
  EXPECT_EQ(common::ReadLe32(bytes), 0xF4030201u);

  // The 0xAA at each end are guards: a write of more than four bytes, or at the wrong offset,
  // would change one of them.
  std::uint8_t out[6] = {0xAA, 0, 0, 0, 0, 0xAA};
  // 1252 is 0x04E4, so the value is 0xE40404E4, stored as E4 04 04 E4.
  common::WriteLe32(out + 1, 0xE4040000u | 1252u);
  EXPECT_EQ(std::vector<std::uint8_t>(out, out + 6),
            (std::vector<std::uint8_t>{0xAA, 0xE4, 0x04, 0x04, 0xE4, 0xAA}));
}

TEST(LittleEndian, Utf16TextIgnoresALastOddByte) {
  // Eleven bytes make five code units, the last two (D83D DE00) being the surrogate pair of
  // U+1F600; the lone 'x' is dropped.
  const std::vector<std::uint8_t> bytes = {'H',  0,    0xC5, 0,    0xAC, 0x20,
                                           0x3D, 0xD8, 0x00, 0xDE, 'x'};
  EXPECT_EQ(common::ReadUtf16Le(bytes), u"H\u00C5\u20AC\U0001F600");
  EXPECT_EQ(common::ReadUtf16Le({}), u"");
}

TEST(LittleEndian, Utf16TextWritesTheLowByteFirstAndReadsBack) {
  const std::u16string text = u"H\u00C5\u20AC\U0001F600";
  const std::string bytes = common::Utf16LeBytes(text);
  // The length is given because the text's bytes contain zeros.
  EXPECT_EQ(bytes, std::string("H\0\xC5\0\xAC\x20\x3D\xD8\x00\xDE", 10));
  EXPECT_EQ(
      common::ReadUtf16Le({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}),
      text);
}

}  // namespace
