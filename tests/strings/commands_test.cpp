// Menu labels, command names and command help texts, read from the built
// corvmsg.dll. The application finds a command's help text 256 below its
// name and looks names up by bisection, so the order and pairing of the two
// tables matter as much as the texts (whose fixed wording is in
// fixed_texts.tsv).
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "corvmsg_fixture.h"
#include "corvmsg_rules/name_lookup.h"
#include "figures.h"
#include "fixed_texts.h"

namespace {

constexpr uint16_t kFirstHelpText = 20480;
constexpr uint16_t kFirstCommandName = 20736;
constexpr uint16_t kNameToHelpDistance = 256;
// The help texts take 20480 to 20687 and the names 20736 to 20943. The count has to stay within
// the distance of 256, or the help texts would run into the names.
constexpr uint16_t kCommandCount = 208;
constexpr uint16_t kSomeHelpNumber = 20627;  // "menu-help"

// In counting order, with "one" at index 0. The name table has them in alphabetical order instead.
constexpr std::array<std::string_view, 10> kNumberWords = {"one", "two",   "three", "four", "five",
                                                           "six", "seven", "eight", "nine", "ten"};

// Both ends belong to the range, so a single number is written with first equal to last.
struct NumberRange {
  uint16_t first, last;
};

// Numbers next to the tables that must stay empty.
constexpr NumberRange kEmptyRanges[] = {
    {2047, 2047}, {2061, 2063}, {20479, 20479}, {20688, 20735}, {20944, 21000}};

// The index runs from 0 to kCommandCount - 1, which gives 20736 to 20943.
uint16_t NameNumber(int index) { return static_cast<uint16_t>(kFirstCommandName + index); }

// Takes the number of a name, not an index, and the number must be in the name table: 20883, for
// example, leads to the help text at 20627.
std::string HelpTextOfName(uint16_t number) {
  return Corvmsg().Utf8(static_cast<uint16_t>(number - kNameToHelpDistance));
}

// Bisection over the name table as the application does it: the first number
// whose name is not below `name`, reported only when that name is `name`.
std::optional<uint16_t> FindCommand(std::string_view name) {
  return corvmsg_rules::FindName(Corvmsg(), corvmsg_rules::kCommandNames, name);
}

}  // namespace

// Lookup by bisection depends on this order. It must be strict, because of two equal names only
// one could ever be found. The hyphen sorts below the letters, which puts "menu-tool-bar" before
// "menu-tools-bar".
TEST(CommandNames, AscendStrictlyInByteOrder) {
  for (int i = 1; i < kCommandCount; ++i) {
    const std::string previous = Corvmsg().Utf8(NameNumber(i - 1));
    const std::string current = Corvmsg().Utf8(NameNumber(i));
    EXPECT_LT(previous, current) << "numbers " << NameNumber(i - 1) << " and " << NameNumber(i);
  }
}

TEST(CommandNames, FollowTheNamingRule) {
  constexpr std::string_view kMenuWords[] = {"annotations", "build",  "compute", "databases",
                                             "display",     "edit",   "file",    "help",
                                             "script",      "select", "setup"};
  constexpr std::string_view kOutsideTheRule[] = {"menu-cancel",
                                                  "menu-help",
                                                  "menu-quick-compute-geometry-optimization",
                                                  "menu-quick-compute-molecular-dynamics",
                                                  "menu-progress-bar",
                                                  "menu-status-bar",
                                                  "menu-tool-bar",
                                                  "menu-tools-bar"};

  for (int i = 0; i < kCommandCount; ++i) {
    const std::string name = Corvmsg().Utf8(NameNumber(i));
    SCOPED_TRACE("number " + std::to_string(NameNumber(i)) + " \"" + name + "\"");
    // The lower bound is the length of "menu-help".
    EXPECT_GE(name.size(), 9u);
    EXPECT_LE(name.size(), 43u);
    EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= '1' && c <= '4') || c == '-';
    }));
    EXPECT_EQ(name.find("--"), std::string::npos);
    EXPECT_NE(name.back(), '-');
    // The exceptions leave only here, after the checks of length, characters and hyphens, which
    // they must pass as well.
    if (std::find(std::begin(kOutsideTheRule), std::end(kOutsideTheRule), name) !=
        std::end(kOutsideTheRule))
      continue;
    ASSERT_TRUE(name.starts_with("menu-"));
    const std::string_view rest = std::string_view(name).substr(5);
    // Without a second hyphen, find gives npos and the whole rest becomes the menu word. The size
    // check below then fails, since it asks for a hyphen and at least one character after the
    // word.
    const std::string_view menu = rest.substr(0, rest.find('-'));
    EXPECT_NE(std::find(std::begin(kMenuWords), std::end(kMenuWords), menu), std::end(kMenuWords));
    EXPECT_GT(rest.size(), menu.size() + 1) << "a menu command needs an item part";
  }
}

