// The wording of the texts we wrote where another text of the library states
// the term: the reserved named selections by their names, one rule for the
// force constant of a restraint, and a setting described as the menu switch
// that changes it describes it. Read back from the built library; the fixed
// texts are left out, they are held by fixed_texts.tsv.
#include <cstdint>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "corvmsg_fixture.h"
#include "fixed_texts.h"

namespace {

constexpr uint16_t kHelpToName = 256;
constexpr uint16_t kNameToDescription = 2048;

// Every text of the library whose wording is ours, with its number.
std::vector<std::pair<uint16_t, std::string>> OwnTexts() {
  std::vector<std::pair<uint16_t, std::string>> texts;
  const auto& fixed = FixedTexts();
  for (uint32_t n = 0; n <= 0xFFFF; ++n) {
    const auto number = static_cast<uint16_t>(n);
    if (!Corvmsg().Text(number).empty() && !fixed.count(number))
      texts.emplace_back(number, Corvmsg().Utf8(number));
  }
  return texts;
}

// The number of the script variable or command called `name`.
uint16_t NumberOfName(std::string_view name, uint16_t first, uint16_t last) {
  for (uint32_t n = first; n <= last; ++n)
    if (Corvmsg().Utf8(static_cast<uint16_t>(n)) == name) return static_cast<uint16_t>(n);
  ADD_FAILURE() << "no name " << name;
  return 0;
}

std::string Description(std::string_view variable) {
  return Corvmsg().Utf8(
      static_cast<uint16_t>(NumberOfName(variable, 24576, 25179) + kNameToDescription));
}

std::string HelpText(std::string_view command) {
  return Corvmsg().Utf8(static_cast<uint16_t>(NumberOfName(command, 20736, 20943) - kHelpToName));
}

}  // namespace

// The application matches POINT, LINE, PLANE, REACTANT and PRODUCT by these
// names, so a text that means one of them writes its name, as the fixed
// texts do ("Invert the selection through POINT").
TEST(Wording, ReservedSelectionsAreCalledByTheirNames) {
  const std::regex inWords("[Nn]amed (point|line|plane)|[Rr]eactant and product");
  for (const auto& [number, text] : OwnTexts())
    EXPECT_FALSE(std::regex_search(text, inWords)) << number << ": " << text;
}

// Force constants belong to restraints, and every text that bounds one
// states the same bound.
TEST(Wording, RestraintForceConstantsHaveOneBound) {
  int bounded = 0;
  for (const auto& [number, text] : OwnTexts()) {
    EXPECT_EQ(text.find("onstraint force constant"), std::string::npos) << number << ": " << text;
    if (const size_t must = text.find("force constant must "); must != std::string::npos) {
      EXPECT_EQ(text.substr(must), "force constant must be greater than 0.")
          << number << ": " << text;
      ++bounded;
    }
  }
  EXPECT_EQ(bounded, 2);
}

// A script variable that holds a setting of a menu switch: its description
// and the switch's help text name the same thing, and the description
// reads as a setting ("Whether ...", "If true, ..."), not as an action.
TEST(Wording, SettingsAndTheirMenuSwitchesDescribeTheSameThing) {
  struct Pair {
    std::string_view variable, command, term;
  };
  const Pair pairs[] = {
      {"select-sphere", "menu-select-select-sphere", "sphere"},
      {"show-axes", "menu-display-show-inertial-axes", "inertial axes"},
      {"show-multiple-bonds", "menu-display-show-multiple-bonds", "two or three lines"},
      {"show-point-line-plane", "menu-display-show-point-line-plane", "POINT, LINE and PLANE"},
      {"explicit-hydrogens", "menu-build-explicit-hydrogens", "model build"},
      {"constrain-drawing", "menu-build-constrain-drawing", "lengths and angles"},
  };
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(std::string(pair.variable));
    const std::string description = Description(pair.variable);
    const std::string help = HelpText(pair.command);
    EXPECT_NE(description.find(pair.term), std::string::npos) << description;
    EXPECT_NE(help.find(pair.term), std::string::npos) << help;
    EXPECT_TRUE(description.starts_with("Whether ") || description.starts_with("If true, "))
        << description;
  }
}
