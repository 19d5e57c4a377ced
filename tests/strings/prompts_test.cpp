// Confirmation questions, status, progress and log texts: the numbers
// 1024-1200 and 4096-6177 of corvmsg.dll, read back from the built library:
// where they stand and the house style of ours (the fixed wording is in
// fixed_texts.tsv).
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "corvmsg_fixture.h"
#include "corvmsg_rules/table_layout.h"
#include "fixed_texts.h"

namespace {

// Texts of ours that keep the form of the fixed text beside them (a twin, a
// closing line feed, a note in parentheses) instead of the house style.
const uint16_t kTwinTexts[] = {4866, 5760, 5856, 5864};

// Status texts whose wording is ours; they must exist and follow the house
// style, but their words are not pinned here.
const uint16_t kWordedTexts[] = {
    4176, 4192, 4208, 4224, 4272, 4320, 4336, 4384, 4400, 4576, 4608, 4704, 4720, 4736, 4744, 4816,
    4832, 4928, 4960, 5040, 5136, 5168, 5184, 5200, 5216, 5232, 5264, 5312, 5328, 5360, 5392, 5440,
    5472, 5504, 5520, 5536, 5552, 5600, 5632, 5648, 5696, 5712, 5792, 5872, 5920, 5936, 5952,
};

const corvmsg_rules::NumberRange kBands[] = {corvmsg_rules::kConfirmations,
                                             corvmsg_rules::kStatusMessages};

std::set<uint16_t> NumbersWithText() {
  std::set<uint16_t> found;
  for (const corvmsg_rules::NumberRange& band : kBands)
    for (unsigned n = band.first; n <= band.last; ++n)
      if (!Corvmsg().Text(static_cast<uint16_t>(n)).empty()) found.insert(static_cast<uint16_t>(n));
  return found;
}

}  // namespace

TEST(PromptTexts, TextsStandAtTheirNumbersAndNowhereElseInTheBands) {
  std::set<uint16_t> expected(std::begin(kWordedTexts), std::end(kWordedTexts));
  expected.insert(std::begin(kTwinTexts), std::end(kTwinTexts));
  for (const corvmsg_rules::NumberRange& band : kBands)
    for (const auto& [number, unused] : FixedTextsIn(band.first, band.last))
      expected.insert(number);
  ASSERT_EQ(expected.size(), 173u);

  const std::set<uint16_t> found = NumbersWithText();
  std::vector<uint16_t> missing, unexpected;
  std::ranges::set_difference(expected, found, std::back_inserter(missing));
  std::ranges::set_difference(found, expected, std::back_inserter(unexpected));
  EXPECT_TRUE(missing.empty()) << "numbers without a text: " << ::testing::PrintToString(missing);
  EXPECT_TRUE(unexpected.empty()) << "numbers that should be empty: "
                                  << ::testing::PrintToString(unexpected);
}

TEST(PromptTexts, GapsBesideTextsHoldNothing) {
  // Empty numbers next to texts: between prompts,
  // beside the lone title of its block, between the two families of a block
  // and past the end of the paired tables.
  for (uint16_t n : std::initializer_list<uint16_t>{
           1136, 1184, 1201, 4992, 4994, 4121, 4674, 4739, 4741, 4867, 4930, 5019, 5121, 5129,
           5298, 5395, 5586, 5714, 5769, 5778, 5849, 5865, 5967, 5982, 6143, 6151, 6175, 6178})
    ExpectNoText(n);
}

TEST(PromptTexts, WordedTextsFollowTheHouseStyle) {
  // One sentence, a step under way ending in "..." or a result ending in a
  // full stop; no unit signs, line breaks, tabs or leading blanks, which
  // belong to the fixed texts only; only text and integer placeholders; a
  // count that reads for one as for many ("Atoms selected: %d.", never
  // "Selected %d atoms.").
  const std::regex placeholder("%(Fs|s|d)");
  const std::regex countBeforePlural("%l?d (?!is\\b)[a-z-]+s\\b");
  for (uint16_t n : kWordedTexts) {
    const std::string text = Corvmsg().Utf8(n);
    SCOPED_TRACE("number " + std::to_string(n) + ": " + text);
    ASSERT_GE(text.size(), corvmsg_rules::kShortestText);
    EXPECT_LE(text.size(), corvmsg_rules::kLongestText);
    EXPECT_TRUE(text.ends_with(".")) << "ends neither in \"...\" nor in a full stop";
    EXPECT_NE(text.front(), ' ');
    EXPECT_EQ(text.find_first_of("\n\r\t\"`&"), std::string::npos);
    EXPECT_EQ(text.find("  "), std::string::npos) << "a text of one sentence has no double blank";
    for (unsigned char c : text) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "non-ASCII byte " << int(c);
    const std::string rest = std::regex_replace(text, placeholder, "");
    EXPECT_EQ(rest.find('%'), std::string::npos) << "unexpected placeholder kind";
    EXPECT_FALSE(std::regex_search(text, countBeforePlural)) << "a count before a plural noun";
  }
}

TEST(PromptTexts, UnitSignsReachAnsiCallersAsSingleBytes) {
  // Through the 8-bit call the angstrom and degree signs are one byte each.
  char buffer[64];
  ASSERT_GT(Corvmsg().LoadStringA(4240, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "%d water molecules added to box, cutoff from %g\xC5 to %g\xC5.");
  ASSERT_GT(Corvmsg().LoadStringA(4144, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, " (build to %g\xB0)");
}
