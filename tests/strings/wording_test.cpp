// The wording of the texts we wrote where another text of the library states
// the term: the reserved named selections by their names, one rule for the
// force constant of a restraint, and a setting described as the menu switch
// that changes it describes it. Read back from the built library; the fixed
// texts are left out, they are held by fixed_texts.tsv.
#include <cctype>
#include <cstdint>
#include <regex>
#include <set>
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

namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The items of a keyword list or of a list in a description, split at ", "
// and at a closing " or ".
std::vector<std::string> Items(std::string_view list) {
  std::vector<std::string> items;
  for (size_t from = 0;;) {
    const size_t comma = list.find(", ", from);
    items.emplace_back(list.substr(from, comma - from));
    if (comma == list.npos) break;
    from = comma + 2;
  }
  return items;
}

}  // namespace

// A description that samples a list ("... and others.") names the first
// items of the keyword list the application offers, in its order.
TEST(Wording, SampledListsNameTheFirstItemsOfTheApplicationsList) {
  struct Sample {
    std::string_view variable;
    uint16_t keywordList;
  };
  const Sample samples[] = {
      {"atom-labels", 8464},
      {"annotation-color", 8624},
      {"isosurface-render-method", 8945},
      {"exchange-functional", 10320},
      {"constrain-geometry", 9024},
  };
  for (const Sample& sample : samples) {
    const std::string description = Description(sample.variable);
    SCOPED_TRACE(std::string(sample.variable) + ": " + description);
    const size_t colon = description.find(": ");
    const size_t others = description.rfind(" and others.");
    ASSERT_NE(colon, std::string::npos);
    ASSERT_EQ(others + std::string_view(" and others.").size(), description.size());
    const auto sampled = Items(std::string_view(description).substr(colon + 2, others - colon - 2));
    const auto offered = Items(Corvmsg().Utf8(sample.keywordList));
    ASSERT_LT(sampled.size(), offered.size());
    for (size_t k = 0; k < sampled.size(); ++k)
      EXPECT_EQ(Lower(sampled[k]), Lower(offered[k])) << "item " << k + 1;
  }
}

// A closed list of values in a description ends with "or" before its last
// item ("none, name, sequence or name-sequence.").
TEST(Wording, ClosedListsInDescriptionsEndWithOr) {
  int lists = 0;
  for (const auto& [number, text] : OwnTexts()) {
    if (number < 26624 || number > 27227) continue;
    const size_t colon = text.find(": ");
    if (colon == std::string::npos || text.ends_with(" and others.")) continue;
    const auto items = Items(std::string_view(text).substr(colon + 2));
    if (items.size() < 3) continue;
    ++lists;
    EXPECT_NE(items.back().find(" or "), std::string::npos) << number << ": " << text;
  }
  EXPECT_GT(lists, 0);
}

// Results of a computation are reported in the units compute-units chooses;
// only the thresholds a user sets for a run name kcal/mol.
TEST(Wording, ResultEnergiesAreInComputeUnits) {
  const std::set<std::string_view> thresholds = {"abinitio-scf-convergence", "scf-convergence",
                                                 "optim-convergence"};
  int inComputeUnits = 0;
  for (uint16_t n = 24576; n <= 25179; ++n) {
    const std::string name = Corvmsg().Utf8(n);
    const std::string description = Corvmsg().Utf8(static_cast<uint16_t>(n + kNameToDescription));
    if (FixedTexts().count(static_cast<uint16_t>(n + kNameToDescription))) continue;
    EXPECT_EQ(description.find("kcal/mol") != std::string::npos, thresholds.count(name) == 1)
        << name << ": " << description;
    inComputeUnits += description.find("(compute-units") != std::string::npos;
  }
  EXPECT_EQ(inComputeUnits, 23);
}

// A description that names the variables an action uses names each of them,
// and one that gives the values of a keyword list gives all of them.
TEST(Wording, DescriptionsNameWhatTheActionUses) {
  struct Uses {
    std::string_view variable;
    std::vector<std::string_view> names;
  };
  const Uses uses[] = {
      {"use-electric-field", {"field-strength", "field-direction"}},
      {"use-magnetic-field", {"magnetic-field-strength", "magnetic-field-direction"}},
      {"append-omsgs-to-file", {"omsg-file"}},
      {"do-single-point", {"abinitio-calculate-gradient"}},
  };
  for (const Uses& use : uses) {
    const std::string description = Description(use.variable);
    for (std::string_view name : use.names)
      EXPECT_TRUE(
          std::regex_search(description, std::regex("(^|[ (])" + std::string(name) + "([ .,)]|$)")))
          << use.variable << " does not name " << name << ": " << description;
  }
  // set-bond takes the bond-order tags of the keyword list the application
  // parses them from.
  const std::string setBond = Description("set-bond");
  const size_t open = setBond.rfind('(');
  ASSERT_NE(open, std::string::npos) << setBond;
  std::string tags = setBond.substr(open + 1, setBond.size() - open - 3);
  tags = std::regex_replace(tags, std::regex(" or "), ", ");
  EXPECT_EQ(tags, Corvmsg().Utf8(9744)) << setBond;
  // The sisters of append-omsgs-to-file are fixed "Directs that o-msgs ...".
  EXPECT_TRUE(Description("append-omsgs-to-file").starts_with("Directs that o-msgs "));
}