// One index serves both tables, so a gap in either of them shows up at its own number.
TEST(CommandNames, EveryNameHasItsHelpTextAndEveryHelpTextItsName) {
  for (int i = 0; i < kCommandCount; ++i) {
    const uint16_t help = static_cast<uint16_t>(kFirstHelpText + i);
    EXPECT_FALSE(Corvmsg().Text(help).empty()) << "no help text at " << help;
    EXPECT_FALSE(Corvmsg().Text(NameNumber(i)).empty()) << "no name at " << NameNumber(i);
  }
}

TEST(CommandNames, NumbersBesideTheTablesHoldNoText) {
  // These ranges include the number just before the help texts, the gap between the two tables and
  // the numbers directly after the names. A text that slipped past the end of a table would land
  // there.
  for (const NumberRange& range : kEmptyRanges) {
    for (unsigned n = range.first; n <= range.last; ++n) {
      char16_t buffer[80] = {};
      EXPECT_EQ(Corvmsg().LoadStringW(static_cast<uint16_t>(n), buffer, 80), 0) << "number " << n;
      EXPECT_TRUE(Corvmsg().Text(static_cast<uint16_t>(n)).empty()) << "number " << n;
    }
  }
}

// Pins both ends of the two tables. A table that began or ended one number off would break one of
// these pairs.
TEST(CommandHelpTexts, FirstAndLastPairBelongTogether) {
  EXPECT_EQ(Corvmsg().Utf8(20480), "Set line,circle,rectangle colors");
  EXPECT_EQ(Corvmsg().Utf8(20480 + 256), "menu-annotations-color");
  EXPECT_EQ(Corvmsg().Utf8(20687), "Icon tool bar");
  EXPECT_EQ(Corvmsg().Utf8(20687 + 256), "menu-tools-bar");
}

TEST(CommandHelpTexts, RecentDocumentsAndUserScriptsFollowTheirRule) {
  int documents = 0;
  int scripts = 0;
  for (int i = 0; i < kCommandCount; ++i) {
    const std::string name = Corvmsg().Utf8(NameNumber(i));
    const std::string help = HelpTextOfName(NameNumber(i));
    if (name.starts_with("menu-file-document")) {
      EXPECT_EQ(help, "Open this document") << name;
      ++documents;
    }
    // The prefix "menu-script-" is 12 characters long, so "menu-script-two" leaves "two". The
    // minimum is needed because the cut is made for each name: substr throws when the start lies
    // beyond the end, and "menu-help" has only 9 characters.
    const std::string_view item = std::string_view(name).substr(std::min<size_t>(name.size(), 12));
    if (name.starts_with("menu-script-") &&
        std::find(kNumberWords.begin(), kNumberWords.end(), item) != kNumberWords.end()) {
      EXPECT_EQ(help, "User program " + std::string(item)) << name;
      ++scripts;
    }
  }
  // The counts keep the loop from passing merely because no name matched.
  EXPECT_EQ(documents, 4);
  EXPECT_EQ(scripts, 10);
}

// One plain line that a status bar can show: printable ASCII, 11 to 64
// characters, a capital first, no placeholder, no mnemonic, no full stop.
TEST(CommandHelpTexts, EveryTextIsOneShortPlainSentence) {
  for (uint16_t n = kFirstHelpText; n < kFirstHelpText + kCommandCount; ++n) {
    const std::u16string text = Corvmsg().Text(n);
    SCOPED_TRACE("number " + std::to_string(n) + " \"" + Corvmsg().Utf8(n) + "\"");
    // Has to stop the test, because front() and back() below are undefined for an empty text.
    ASSERT_FALSE(text.empty());
    EXPECT_GE(text.size(), 11u);
    EXPECT_LE(text.size(), 64u);
    EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char16_t c) {
      return c >= 0x20 && c <= 0x7E;
    })) << "only printable ASCII on one line";
    EXPECT_EQ(text.find(u'%'), std::u16string::npos) << "no placeholder";
    EXPECT_EQ(text.find(u'&'), std::u16string::npos) << "no mnemonic";
    EXPECT_TRUE(text.front() >= u'A' && text.front() <= u'Z') << "begins with a capital";
    EXPECT_NE(text.back(), u' ');
    // Compares two truth values: the text at 20627 must end with a full stop, and no other text
    // may.
    EXPECT_EQ(text.back() == u'.', n == kSomeHelpNumber)
        << "only \"Get some help.\" ends with a full stop";
  }
}

