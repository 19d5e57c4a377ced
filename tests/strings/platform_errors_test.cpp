// Texts for errors the platform reports, read from the built corvmsg.dll:
// math library exceptions, common dialog extended errors and Windows
// Sockets errors. Their wording is in fixed_texts.tsv; the application finds
// each by a rule from the error code, and these tests check the rules.
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "corvmsg_fixture.h"
#include "fixed_texts.h"

namespace {

constexpr uint16_t kMathErrorBase = 12351;  // kind k (1 to 6) at base + k
constexpr uint16_t kMathErrorFrame = 12358;
constexpr uint16_t kCommonDialogFirst = 0x4701;
constexpr uint16_t kCommonDialogLast = 0x4729;
constexpr uint16_t kUnknownCommonDialogError = 18217;
constexpr int kSocketErrorOffset = 10000;

// Kind k of math exception (1 domain ... 6 partial loss) is at 12351 + k and
// fills the first placeholder of the frame; the routine fills the second.
TEST(PlatformErrors, MathErrorKindFillsTheFrame) {
  EXPECT_EQ(Corvmsg().Utf8(kMathErrorBase + 1), "input argument domain error");
  EXPECT_EQ(Corvmsg().Utf8(kMathErrorBase + 6), "partial loss of output significance");
  EXPECT_TRUE(Corvmsg().Text(kMathErrorBase).empty());

  const std::string frame = Corvmsg().Utf8(kMathErrorFrame);
  const std::string kind = Corvmsg().Utf8(kMathErrorBase + 3);
  char message[256];
  std::snprintf(message, sizeof message, frame.c_str(), kind.c_str(), "exp");
  EXPECT_STREQ(
      message,
      "Internal error, matherr: output overflow range error for exp.  Contact your Corvane dealer.");
}

// The dialog errors count in decimal after the prefix 0x47: a number whose
// last two hexadecimal digits are both decimal digits holds a text, the
// ones ending in A to F hold none.
TEST(PlatformErrors, CommonDialogNumbersCountInDecimalDigits) {
  for (uint16_t n = kCommonDialogFirst; n <= kCommonDialogLast; ++n) {
    const bool decimalDigits = (n & 0xF) <= 9 && ((n >> 4) & 0xF) <= 9;
    EXPECT_EQ(Corvmsg().Text(n).empty(), !decimalDigits) << "number " << n;
  }
  for (uint16_t n : std::initializer_list<uint16_t>{18186, 18191, 18202, 18207})
    EXPECT_TRUE(Corvmsg().Text(n).empty()) << "number " << n;
  EXPECT_EQ(Corvmsg().Utf8(kUnknownCommonDialogError), "Unknown error.");
  EXPECT_NE(Corvmsg().Utf8(18216).find('|'), std::string::npos);
}

TEST(PlatformErrors, LineFeedCarriageReturnOnlyInFourDialogTexts) {
  const std::set<uint16_t> withBreak = {18179, 18194, 18196, 18197};
  for (const auto& [number, unused] : FixedTextsIn(kCommonDialogFirst, kUnknownCommonDialogError)) {
    const std::u16string text = Corvmsg().Text(number);
    const auto lf = text.find(u'\n');
    SCOPED_TRACE(number);
    if (withBreak.count(number)) {
      ASSERT_NE(lf, std::u16string::npos);
      EXPECT_EQ(text.substr(lf, 2), u"\n\r");
      EXPECT_EQ(text.find(u'\n', lf + 1), std::u16string::npos);
    } else {
      EXPECT_EQ(lf, std::u16string::npos);
      EXPECT_EQ(text.find(u'\r'), std::u16string::npos);
    }
  }
}

// Windows Sockets error code e has its text at e + 10000; codes without a
// text leave their number empty.
TEST(PlatformErrors, SocketErrorCodePlusTenThousand) {
  std::set<int> codes;
  for (const auto& [first, last] : {std::pair<uint16_t, uint16_t>{20000, 20100}, {21000, 21010}})
    for (const auto& [number, unused] : FixedTextsIn(first, last))
      codes.insert(number - kSocketErrorOffset);
  EXPECT_EQ(codes.size(), 50u);
  for (int code = 10000; code <= 10100; ++code)
    EXPECT_EQ(Corvmsg().Text(static_cast<uint16_t>(code + kSocketErrorOffset)).empty(),
              codes.count(code) == 0)
        << "code " << code;
  for (int code = 11000; code <= 11010; ++code)
    EXPECT_EQ(Corvmsg().Text(static_cast<uint16_t>(code + kSocketErrorOffset)).empty(),
              codes.count(code) == 0)
        << "code " << code;
  EXPECT_EQ(Corvmsg().Utf8(10004 + kSocketErrorOffset), "Interrupted system call");
  EXPECT_EQ(Corvmsg().Utf8(11001 + kSocketErrorOffset), "Host not found");
  for (int empty : {20001, 20072, 20090})
    EXPECT_TRUE(Corvmsg().Text(static_cast<uint16_t>(empty)).empty()) << "number " << empty;
}

}  // namespace
