// The vocabulary band 8192-10322 of corvmsg.dll: captions and titles, names
// used in the environment, keyword lists, basis sets, file names, force-field
// parameter files and names, placeholders, file filters, socket entry points
// and tool names, read back from the built library: where they stand and the
// rules they keep (the fixed wording is in fixed_texts.tsv).
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "corvmsg_fixture.h"
#include "fixed_texts.h"

namespace {

constexpr uint16_t kFirstOfBand = 8192;
constexpr uint16_t kLastOfBand = 10322;

struct NumberedText {
  uint16_t number;
  std::string_view text;
};

// Spin multiplicity m (1 to 4) is named at spinNameBase + m.
constexpr uint16_t kSpinNameBase = 10063;
const std::vector<std::string_view> kSpinMultiplicityNames = {"Singlet", "Doublet", "Triplet",
                                                              "Quartet"};

// Colour lists differ only in their first item, the choice that is not a
// fixed colour; the twelve colours after it are shared.
constexpr std::string_view kSharedColours =
    "Black, Blue, Green, Cyan, Red, Violet, Yellow, White, User1, User2, User3, User4";
const std::vector<NumberedText> kColourListFirstItems = {
    {8624, "Default"}, {8640, "ByElement"}, {8656, "ThickLine"},  {8657, "Default"},
    {8658, "Default"}, {8659, "Default"},   {8660, "Default"},    {8661, "Default"},
    {8662, "Default"}, {8663, "Default"},   {8672, "Monochrome"}, {8905, "Default"},
};

// The basis-set lists of label and file pairs.
constexpr uint16_t kFirstBasisSetList = 8757, kLastBasisSetList = 8770;

// Default parameter files of each force field: base + 0 the file format,
// base + 1 the parameter set or sets, then one file per parameter kind.
constexpr uint16_t kAmberGroup = 9296, kOplsGroup = 9312, kTndoGroup = 9322, kBioGroup = 9328,
                   kMmGroup = 9344;

// Gaps inside the force-field groups: parameter kinds a force field has no file for.
const std::vector<uint16_t> kForceFieldGroupGaps = {
    kAmberGroup + 7, kAmberGroup + 9, kOplsGroup + 7, kOplsGroup + 8,
    kOplsGroup + 9,  kTndoGroup + 3,  kTndoGroup + 4, kTndoGroup + 5,
    kBioGroup + 8,   kMmGroup + 3,    kMmGroup + 11,
};

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> items;
  for (std::size_t start = 0;;) {
    std::size_t end = text.find(separator, start);
    items.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return items;
    start = end + separator.size();
  }
}

std::vector<std::string> KeywordItems(uint16_t number) {
  return Split(Corvmsg().Utf8(number), ", ");
}

}  // namespace

TEST(KeywordBand, ColourListsShareTheTwelveColoursAfterTheirFirstItem) {
  for (const auto& [number, first] : kColourListFirstItems)
    EXPECT_EQ(Corvmsg().Utf8(number), std::string(first) + ", " + std::string(kSharedColours))
        << "string " << number;
}

TEST(KeywordBand, HoldsTheFixedTextsAndTheColourListsAndNoOthers) {
  std::set<uint16_t> expected, stored;
  for (const auto& [number, unused] : FixedTextsIn(kFirstOfBand, kLastOfBand))
    expected.insert(number);
  for (const auto& [number, unused] : kColourListFirstItems) expected.insert(number);
  EXPECT_EQ(expected.size(), 299u);
  for (uint32_t number = kFirstOfBand; number <= kLastOfBand; ++number)
    if (!Corvmsg().Text(static_cast<uint16_t>(number)).empty())
      stored.insert(static_cast<uint16_t>(number));
  EXPECT_EQ(stored, expected);
  // The neighbours of the band belong to no band.
  EXPECT_TRUE(Corvmsg().Text(kFirstOfBand - 1).empty());
  EXPECT_TRUE(Corvmsg().Text(kLastOfBand + 1).empty());
}

TEST(KeywordBand, GapsInsideForceFieldGroupsHoldNoText) {
  char16_t buffer[64] = u"unchanged";
  for (uint16_t number : kForceFieldGroupGaps) {
    EXPECT_EQ(Corvmsg().LoadStringW(number, buffer, 64), 0) << "string " << number;
    EXPECT_EQ(buffer[0], u'\0') << "string " << number;
  }
}

TEST(KeywordBand, SpinMultiplicityNameSitsAtItsComputedNumber) {
  for (int m = 1; m <= 4; ++m)
    EXPECT_EQ(Corvmsg().Utf8(static_cast<uint16_t>(kSpinNameBase + m)),
              kSpinMultiplicityNames[m - 1])
        << "multiplicity " << m;
  EXPECT_TRUE(Corvmsg().Text(kSpinNameBase).empty()) << "there is no multiplicity 0";
}

