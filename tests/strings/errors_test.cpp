// Error and warning messages: the numbers 12288-18784 of corvmsg.dll, read
// back from the built library: where they stand and the rules they keep
// (their fixed wording is in fixed_texts.tsv). The floating-point and common
// dialog texts that share the band belong to the platform error tables and
// are skipped.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "corvmsg_fixture.h"
#include "corvmsg_rules/table_layout.h"
#include "fixed_texts.h"
#include "source_numbers.h"

namespace {

// The band's own texts stand at the numbers of errors.rc; the floating-point
// and common dialog texts that share it come from platform_errors.rc.
constexpr uint16_t kBandFirst = corvmsg_rules::kErrorMessages.first;
constexpr uint16_t kBandLast = corvmsg_rules::kErrorMessages.last;

std::set<uint16_t> OwnSet() { return NumbersInScript("errors.rc"); }

std::set<uint16_t> PlatformSet() {
  std::set<uint16_t> numbers = NumbersInScript("platform_errors.rc");
  std::erase_if(numbers, [](uint16_t n) { return n < kBandFirst || n > kBandLast; });
  return numbers;
}

// Where the application looks for the text of a value outside two bounds.
uint16_t BoundsCheckNumber(bool lowerExcluded, bool upperExcluded, bool named) {
  return static_cast<uint16_t>(12320 + 2 * lowerExcluded + upperExcluded + (named ? 16 : 0));
}

enum class ArgumentKind { kString, kVariableName, kInteger, kNumber, kBoolean };

// Where the application looks for the text of a script argument of the wrong kind.
uint16_t ArgumentKindNumber(ArgumentKind kind) {
  switch (kind) {
    case ArgumentKind::kString:
      return 14512;
    case ArgumentKind::kVariableName:
      return 14512 + 8;
    case ArgumentKind::kInteger:
      return 14512 + 16;
    case ArgumentKind::kNumber:
      return 14512 + 32;
    case ArgumentKind::kBoolean:
      return 14512 + 64;
  }
  return 0;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// One instance of every placeholder the band uses; "%Fs" takes a text like "%s".
const std::regex kPlaceholder(R"(%(s|d|ld|g|Fs|c|x|lx|i|\.7g|\.150Fs))");

}  // namespace

TEST(ErrorTexts, BoundsCheckTextFollowsTheKindsOfTheBounds) {
  struct Case {
    bool lowerExcluded, upperExcluded, named;
    const char* text;
  };
  const Case cases[] = {
      {false, false, false,
       "Value '%s' is not greater or equal to %g and less than or equal to %g."},
      {false, true, false, "Value '%s' is not greater or equal to %g and less than %g."},
      {true, false, false, "Value '%s' is not greater than %g and less than or equal to %g."},
      {true, true, false, "Value '%s' is not greater than %g and less than %g."},
      {false, false, true,
       "'%s': '%s' is not greater or equal to %g and less than or equal to %g."},
      {false, true, true, "'%s': '%s' is not greater or equal to %g and less than %g."},
      {true, false, true, "'%s': '%s' is not greater than %g and less than or equal to %g."},
      {true, true, true, "'%s': '%s' is not greater than %g and less than %g."},
  };
  for (const Case& c : cases) {
    const uint16_t n = BoundsCheckNumber(c.lowerExcluded, c.upperExcluded, c.named);
    EXPECT_EQ(Corvmsg().Utf8(n), c.text) << "number " << n;
  }
  EXPECT_EQ(BoundsCheckNumber(true, true, false), 12323);
  EXPECT_EQ(BoundsCheckNumber(false, false, true), 12336);
}

TEST(ErrorTexts, ArgumentKindTextFollowsTheKind) {
  struct Case {
    ArgumentKind kind;
    const char* expected;
  };
  const Case cases[] = {
      {ArgumentKind::kString, "a string"},    {ArgumentKind::kVariableName, "a variable name"},
      {ArgumentKind::kInteger, "an integer"}, {ArgumentKind::kNumber, "a number"},
      {ArgumentKind::kBoolean, "a boolean"},
  };
  for (const Case& c : cases) {
    const uint16_t n = ArgumentKindNumber(c.kind);
    EXPECT_EQ(Corvmsg().Utf8(n),
              std::string("Argument %d for command %s should be ") + c.expected + ".")
        << "number " << n;
  }
  // The slot between the number and boolean texts stays empty.
  EXPECT_TRUE(Corvmsg().Utf8(14560).empty());
}

TEST(ErrorTexts, PatternFamiliesJoinTheirCommonPartsAroundOneWord) {
  struct Case {
    uint16_t number;
    const char* head;
    const char* word;
    const char* tail;
  };
  const char* winsock = "WINSOCK Error (%s) cannot ";
  const char* host = " network host (%s).";
  const char* value = "'%s:' argument is not ";
  const char* named = "%s: the named selection ";
  const char* undefined = " has not been defined.";
  const char* noAtoms = "There are no atoms to ";
  const Case cases[] = {
      {17184, winsock, "resolve name of", host},
      {17200, winsock, "create socket to", host},
      {17216, winsock, "connect to", host},
      {17232, winsock, "bind to", host},
      {17248, winsock, "listen for", host},
      {17808, value, "a number.", ""},
      {17824, value, "an integer.", ""},
      {17840, value, "boolean.", ""},
      {17856, value, "string.", ""},
      {16136, named, "POINT", undefined},
      {16140, named, "LINE", undefined},
      {16141, named, "REACTANT", undefined},
      {16142, named, "PRODUCT", undefined},
      {12832, noAtoms, "perform a calculation on.", ""},
      {12833, noAtoms, "print.", ""},
      {12834, noAtoms, "edit.", ""},
      {13216, "Invalid force field label", "", " on line %d of type rules file %s."},
      {13232, "Invalid element label", "", " on line %d of type rules file %s."},
      {13248, "Invalid test or assignment", "", " on line %d of type rules file %s."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Corvmsg().Utf8(c.number), std::string(c.head) + c.word + c.tail)
        << "number " << c.number;
}

TEST(ErrorTexts, TwinsDifferFromTheirSisterOnlyInTheirOwnWords) {
  struct Case {
    uint16_t twin, sister;
    const char* from;
    const char* to;
  };
  const Case cases[] = {
      {12753, 12752, "plot contour lines", "plot isosurfaces"},
      {12769, 12768, "plot contour lines", "plot isosurfaces"},
      {12672, 12656, "No stretch", "No bend"},
      {12688, 12656, "stretch internal coordinate for", "torsion internal coordinate in"},
      {14064, 14048, "too many bonds", "too few bonds"},
      {14496, 14480, "zwitterionic form", "neutral form"},
      {14656, 14640, "Invalid integer", "Invalid real"},
      {16096, 16080, "vertical is now %ld, horizontal limited",
       "horizontal is now %ld, vertical limited"},
      {16672, 16656, "CPKMaxDoubleBufferAtoms", "CPKNumberOfRings"},
      {16800, 16784, "cannot import", "cannot export"},
      {17168, 17152, "transmission", "reception"},
      {12303, 12297, "", ""},
      {17428, 17426, "", ""},
  };
  for (const Case& c : cases) {
    const std::string sister = Corvmsg().Utf8(c.sister);
    ASSERT_NE(sister.find(c.from), std::string::npos) << "number " << c.sister << ": " << sister;
    EXPECT_EQ(Corvmsg().Utf8(c.twin), Replaced(sister, c.from, c.to)) << "number " << c.twin;
  }
}

TEST(ErrorTexts, ScriptFormsPrefixThePlainFormWithTheCommandName) {
  // The script form names the command first; the plain form may start with
  // a capital that the script form lowers.
  struct Case {
    uint16_t plain, script;
  };
  const Case cases[] = {{13152, 13168}, {13184, 13280}, {14448, 14464},
                        {14800, 14816}, {15008, 15024}, {16144, 16140}};
  for (const Case& c : cases) {
    std::string plain = Corvmsg().Utf8(c.plain);
    const std::string script = Corvmsg().Utf8(c.script);
    ASSERT_FALSE(plain.empty()) << "number " << c.plain;
    const std::string lowered =
        char(std::tolower(static_cast<unsigned char>(plain[0]))) + plain.substr(1);
    EXPECT_TRUE(script == "%s: " + plain || script == "%s: " + lowered)
        << "numbers " << c.plain << " and " << c.script << ": " << plain << " / " << script;
  }
}

TEST(ErrorTexts, TextsStandAtTheirNumbersAndNowhereElseInTheBand) {
  const std::set<uint16_t> own = OwnSet();
  const std::set<uint16_t> platform = PlatformSet();
  std::vector<uint16_t> missing, unexpected;
  for (unsigned n = kBandFirst; n <= kBandLast; ++n) {
    const auto number = static_cast<uint16_t>(n);
    if (platform.contains(number)) continue;
    const bool hasText = !Corvmsg().Text(number).empty();
    if (own.contains(number) && !hasText) missing.push_back(number);
    if (!own.contains(number) && hasText) unexpected.push_back(number);
  }
  EXPECT_TRUE(missing.empty()) << "numbers without a text: " << ::testing::PrintToString(missing);
  EXPECT_TRUE(unexpected.empty()) << "numbers that should be empty: "
                                  << ::testing::PrintToString(unexpected);
  for (const auto& [number, unused] : FixedTextsIn(kBandFirst, kBandLast))
    EXPECT_TRUE(own.contains(number) || platform.contains(number))
        << "fixed text outside the theme lists: " << number;
}

TEST(ErrorTexts, GapsInsideFamiliesHoldNothing) {
  // The empty slots inside the consecutive families and between the
  // argument-kind texts, through both calls.
  for (uint16_t n : std::initializer_list<uint16_t>{12369, 14560, 17900, 17903, 17907, 17908, 12315,
                                                    12324, 12340, 13825, 18698, 18776})
    ExpectNoText(n);
}

TEST(ErrorTexts, EveryTextKeepsTheTableWideRules) {
  // 2 to 156 characters, no double quote, backtick or "%%", no blank at
  // either end, only the placeholders of the table and only the allowed
  // characters; 12374 alone consists of a lone placeholder.
  for (uint16_t n : OwnSet()) {
    const std::u16string text = Corvmsg().Text(n);
    const std::string utf8 = Corvmsg().Utf8(n);
    SCOPED_TRACE("number " + std::to_string(n) + ": " + utf8);
    ASSERT_GE(text.size(), 2u);
    EXPECT_LE(text.size(), 156u);
    EXPECT_EQ(utf8.find_first_of("\"`\r\t"), std::string::npos);
    EXPECT_EQ(utf8.find("%%"), std::string::npos);
    EXPECT_NE(text.front(), u' ');
    EXPECT_NE(text.back(), u' ');
    for (char16_t c : text)
      EXPECT_TRUE((c >= 0x20 && c < 0x7F) || c == u'\n' || c == u'\u00C5' || c == u'\u00FC')
          << "unexpected character U+" << std::hex << unsigned(c);
    const std::string rest = std::regex_replace(utf8, kPlaceholder, "");
    EXPECT_EQ(rest.find('%'), std::string::npos) << "unknown placeholder kind";
    EXPECT_EQ(rest.empty(), n == 12374) << "only 12374 is a lone placeholder";
  }
}

TEST(ErrorTexts, WordedTextsFollowTheHouseStyle) {
  // The texts without a fixed wording: one line each, ending in a full stop
  // (18772 alone has none, like its clipboard neighbours), text, integer and
  // plain real placeholders only, no unit signs, "Hückel" where the method
  // is named, and no count before a plural noun, which reads wrong for one
  // (a verb after the number, or the unit "bytes", is no such noun).
  std::set<uint16_t> worded = OwnSet();
  for (const auto& [number, unused] : FixedTextsIn(kBandFirst, kBandLast)) worded.erase(number);
  for (uint16_t ruled : std::initializer_list<uint16_t>{
           12320, 12321, 12322, 12323, 12336, 12337, 12338, 12339, 14512, 14520, 14528, 14544,
           14576, 17184, 17200, 17216, 17232, 17248, 17808, 17824, 17840, 17856, 16136, 16140,
           16141, 16142, 12832, 12833, 12834, 13216, 13232, 13248, 12753, 12769, 12672, 12688,
           14064, 14496, 14656, 16096, 16672, 16800, 17168, 12303, 17428})
    worded.erase(ruled);
  ASSERT_FALSE(worded.empty());
  const std::regex wordedPlaceholder("%(s|d|ld|g|Fs)");
  const std::regex countBeforePlural("%l?d (?!(is|has|does|bytes)\\b)[a-z-]+s\\b");
  for (uint16_t n : worded) {
    const std::string text = Corvmsg().Utf8(n);
    SCOPED_TRACE("number " + std::to_string(n) + ": " + text);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.ends_with("."), n != 18772);
    EXPECT_EQ(std::regex_replace(text, wordedPlaceholder, "").find('%'), std::string::npos);
    EXPECT_EQ(text.find("\u00C5"), std::string::npos);
    EXPECT_EQ(text.find("Huckel"), std::string::npos);
    EXPECT_FALSE(std::regex_search(text, countBeforePlural)) << "a count before a plural noun";
  }
}

TEST(ErrorTexts, SpecialLettersReachAnsiCallersAsSingleBytes) {
  char buffer[64];
  ASSERT_GT(Corvmsg().LoadStringA(13920, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "Cutoff radius must be greater than 0 \xC5.");
  ASSERT_GT(Corvmsg().LoadStringA(15040, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer,
               "Optimization not available for Extended H\xFC"
               "ckel.");
}
