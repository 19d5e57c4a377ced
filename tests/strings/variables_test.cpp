// The script variable catalogue of corvmsg.dll: 603 names at 24576-25179 in
// ascending byte order, each with a one-line description 2048 above it, read
// back from the built library: the order, pairing and conventions (the fixed
// names and descriptions are in fixed_texts.tsv).
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "corvmsg_fixture.h"

namespace {

// 24576 is a multiple of 16, so the names start at the beginning of a string table block, the unit
// of 16 texts in which Windows resources store strings.
constexpr uint16_t kFirstName = 24576;
constexpr uint16_t kLastName = 25179;
constexpr uint16_t kEmptyNameNumber = 25042;
// 2048 is 128 whole blocks, so a name and its description have the same position in their blocks.
// The descriptions run from 26624 to 27227.
constexpr uint16_t kDescriptionOffset = 2048;
constexpr std::size_t kVariableCount = 603;

struct Variable {
  std::string name;
  std::string description;
};

// The variables as the library holds them: every number of the name table
// that has a text, with the text 2048 above it.
const std::vector<Variable>& StoredVariables() {
  // Filled on the first call and then shared by the tests, so the library is not read during
  // static initialisation. The vector does not change afterwards, which lets other tests keep
  // string_views into its names.
  static const std::vector<Variable> kVariables = [] {
    std::vector<Variable> found;
    for (unsigned n = kFirstName; n <= kLastName; ++n) {
      std::string name = Corvmsg().Utf8(static_cast<uint16_t>(n));
      // The gap gets no entry, so an index is not simply number - kFirstName: index 465 is 25041,
      // but index 466 is 25043. A description without a name goes unseen here;
      // NamesAndDescriptionsPairAt2048 looks for that.
      if (!name.empty())
        found.push_back({name, Corvmsg().Utf8(static_cast<uint16_t>(n + kDescriptionOffset))});
    }
    return found;
  }();
  return kVariables;
}

std::string LowerCase(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char above 0x7F can have.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

TEST(ScriptVariables, NamesAscendStrictlyInByteOrderAndCaseFreeOrder) {
  const auto& variables = StoredVariables();
  // Stops early, since a short or empty list would leave the loop with few pairs or none and so
  // pass without proving the order.
  ASSERT_EQ(variables.size(), kVariableCount);
  for (std::size_t i = 1; i < variables.size(); ++i) {
    const std::string& before = variables[i - 1].name;
    const std::string& after = variables[i].name;
    // Look-up by bisection depends on this order. Strictly ascending also rules out duplicates,
    // which would make the number of a name ambiguous.
    EXPECT_LT(before, after) << "names out of byte order (or equal)";
    // The two orders can differ once a name has capitals: in bytes "RGB" sorts before "a", without
    // regard to case after it. Holding both means that no two neighbours differ in case alone.
    EXPECT_LT(LowerCase(before), LowerCase(after)) << "names out of case-insensitive order";
  }
}

TEST(ScriptVariables, NamesUseOnlyTheNamingAlphabet) {
  for (const auto& [name, description] : StoredVariables()) {
    EXPECT_GE(name.size(), 3u) << name;
    EXPECT_LE(name.size(), 38u) << name;
    // The one name with capitals is excepted by its full spelling, so a capital in any other name
    // still fails.
    const bool capitalsAllowed = name == "image-file-bitmapRGB";
    for (char c : name) {
      // Digits stop at 4, as in "zindo-1-pi-pi"; a new name with another digit or an underscore
      // needs a change here.
      const bool allowed = (c >= 'a' && c <= 'z') || (c >= '1' && c <= '4') || c == '-' ||
                           (capitalsAllowed && c >= 'A' && c <= 'Z');
      EXPECT_TRUE(allowed) << "character '" << c << "' in " << name;
    }
  }
}

TEST(ScriptVariables, NamesAndDescriptionsPairAt2048) {
  // Goes by number instead of through StoredVariables, which drops numbers without a name and
  // would hide a description standing alone.
  for (unsigned n = kFirstName; n <= kLastName; ++n) {
    const bool hasName = !Corvmsg().Text(static_cast<uint16_t>(n)).empty();
    const bool hasDescription =
        !Corvmsg().Text(static_cast<uint16_t>(n + kDescriptionOffset)).empty();
    EXPECT_EQ(hasName, hasDescription) << "name number " << n;
    // Together with the line above this fixes both tables: text at each number but 25042, and none
    // at 25042 + 2048 = 27090.
    EXPECT_EQ(hasName, n != kEmptyNameNumber) << "name number " << n;
  }
}

TEST(ScriptVariables, NumbersAroundAndBetweenTheTablesHoldNoText) {
  // In numbers: 24560-24575, 25042, 25180-26623, 27090 and 27228-27231. The last range ends its
  // block, since 27231 + 1 is a multiple of 16. If a table grows, these bounds follow the
  // constants, but the 4 has to be worked out again.
  const std::vector<std::pair<unsigned, unsigned>> emptyRanges = {
      {kFirstName - 16, kFirstName - 1},                     // rest of the block before
      {kEmptyNameNumber, kEmptyNameNumber},                  // the gap in the name table
      {kLastName + 1, kFirstName + kDescriptionOffset - 1},  // between the two tables
      {kEmptyNameNumber + kDescriptionOffset, kEmptyNameNumber + kDescriptionOffset},
      {kLastName + kDescriptionOffset + 1,
       kLastName + kDescriptionOffset + 4},  // rest of the last block
  };
  for (const auto& [first, last] : emptyRanges)
    for (unsigned n = first; n <= last; ++n) {
      EXPECT_TRUE(Corvmsg().Text(static_cast<uint16_t>(n)).empty()) << "number " << n;
      char16_t buffer[8] = {u'x'};
      // Asks a second time through the 16-bit call, which returns the number of characters copied,
      // 0 for a number without a text. The 8 is the buffer size in characters, not bytes.
      EXPECT_EQ(Corvmsg().LoadStringW(static_cast<uint16_t>(n), buffer, 8), 0) << "number " << n;
    }
}

TEST(ScriptVariables, DescriptionsAreOnePrintableLineOf10To79Characters) {
  for (const auto& [name, description] : StoredVariables()) {
    // size() counts UTF-8 bytes; that equals the number of characters because the loop below
    // admits ASCII only.
    EXPECT_GE(description.size(), 10u) << name << ": " << description;
    EXPECT_LE(description.size(), 79u) << name << ": " << description;
    // A byte above 0x7F fails whether char is signed or not: as a negative value it misses the
    // lower bound, as a positive one the upper.
    for (char c : description)
      EXPECT_TRUE(c >= 0x20 && c <= 0x7E)
          << name << ": character code " << int(static_cast<unsigned char>(c));
    EXPECT_EQ(description.find('&'), std::string::npos) << name << ": mnemonic mark";
    EXPECT_EQ(description.find('%'), std::string::npos) << name << ": placeholder";
    EXPECT_FALSE(description.ends_with(" ")) << name << ": ends with a blank";
  }
}

// A convention of the descriptions: how many carry it and, where every
// holder is known, which variables those are.
struct Convention {
  // Appears only in failure messages.
  std::string_view what;
  std::function<bool(std::string_view)> holds;
  std::size_t count;
  // In table order. An empty list means that the holders are not checked, not that there are none.
  std::vector<std::string_view> holders;
};

// The size is tested before the index, so a description that is just the prefix gives false
// instead of reading past its end. The blank is required: "(i) Number" counts, "(i)Number" does
// not.
bool HasIndexPrefix(std::string_view description, std::string_view prefix) {
  return description.starts_with(prefix) && description.size() > prefix.size() &&
         description[prefix.size()] == ' ';
}

// "read-only" or "readonly" anywhere, in any case.
bool MentionsReadOnly(std::string_view description) {
  const std::string lower = LowerCase(std::string(description));
  return lower.find("read-only") != std::string::npos ||
         lower.find("readonly") != std::string::npos;
}

const std::vector<Convention>& Conventions() {
  // Static, so the lambda below can use it without a capture and it is compiled once. regex_match
  // has to cover the whole description, hence the closing ".*".
  static const std::regex kReadOnlyAfterIndex(
      R"(^\((i|iat, imol|ires, imol|imol|temperature)\) RO\. .*)");
  // The conventions overlap, so one reworded description can change several counts. The 16 that
  // begin "Whether or not" are among the 62 that begin "Whether", and the 2 found by
  // MentionsReadOnly are the holders of the two rows before it, which shows that no other wording
  // of that kind exists.
  static const std::vector<Convention> kAll = {
      // clang-format off
      {"index prefix (i)", [](auto d) { return HasIndexPrefix(d, "(i)"); }, 21, {}},
      {"index prefix (iat, imol)", [](auto d) { return HasIndexPrefix(d, "(iat, imol)"); }, 21, {}},
      {"index prefix (ires, imol)", [](auto d) { return HasIndexPrefix(d, "(ires, imol)"); }, 4, {}},
      {"index prefix (imol)", [](auto d) { return HasIndexPrefix(d, "(imol)"); }, 2, {}},
      {"index prefix (temperature)", [](auto d) { return HasIndexPrefix(d, "(temperature)"); }, 2, {}},
      {"RO. after an index prefix", [](auto d) { return std::regex_match(d.begin(), d.end(), kReadOnlyAfterIndex); }, 3, {}},
      {"(RO) at the start", [](auto d) { return d.starts_with("(RO) "); }, 7, {"info-access", "info-enum-id-of", "info-enum-list", "info-factory-setting", "info-id-of", "info-type-of", "info-type-of-element"}},
      {", read-only. at the end", [](auto d) { return d.ends_with(", read-only."); }, 1, {"version"}},
      {"(readonly) at the end", [](auto d) { return d.ends_with("(readonly)"); }, 1, {"global-inhibit-redisplay"}},
      {"any other read-only wording", MentionsReadOnly, 2, {"global-inhibit-redisplay", "version"}},
      {"begins Whether", [](auto d) { return d.starts_with("Whether"); }, 62, {}},
      {"begins Whether or not", [](auto d) { return d.starts_with("Whether or not"); }, 16, {}},
      {"begins Should", [](auto d) { return d.starts_with("Should"); }, 5, {}},
      {"a question", [](auto d) { return d.ends_with("?"); }, 16, {}},
      {"begins Either", [](auto d) { return d.starts_with("Either"); }, 5, {"abinitio-d-orbitals", "abinitio-f-orbitals", "abinitio-integral-format", "abinitio-mo-initial-guess", "third-party-application"}},
      {"begins One of:", [](auto d) { return d.starts_with("One of:"); }, 2, {"ci-criterion", "configuration-interaction"}},
      {"says either inside", [](auto d) { return d.find(" either ") != std::string_view::npos; }, 2, {"compute-mode", "compute-units"}},
      // clang-format on
  };
  return kAll;
}

TEST(ScriptVariables, DescriptionConventionsHaveTheirCounts) {
  for (const Convention& convention : Conventions()) {
    std::vector<std::string_view> holders;
    for (const auto& [name, description] : StoredVariables())
      if (convention.holds(description)) holders.push_back(name);
    EXPECT_EQ(holders.size(), convention.count) << convention.what;
    // The comparison includes the order, so a holder list has to be written in ascending name
    // order, the order in which StoredVariables yields them.
    if (!convention.holders.empty()) {
      EXPECT_EQ(holders, convention.holders) << convention.what;
    }
  }
}

// Descriptions that several variables share word for word.
struct SharedText {
  std::string_view text;
  std::size_t count;
  // May be fewer than count: of the five "dynamics-" variables one is named, and holderFamily
  // covers the other four.
  std::vector<std::string_view> namedHolders;  // holders known by name
  // Left empty when the holders have no common beginning; starts_with("") is true, so the check
  // then passes for each of them.
  std::string_view holderFamily;               // first words of every holder, when they share them
};

const std::vector<SharedText> kSharedTexts = {
    // clang-format off
    {"Results from backend computation.", 7, {"bend-energy", "estatic-energy", "hbond-energy", "nonbond-energy", "rms-gradient", "stretch-energy", "torsion-energy"}, ""},
    {"Computation results from dynamics run.", 5, {"dynamics-average-period"}, "dynamics-"},
    {"Overlap weighting factors.", 4, {"zindo-1-pi-pi", "zindo-1-sigma-sigma", "zindo-s-pi-pi", "zindo-s-sigma-sigma"}, "zindo-"},
    {"Funny composite to support backends.", 3, {"atom-info", "mechanics-data", "mechanics-info"}, ""},
    {"(i) Number of electrons in the i-th MO.", 2, {"alpha-orbital-occupancy", "beta-orbital-occupancy"}, ""},
    {"(i) Coefficients for the i-th MO.", 2, {"alpha-scf-eigenvector", "beta-scf-eigenvector"}, ""},
    {"(iat, imol) The basis set of atom iat in molecule imol.", 2, {"atom-basisset", "atom-extra-basisset"}, ""},
    {"Controls presentation of filename, line number in error messages.", 2, {"no-source-refs-in-errors", "source-refs-in-errors"}, ""},
    // clang-format on
};

// Three checks complete each other: the count catches a holder gained or lost, the names catch a
// swap among known holders, and the family catches a stranger in place of an unnamed one.
TEST(ScriptVariables, SharedDescriptionsBelongToTheirVariables) {
  for (const SharedText& shared : kSharedTexts) {
    std::vector<std::string_view> holders;
    // Compares the whole text, so a description that merely contains the shared wording is not a
    // holder.
    for (const auto& [name, description] : StoredVariables())
      if (description == shared.text) holders.push_back(name);
    EXPECT_EQ(holders.size(), shared.count) << shared.text;
    for (std::string_view named : shared.namedHolders)
      EXPECT_NE(std::find(holders.begin(), holders.end(), named), holders.end())
          << named << " lacks \"" << shared.text << "\"";
    for (std::string_view holder : holders)
      EXPECT_TRUE(holder.starts_with(shared.holderFamily))
          << holder << " holds \"" << shared.text << "\"";
  }
}

}  // namespace