TEST(KeywordBand, KeywordListsSplitIntoTheirItems) {
  struct ListSize {
    uint16_t number;
    std::size_t items;
  };
  const ListSize lists[] = {
      {8432, 8},  {8448, 12}, {8464, 12},  {8465, 6},  {8480, 4},  {8496, 7},  {8512, 6},
      {8528, 7},  {8544, 13}, {8545, 3},   {8546, 8},  {8560, 3},  {8561, 3},  {8562, 2},
      {8563, 3},  {8564, 5},  {8608, 4},   {8609, 3},  {8610, 3},  {8624, 13}, {8640, 13},
      {8656, 13}, {8657, 13}, {8658, 13},  {8659, 13}, {8660, 13}, {8661, 13}, {8662, 13},
      {8663, 13}, {8672, 13}, {8688, 2},   {8704, 3},  {8720, 4},  {8736, 4},  {8752, 6},
      {8753, 3},  {8756, 4},  {8784, 10},  {8785, 3},  {8786, 3},  {8816, 5},  {8832, 2},
      {8848, 3},  {8864, 2},  {8880, 2},   {8904, 9},  {8905, 13}, {8912, 6},  {8928, 5},
      {8944, 3},  {8945, 7},  {8946, 3},   {8960, 4},  {8992, 3},  {9008, 3},  {9024, 8},
      {9040, 3},  {9056, 4},  {9072, 2},   {9073, 4},  {9297, 3},  {9307, 6},  {9339, 5},
      {9440, 3},  {9456, 3},  {9472, 3},   {9488, 3},  {9680, 6},  {9696, 6},  {9744, 6},
      {9760, 2},  {9816, 3},  {10320, 12}, {10321, 8}, {10322, 3},
  };
  const std::regex item("[A-Za-z0-9+*/.&:-]+");
  for (const auto& [number, count] : lists) {
    const auto items = KeywordItems(number);
    EXPECT_EQ(items.size(), count) << "string " << number;
    for (const auto& word : items)
      EXPECT_TRUE(std::regex_match(word, item))
          << "string " << number << " has item \"" << word << '"';
  }
}

TEST(KeywordBand, CorrespondingListsMatchItemByItem) {
  const std::pair<uint16_t, uint16_t> pairs[] = {
      {8528, 8496},  // force field and its atom-type file
      {8448, 8464},  // atom label kinds, long and short
      {8720, 8736},  // residue label kinds, long and short
      {8564, 8928},  // plotted quantities and their hyphenated form
      {8563, 8944},  // orbital selection and its hyphenated form
      {9680, 9696},  // true words and their false counterparts
  };
  for (const auto& [left, right] : pairs)
    EXPECT_EQ(KeywordItems(left).size(), KeywordItems(right).size())
        << "strings " << left << " and " << right;

  // The long isosurface renderings add one without a compact form at the end.
  const auto longForms = KeywordItems(8945);
  ASSERT_EQ(longForms.size(), KeywordItems(8465).size() + 1);
  EXPECT_EQ(longForms.back(), "translucent-surface");

  // Every colour list ends in the four user colours.
  for (const auto& [number, first] : kColourListFirstItems) {
    const auto colours = KeywordItems(number);
    ASSERT_EQ(colours.size(), 13u) << "string " << number;
    EXPECT_EQ(colours.front(), first) << "string " << number;
    EXPECT_EQ(std::vector<std::string>(colours.end() - 4, colours.end()),
              (std::vector<std::string>{"User1", "User2", "User3", "User4"}))
        << "string " << number;
  }
}

TEST(KeywordBand, BasisSetListsPairEachLabelWithItsFile) {
  // Read as the application reads them: split at every comma, drop the blanks after it.
  for (uint16_t number = kFirstBasisSetList; number <= kLastBasisSetList; ++number) {
    std::vector<std::string> items;
    for (const std::string& piece : Split(Corvmsg().Utf8(number), ","))
      items.push_back(piece.substr(piece.find_first_not_of(' ')));
    const std::size_t expectedItems = Corvmsg().Utf8(number).starts_with("STO-") ? 4 : 6;
    ASSERT_EQ(items.size(), expectedItems) << "string " << number;
    for (std::size_t k = 0; k < items.size(); k += 2) {
      std::string file;
      for (char c : items[k])
        file += c == '*' ? 's' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      EXPECT_EQ(items[k + 1], file + ".bas") << "string " << number << ", label " << items[k];
    }
    EXPECT_EQ(items[2], items[0] + "*") << "string " << number;
  }
}

TEST(KeywordBand, FileFiltersAlternateDescriptionAndPattern) {
  const std::pair<uint16_t, std::size_t> filters[] = {
      {10000, 10}, {10016, 6}, {10017, 2}, {10032, 2}, {10048, 2}};
  const std::regex pattern(R"(\*\.[a-z]+(;\*\.[a-z]+)*)");
  for (const auto& [number, fieldCount] : filters) {
    const std::string text = Corvmsg().Utf8(number);
    ASSERT_TRUE(text.ends_with('|')) << "string " << number;
    auto fields = Split(std::string_view(text).substr(0, text.size() - 1), "|");
    ASSERT_EQ(fields.size(), fieldCount) << "string " << number;
    for (std::size_t k = 0; k < fields.size(); k += 2) {
      EXPECT_FALSE(fields[k].empty()) << "string " << number << ", field " << k;
      EXPECT_TRUE(std::regex_match(fields[k + 1], pattern))
          << "string " << number << ", field " << k + 1;
    }
  }
  EXPECT_EQ(Split(Corvmsg().Utf8(10000), "|")[3], "*.ent;*.pdb");
}

