// The shared text codec: code page 1252 in both directions, with the two
// fallbacks side by side, and UTF-8 <-> UTF-16.
#include "common/text_codec.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "common/little_endian.h"

namespace {

using common::Cp1252Fallback;

TEST(Cp1252, EveryByteRoundTripsUnderBothFallbacks) {
  std::string everyByte;
  for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
  const std::u16string text = common::Cp1252ToUtf16(everyByte);
  ASSERT_EQ(text.size(), 256u);
  EXPECT_EQ(text[0x80], u'\u20AC');
  EXPECT_EQ(text[0x81], u'\u0081');  // undefined in the code page: its control character
  EXPECT_EQ(text[0x9F], u'\u0178');
  EXPECT_EQ(text[0xE9], u'\u00E9');
  EXPECT_EQ(common::Utf16ToCp1252(text, Cp1252Fallback::kQuestionMark), everyByte);
  EXPECT_EQ(common::Utf16ToCp1252(text, Cp1252Fallback::kBestFit), everyByte);
}

// The one character the system's iconv gives for one byte of code page
// 1252, or nothing when it has none for it.
std::optional<char16_t> IconvCp1252(unsigned char byte) {
  iconv_t cd = iconv_open("UTF-16LE", "CP1252");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  char in[1] = {static_cast<char>(byte)};
  unsigned char out[4] = {};
  char* inPtr = in;
  char* outPtr = reinterpret_cast<char*>(out);
  size_t inLeft = 1, outLeft = sizeof out;
  const size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (done == static_cast<size_t>(-1) || outLeft != 2) return std::nullopt;
  return static_cast<char16_t>(out[0] | out[1] << 8);
}

// The 32 bytes 0x80 to 0x9F, where code page 1252 leaves Latin-1, both
// ways, held against the system's iconv. The five bytes the code page
// leaves undefined (iconv has nothing for them) are, as in Windows' own
// table, the C1 control characters of the same value.
TEST(Cp1252, TheBytesBeyondLatin1AreIconvs) {
  ASSERT_EQ(IconvCp1252(0x96), u'\u2013');  // iconv itself holds the en dash
  int undefined = 0;
  for (int b = 0x80; b <= 0x9F; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    SCOPED_TRACE(b);
    const std::optional<char16_t> fromIconv = IconvCp1252(byte);
    const char16_t expected = fromIconv.value_or(static_cast<char16_t>(b));
    undefined += !fromIconv;
    EXPECT_EQ(common::Cp1252ToChar(byte), expected);
    EXPECT_EQ(common::Cp1252ToUtf16(std::string(1, static_cast<char>(byte))),
              std::u16string(1, expected));
    EXPECT_TRUE(common::InCp1252(expected));
    EXPECT_EQ(common::CharToCp1252(expected, Cp1252Fallback::kQuestionMark),
              static_cast<char>(byte));
    EXPECT_EQ(common::CharToCp1252(expected, Cp1252Fallback::kBestFit), static_cast<char>(byte));
    // A C1 control the code page replaces is not in it.
    if (fromIconv) {
      EXPECT_FALSE(common::InCp1252(static_cast<char16_t>(b)));
    }
  }
  EXPECT_EQ(undefined, 5);  // 0x81, 0x8D, 0x8F, 0x90, 0x9D
}

TEST(Cp1252, CharactersOutsideThePageFollowTheChosenFallback) {
  struct Case {
    std::u16string text;
    std::string questionMark;
    std::string bestFit;
  };
  const Case cases[] = {
      {u"\u212B", "?", "\xC5"},    // ANGSTROM SIGN looks like A with ring
      {u"\u0100", "?", "A"},       // A with macron
      {u"\uFF21", "?", "A"},       // fullwidth A
      {u"\u4E2D", "?", "?"},       // no look-alike
      {u"\u0080", "?", "?"},       // a C1 control without a byte
      {u"\U0001F600", "?", "??"},  // a pair: one character, two code units
      {u"\xD800x", "?x", "?x"},    // a lone surrogate
      {u"caf\u00E9 \u20AC", "caf\xE9 \x80", "caf\xE9 \x80"},
      // O with double acute, R and S with a caron or acute, sorted among their neighbours
      {u"\u0150\u0151\u0155\u0158\u015B\u015D", "??????", "OorRss"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(common::Utf16ToUtf8(c.text));
    EXPECT_EQ(common::Utf16ToCp1252(c.text, Cp1252Fallback::kQuestionMark), c.questionMark);
    EXPECT_EQ(common::Utf16ToCp1252(c.text, Cp1252Fallback::kBestFit), c.bestFit);
  }
  EXPECT_EQ(common::BestFitCp1252(u'\u0100'), 'A');
  EXPECT_EQ(common::BestFitCp1252(u'\u4E2D'), -1);
}

TEST(Utf8, ConvertsBothWaysAndReplacesWhatIsMalformed) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  };
  const Case roundTrips[] = {
      {"", u""},
      {"plain", u"plain"},
      {"\xC3\x85ngstr\xC3\xB6m \xE2\x82\xAC", u"\u00C5ngstr\u00F6m \u20AC"},
      {"\xF0\x9F\x98\x80", u"\U0001F600"},
      {"\xE0\xA0\x80", u"\u0800"},  // the smallest character of three bytes
  };
  for (const Case& c : roundTrips) {
    EXPECT_EQ(common::Utf8ToUtf16(c.utf8), c.utf16);
    EXPECT_EQ(common::Utf16ToUtf8(c.utf16), c.utf8);
  }
  const Case malformed[] = {
      {"a\x80z", u"a\uFFFDz"},                            // a stray continuation byte
      {"a\xE2\x82", u"a\uFFFD\uFFFD"},                    // cut short: one U+FFFD per byte
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // an overlong "/"
      {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},            // the same in three bytes
      {"\xE0\x9F\xBF", u"\uFFFD\uFFFD\uFFFD"},            // U+07FF in three bytes
      {"\xF0\x8F\xBF\xBF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // U+FFFF in four bytes
  };
  for (const Case& c : malformed) {
    size_t first = 0;
    EXPECT_EQ(common::Utf8ToUtf16(c.utf8, &first), c.utf16) << c.utf8;
    EXPECT_EQ(first, c.utf16.find(u'\uFFFD')) << c.utf8;  // one byte per unit before it
  }
  for (const Case& c : roundTrips) {
    size_t first = 0;
    common::Utf8ToUtf16(c.utf8, &first);
    EXPECT_EQ(first, std::string_view::npos) << c.utf8;
  }
  EXPECT_EQ(common::Utf16ToUtf8(u"\xDC00 \xD800"), "\xEF\xBF\xBD \xEF\xBF\xBD");
  // A sequence cut by the end of its view is malformed, whatever follows
  // the view in memory.
  const std::string euro = "a\xE2\x82\xAC";
  EXPECT_EQ(common::Utf8ToUtf16(std::string_view(euro).substr(0, 3)), u"a\uFFFD\uFFFD");
  const std::u16string pair = u"\U0001F600";
  EXPECT_EQ(common::Utf16ToUtf8(std::u16string_view(pair).substr(0, 1)), "\xEF\xBF\xBD");
  // A low surrogate pairs only with a high one before it.
  EXPECT_EQ(common::Utf16ToUtf8(u"A\xDC00"), "A\xEF\xBF\xBD");
}

// The fullwidth forms U+FF01 to U+FF5E are ASCII 0x21 to 0x7E shifted by
// 0xFEE0 (Unicode's Halfwidth and Fullwidth Forms block); Windows' best fit
// writes each as its ASCII character, all but the fullwidth question mark.
TEST(Cp1252, BestFitWritesFullwidthFormsAsTheirAsciiCharacters) {
  for (char16_t c = 0xFF01; c <= 0xFF5E; ++c) {
    SCOPED_TRACE(static_cast<int>(c));
    EXPECT_EQ(common::BestFitCp1252(c), c == 0xFF1F ? -1 : c - 0xFEE0);
  }
}

// The best fit of every code unit, held against Wine's table of the code
// page (c_1252.nls, what its WideCharToMultiByte reads): a header of as
// many 16-bit words as its first word says, then the offset in words past
// the next word of the byte written for each of the 65536 code units. A
// unit outside the code page that it writes as anything but '?' has that
// byte as its best fit; every other unit has none.
TEST(Cp1252, BestFitIsWinesTableOfTheCodePage) {
  std::ifstream in(WINE_CP1252_NLS, std::ios::binary);
  const std::string table((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(table.size(), 2u) << "cannot read Wine's table of code page 1252 (" << WINE_CP1252_NLS
                              << "): install the Debian package libwine";
  const auto word = [&](size_t index) {
    return common::ReadLe16(reinterpret_cast<const uint8_t*>(table.data()) + index * 2);
  };
  const size_t header = word(0);
  ASSERT_EQ(word(1), 1252);  // the code page
  ASSERT_EQ(word(2), 1);     // one byte per character
  const size_t units = (header + word(header) + 1) * 2;
  ASSERT_GE(table.size(), units + 0x10000);
  for (char32_t c = 0; c <= 0xFFFF; ++c) {
    const auto unit = static_cast<char16_t>(c);
    if (unit >= 0xD800 && unit <= 0xDFFF) continue;
    const auto written = static_cast<unsigned char>(table[units + c]);
    SCOPED_TRACE(static_cast<int>(c));
    if (common::InCp1252(unit)) {
      EXPECT_EQ(static_cast<unsigned char>(common::CharToCp1252(unit, Cp1252Fallback::kBestFit)),
                written);
    } else {
      EXPECT_EQ(common::BestFitCp1252(unit), written == '?' ? -1 : int{written});
    }
  }
}

}  // namespace