TEST(CommandHelpTexts, FiveHelpMenuTextsDescribeHelpDocuments) {
  int documents = 0;
  for (int i = 0; i < kCommandCount; ++i) {
    // Both conditions are needed, since a command of the help menu may have a help text that does
    // not begin with "Displays ".
    if (Corvmsg().Utf8(NameNumber(i)).starts_with("menu-help-") &&
        HelpTextOfName(NameNumber(i)).starts_with("Displays "))
      ++documents;
  }
  EXPECT_EQ(documents, 5);
}

// The label of user script k is at 2047 + k in counting order, while its
// command sits in the alphabetical order of the name table.
TEST(CommandMenuLabels, UserScriptLabelMatchesItsCommand) {
  for (size_t k = 1; k <= kNumberWords.size(); ++k) {
    const std::string word(kNumberWords[k - 1]);
    std::string capitalised = word;
    // Works for the lower-case ASCII letters that the words begin with: "one" becomes "One", and
    // for k = 1 the label at 2048 must be "Script One".
    capitalised[0] = static_cast<char>(capitalised[0] - 'a' + 'A');
    EXPECT_EQ(Corvmsg().Utf8(static_cast<uint16_t>(2047 + k)), "Script " + capitalised);

    const std::optional<uint16_t> command = FindCommand("menu-script-" + word);
    // The number is dereferenced below, so a name that is not found ends the test here.
    ASSERT_TRUE(command.has_value()) << "menu-script-" << word;
    EXPECT_EQ(HelpTextOfName(*command), "User program " + word);
  }
  // The labels of one and two are neighbours at 2048 and 2049, while their commands are 8 numbers
  // apart.
  EXPECT_EQ(FindCommand("menu-script-one"), uint16_t{20903});
  EXPECT_EQ(FindCommand("menu-script-two"), uint16_t{20911});
}

// The expected names come from the fixed texts, not from the library, so a name changed in the
// library cannot confirm itself. The size is checked first because an empty list would let the
// loop pass without a single lookup.
TEST(CommandLookup, BisectionFindsEveryNameAtItsNumber) {
  const auto names = FixedTextsIn(kFirstCommandName, NameNumber(kCommandCount - 1));
  ASSERT_EQ(names.size(), kCommandCount);
  for (const auto& [number, name] : names) EXPECT_EQ(FindCommand(name), number) << name;
}

// A name sorts before every longer name that extends it, so the bisection
// stops at the shorter one.
TEST(CommandLookup, BisectionStopsAtTheExactName) {
  // The two neighbours 20883 and 20884 share their first nine characters, so a lookup that
  // compared only the beginning could settle on the wrong one.
  EXPECT_EQ(FindCommand("menu-help"), uint16_t{20883});
  EXPECT_EQ(Corvmsg().Utf8(20884), "menu-help-about-corvane");
  EXPECT_EQ(HelpTextOfName(20883), "Get some help.");
  EXPECT_EQ(FindCommand("menu-tool-bar"), uint16_t{20942});
  EXPECT_EQ(HelpTextOfName(20942), "Program tool bar");
  EXPECT_EQ(FindCommand("menu-tools-bar"), uint16_t{20943});
  EXPECT_EQ(FindCommand("menu-display-color"), uint16_t{20815});
}

TEST(CommandLookup, BisectionFindsNoUnknownName) {
  // The empty name sorts before the whole table and "menu-zzz" after it, so the search must cope
  // with both ends. "menu-annotations-colo" stops at the first name, which merely extends it, and
  // must be rejected by the final comparison. "MENU-HELP" shows that case is not ignored.
  constexpr std::string_view kUnknown[] = {"",
                                           "menu",
                                           "menu-",
                                           "menu-a",
                                           "menu-hel",
                                           "menu-help-",
                                           "menu-file-document5",
                                           "menu-zzz",
                                           "menu-tools-bars",
                                           "MENU-HELP",
                                           "menu-annotations-colo"};
  for (std::string_view name : kUnknown)
    EXPECT_EQ(FindCommand(name), std::nullopt) << '"' << name << '"';
}

// Every command name of the built table falls in one menu group's figure:
// the groups' counts add up to the whole table, so no group goes uncounted.
TEST(CommandNames, EveryNameIsCountedInOneMenuGroup) {
  long counted = 0;
  for (const corvmsg_rules::Figure& f : corvmsg_rules::CommandFigures(Corvmsg()))
    if (f.name.starts_with("menu-group-")) counted += f.actual;
  EXPECT_EQ(counted, kCommandCount);
}