TEST(KeywordBand, CommandLineFormatsJoinFolderAndProgram) {
  // Both forms read as 8-bit text and formatted as the application does.
  char line[128];
  char format[64];
  ASSERT_GT(Corvmsg().LoadStringA(9824, format, sizeof format), 0);
  std::snprintf(line, sizeof line, format, "C:\\Corvane\\", "backend", "in", 0x2bcL, "out");
  EXPECT_STREQ(line, "C:\\Corvane\\backend.exe in 2bc out");
  ASSERT_GT(Corvmsg().LoadStringA(9825, format, sizeof format), 0);
  std::snprintf(line, sizeof line, format, "C:\\Corvane", "backend", "in", 0x2bcL, "out");
  EXPECT_STREQ(line, "C:\\Corvane\\backend.exe in 2bc out");
}

TEST(KeywordBand, PlaceholdersAndMenuMarksAreTheExpectedOnes) {
  // Placeholder kind -> {occurrences, texts}, and the mnemonic marks, over the whole band.
  const std::regex placeholder(R"(%(\.\d+)?(l|F)?[a-zA-Z])");
  std::map<std::string, std::pair<int, int>> placeholders;
  int percentSigns = 0, marks = 0, textsWithMarks = 0, literalAmpersands = 0;
  for (uint32_t number = kFirstOfBand; number <= kLastOfBand; ++number) {
    const std::string text = Corvmsg().Utf8(static_cast<uint16_t>(number));
    std::set<std::string> kinds;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
         it != std::sregex_iterator(); ++it) {
      ++placeholders[it->str()].first;
      kinds.insert(it->str());
    }
    for (const auto& kind : kinds) ++placeholders[kind].second;
    int marksHere = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
      percentSigns += text[k] == '%';
      if (text[k] != '&') continue;
      if (k + 1 < text.size() && text[k + 1] == '&') {
        ++literalAmpersands;
        ++k;
      } else {
        ++marksHere;
        EXPECT_TRUE(k + 1 < text.size() && std::isalnum(static_cast<unsigned char>(text[k + 1])))
            << "string " << number << ": a mark must stand before a letter or digit";
      }
    }
    marks += marksHere;
    textsWithMarks += marksHere > 0;
  }
  const std::map<std::string, std::pair<int, int>> expected = {
      {"%s", {15, 9}}, {"%lx", {2, 2}}, {"%Fs", {2, 2}}, {"%x", {1, 1}}, {"%d", {1, 1}},
  };
  EXPECT_EQ(placeholders, expected);
  EXPECT_EQ(percentSigns, 21) << "every percent sign starts a placeholder";
  EXPECT_EQ(marks, 10);
  EXPECT_EQ(textsWithMarks, 6);
  EXPECT_EQ(literalAmpersands, 1);
}

TEST(KeywordBand, LabelsShowAsMenusShowThem) {
  // What a menu or button shows for a label, and its mnemonic: "&&" shows one
  // ampersand, "&" before a character underlines that character.
  struct Shown {
    uint16_t number;
    std::string_view shown;
    char mnemonic;
  };
  const Shown labels[] = {
      {8224, "Continue", 'C'},
      {8336, "Model Build", 'M'},
      {8352, "Add H & Model Build", 'M'},
      {8364, "Append", 'A'},
  };
  for (const auto& [number, shown, mnemonic] : labels) {
    const std::string text = Corvmsg().Utf8(number);
    std::string display;
    char underlined = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
      if (text[k] == '&' && k + 1 < text.size()) {
        ++k;
        if (text[k] != '&') underlined = text[k];
      }
      display += text[k];
    }
    EXPECT_EQ(display, shown) << "string " << number;
    EXPECT_EQ(underlined, mnemonic) << "string " << number;
  }
}

TEST(KeywordBand, TextsKeepToTheCharacterRepertoire) {
  for (uint32_t number = kFirstOfBand; number <= kLastOfBand; ++number) {
    const std::u16string text = Corvmsg().Text(static_cast<uint16_t>(number));
    if (text.empty()) continue;
    EXPECT_GE(text.size(), 2u) << "string " << number;
    EXPECT_LE(text.size(), 156u) << "string " << number;
    EXPECT_NE(text.back(), u' ') << "string " << number;
    for (char16_t c : text)
      EXPECT_TRUE(c >= 0x20 && c <= 0x7E && c != u'"' && c != u'`') << "string " << number;
  }
  const std::string commandLine = Corvmsg().Utf8(9825);
  EXPECT_EQ(std::count(commandLine.begin(), commandLine.end(), '\\'), 1);
  EXPECT_EQ(commandLine.find('\\'), 2u)
      << "the backslash separates the folder from the program name";
}
