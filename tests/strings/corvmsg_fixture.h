// Opens the built corvmsg.dll once for every test of the string table.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "reader/string_library.h"

inline const reader::StringLibrary& Corvmsg() {
  static const reader::StringLibrary kLibrary = reader::StringLibrary::OpenFile(CORVMSG_DLL);
  return kLibrary;
}

inline bool BlockStored(uint16_t number) {
  const auto& blocks = Corvmsg().StringBlocks();
  return std::any_of(blocks.begin(), blocks.end(),
                     [&](const reader::StringBlock& b) { return b.number == number / 16 + 1; });
}

// A number without a text fetches as 0 through both calls. As Windows'
// LoadStringW does, the wide form writes an empty text when the number's block
// is stored and leaves the buffer alone when it is not; the 8-bit form always
// leaves an empty text.
inline void ExpectNoText(uint16_t number) {
  SCOPED_TRACE("number " + std::to_string(number));
  EXPECT_TRUE(Corvmsg().Text(number).empty());
  char16_t wide[8] = {u'x', u'x'};
  EXPECT_EQ(Corvmsg().LoadStringW(number, wide, 8), 0);
  EXPECT_EQ(wide[0], BlockStored(number) ? u'\0' : u'x');
  char narrow[8] = {'x', 'x'};
  EXPECT_EQ(Corvmsg().LoadStringA(number, narrow, 8), 0);
  EXPECT_EQ(narrow[0], '\0');
}
