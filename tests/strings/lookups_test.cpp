// Look-ups by name in the built corvmsg.dll: the command names and the script
// variable names found by bisection, lists by prefix, and the strtable
// subcommands that print them.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "corvmsg_fixture.h"
#include "corvmsg_rules/name_lookup.h"
#include "tool_run.h"

namespace {

using corvmsg_rules::kCommandNames;
using corvmsg_rules::kScriptVariables;
using corvmsg_rules::NameTable;

// Numbers 24576 to 25179 are 604 places for 603 names, and this is the place left over. The tests
// below must step over it or show that it stays out of the results.
constexpr uint16_t kEmptyVariableNumber =
    25042;  // the one number without a name in the variable table

// One look-up and its answer. The table is held by reference, so a row names one of the two
// library tables and copies nothing.
struct NameAt {
  const NameTable& table;
  std::string_view name;
  // Same type as FindName's result, so a single comparison covers hits and misses: nullopt equals
  // only nullopt.
  std::optional<uint16_t> number;  // nullopt: not in the table
};

// Some misses aim at a particular spot. "semi-empirical-method-" and "server" sort after 25041 and
// before 25043, so the search for them closes in on the empty 25042. "menu-a" sorts before the
// first command name, "menu-tools-bars" after the last. The trailing blank in
// "abinitio-buffer-size " must count as part of the name.
const NameAt kNamesAndNumbers[] = {
    // First and last of each table.
    {kCommandNames, "menu-annotations-color", 20736},
    {kCommandNames, "menu-tools-bar", 20943},
    {kScriptVariables, "abinitio-buffer-size", 24576},
    {kScriptVariables, "zoom-icon-step", 25179},
    // A name sorts before every longer name that extends it: the bisection
    // stops at the shorter one.
    {kCommandNames, "menu-help", 20883},
    {kCommandNames, "menu-help-about-corvane", 20884},
    {kCommandNames, "menu-tool-bar", 20942},
    {kCommandNames, "menu-display-color", 20815},
    {kScriptVariables, "zoom", 25177},
    {kScriptVariables, "image-file-bitmap", 24821},
    {kScriptVariables, "image-file-bitmapRGB", 24822},
    {kScriptVariables, "atom-type", 24625},
    {kScriptVariables, "atomic-number", 24626},
    // Both sides of the empty number.
    {kScriptVariables, "semi-empirical-method", 25041},
    {kScriptVariables, "set-atom-charge", 25043},
    // Not in the table: near misses, other case, the other table's names,
    // names that would sort into the empty number or past either end.
    {kCommandNames, "menu-hel", std::nullopt},
    {kCommandNames, "menu-help-", std::nullopt},
    {kCommandNames, "MENU-HELP", std::nullopt},
    {kCommandNames, "menu-tools-bars", std::nullopt},
    {kCommandNames, "menu-file-document5", std::nullopt},
    {kCommandNames, "menu-a", std::nullopt},
    {kCommandNames, "zoom", std::nullopt},
    {kCommandNames, "", std::nullopt},
    {kScriptVariables, "image-file-bitmaprgb", std::nullopt},
    {kScriptVariables, "menu-help", std::nullopt},
    {kScriptVariables, "semi-empirical-method-", std::nullopt},
    {kScriptVariables, "server", std::nullopt},
    {kScriptVariables, "a", std::nullopt},
    {kScriptVariables, "zoom-icon-steps", std::nullopt},
    {kScriptVariables, "abinitio-buffer-size ", std::nullopt},
};

// A prefix and the block of matches it must give. Rows with count 0 leave out first and last; the
// test skips both for them, so the default 0 is not taken for a number.
struct PrefixCase {
  const NameTable& table;
  std::string_view prefix;
  size_t count;
  uint16_t first = 0, last = 0;  // numbers of the first and last match
};

// Where a range misses the gap, count is last - first + 1: "menu-help" gives 20894 - 20883 + 1 =
// 12, and "menu-help-" one less because the bare name lacks the hyphen. "se" spans 27 numbers but
// has 26 names, since 25042 is empty; the whole variable table has 603 in 604 for the same reason.
const PrefixCase kPrefixCases[] = {
    {kCommandNames, "", 208, 20736, 20943},
    {kCommandNames, "menu-help", 12, 20883, 20894},
    {kCommandNames, "menu-help-", 11, 20884, 20894},
    {kCommandNames, "menu-tool", 2, 20942, 20943},
    {kCommandNames, "menu-tools", 1, 20943, 20943},
    {kCommandNames, "menu-annotations-", 11, 20736, 20746},
    {kCommandNames, "menu-zzz", 0},
    {kCommandNames, "Menu-", 0},
    {kScriptVariables, "", 603, 24576, 25179},
    {kScriptVariables, "se", 26, 25027, 25053},  // across the empty number
    {kScriptVariables, "set-", 11, 25043, 25053},
    {kScriptVariables, "show-", 17, 25054, 25070},
    {kScriptVariables, "zoom", 3, 25177, 25179},
    {kScriptVariables, "uhf", 1, 25111, 25111},
    {kScriptVariables, "image-file-bitmap", 2, 24821, 24822},
    {kScriptVariables, "j", 0},
    {kScriptVariables, "menu-", 0},
};

// The matches as a walk over the whole table sees them.
std::vector<uint16_t> WalkForPrefix(const NameTable& table, std::string_view prefix) {
  std::vector<uint16_t> numbers;
  // The counter is wider than the numbers, so the loop would still end if a table reached 65535,
  // where a 16-bit counter wraps to 0.
  for (uint32_t n = table.names.first; n <= table.names.last; ++n) {
    const auto number = static_cast<uint16_t>(n);
    // The empty test has to stand beside the prefix test: an empty text starts with the prefix "",
    // so 25042 would otherwise be listed for it. Nothing here relies on the names being sorted,
    // which makes the walk an independent check on the bisection.
    if (!Corvmsg().View(number).empty() && Corvmsg().Utf8(number).starts_with(prefix))
      numbers.push_back(number);
  }
  return numbers;
}

using testsupport::ToolRun;

// Runs strtable with the given arguments; "DLL" stands for the built library.
ToolRun Strtable(const std::vector<std::string>& arguments) {
  std::string command = STRTABLE_TOOL;
  // Only an argument that is exactly "DLL" is replaced, so the case tables can stay literal.
  // Quoting also keeps an empty argument in its place on the command line, which the empty name
  // case in BadArgumentsSayWhatIsWrong needs.
  for (const std::string& argument : arguments)
    command +=
        " " + testsupport::ShellQuoted(argument == "DLL" ? std::string(CORVMSG_DLL) : argument);
  return testsupport::RunShell(command);
}

// Counts line feeds, so a last line without one would not be counted; the expected numbers assume
// that the tool ends each line.
size_t LineCount(const std::string& text) {
  return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

bool Contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

TEST(NameLookup, FindsNamesAtTheirNumbersAndNothingElse) {
  for (const NameAt& c : kNamesAndNumbers)
    EXPECT_EQ(corvmsg_rules::FindName(Corvmsg(), c.table, c.name), c.number)
        << c.table.kind << " '" << c.name << "'";
}

// The bisection's path differs for every name; each must end at its own
// number, including those whose path crosses the empty number.
TEST(NameLookup, FindsEveryNameOfBothTables) {
  // The tables differ in size and only the variable table has a gap; one loop serves both because
  // the command numbers, 20736 to 20943, do not reach 25042.
  for (const NameTable& table : {kCommandNames, kScriptVariables}) {
    for (uint32_t n = table.names.first; n <= table.names.last; ++n) {
      const auto number = static_cast<uint16_t>(n);
      // The gap is checked before it is skipped: if a name were ever stored at 25042, the test
      // would fail here instead of leaving that name untested.
      if (number == kEmptyVariableNumber) {
        EXPECT_TRUE(Corvmsg().View(number).empty());
        continue;
      }
      // A round trip: the name is read at a number and must lead back to it. Two equal names would
      // fail for at least one of their numbers, as the search can return just one.
      EXPECT_EQ(corvmsg_rules::FindName(Corvmsg(), table, Corvmsg().Utf8(number)), number)
          << table.kind << " " << n;
    }
  }
}

// The two tables pair in opposite directions. Going by the list test below, command 20894 has its
// help text at 20638, 256 lower, and variable 25041 has its description at 27089, 2048 higher.
TEST(NameLookup, PairedTextsLieAtTheTablesDistances) {
  EXPECT_EQ(Corvmsg().Utf8(corvmsg_rules::PairedNumber(kCommandNames, 20883)), "Get some help.");
  EXPECT_EQ(Corvmsg().Utf8(corvmsg_rules::PairedNumber(kCommandNames, 20942)), "Program tool bar");
  // The first and the last variable are both taken, so the distance is held at the two ends of the
  // table.
  EXPECT_EQ(Corvmsg().Utf8(corvmsg_rules::PairedNumber(kScriptVariables, 24576)),
            "Two electron integral buffer size.");
  EXPECT_EQ(Corvmsg().Utf8(corvmsg_rules::PairedNumber(kScriptVariables, 25179)),
            "Select zoom step.");
}

// The result is a number, not a text; the stored spelling is what the library holds there.
TEST(NameLookup, IgnoringCaseOffersTheStoredSpelling) {
  EXPECT_EQ(corvmsg_rules::FindNameIgnoringCase(Corvmsg(), kCommandNames, "MENU-HELP"),
            uint16_t{20883});
  // The whole name has to match apart from case: 24821, "image-file-bitmap", is a prefix of the
  // query and must not be returned.
  EXPECT_EQ(
      corvmsg_rules::FindNameIgnoringCase(Corvmsg(), kScriptVariables, "image-file-bitmaprgb"),
      uint16_t{24822});
  // A command name is no variable name in any case; the look-up must stay inside the table it was
  // given.
  EXPECT_EQ(corvmsg_rules::FindNameIgnoringCase(Corvmsg(), kScriptVariables, "Menu-Help"),
            std::nullopt);
}

TEST(NameLookup, PrefixesListTheirFamilyInTableOrder) {
  for (const PrefixCase& c : kPrefixCases) {
    SCOPED_TRACE(std::string(c.table.kind) + " prefix '" + std::string(c.prefix) + "'");
    const std::vector<uint16_t> numbers =
        corvmsg_rules::FindNamesWithPrefix(Corvmsg(), c.table, c.prefix);
    // The walk checks each number and the order, but reads the same library. The literal count and
    // ends below also catch a library whose names have changed, where walk and bisection would
    // still agree.
    EXPECT_EQ(numbers, WalkForPrefix(c.table, c.prefix));
    // Must be an ASSERT: if names were expected and none came, front() and back() below would be
    // called on an empty vector. It ends the whole test, so later cases do not run after such a
    // failure.
    ASSERT_EQ(numbers.size(), c.count);
    if (c.count == 0) continue;
    EXPECT_EQ(numbers.front(), c.first);
    EXPECT_EQ(numbers.back(), c.last);
    EXPECT_EQ(std::find(numbers.begin(), numbers.end(), kEmptyVariableNumber), numbers.end());
  }
}

// The third field comes from the paired table. The exact comparison of the output also fixes the
// tabs, the line feeds and the absence of a heading.
TEST(LookupTool, CommandPrintsNumberNameAndHelpText) {
  const ToolRun run = Strtable({"command", "DLL", "menu-help", "menu-tool-bar", "menu-tools-bar"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "20883\tmenu-help\tGet some help.\n"
            "20942\tmenu-tool-bar\tProgram tool bar\n"
            "20943\tmenu-tools-bar\tIcon tool bar\n");
  EXPECT_EQ(run.err, "");
}

TEST(LookupTool, VariablePrintsNumberNameAndDescription) {
  // The description of "abinitio-d-orbitals" has two blanks before "or"; the tool must print the
  // text as stored, without tidying it.
  const ToolRun run = Strtable(
      {"variable", "DLL", "abinitio-buffer-size", "abinitio-d-orbitals", "zoom-icon-step"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "24576\tabinitio-buffer-size\tTwo electron integral buffer size.\n"
            "24579\tabinitio-d-orbitals\tEither five (False)  or six (True).\n"
            "25179\tzoom-icon-step\tSelect zoom step.\n");
}

TEST(LookupTool, UnknownNamesFailWithANoteAndTheOthersStillPrint) {
  const ToolRun run = Strtable({"command", "DLL", "MENU-HELP", "menu-help", "menu-nothing"});
  // One unknown name is enough to make the status 1, although a known name was printed.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "20883\tmenu-help\tGet some help.\n");
  EXPECT_TRUE(Contains(run.err, "strtable command: no command named 'MENU-HELP' in "));
  EXPECT_TRUE(Contains(run.err, "did you mean 'menu-help'?")) << run.err;
  EXPECT_TRUE(Contains(run.err, "no command named 'menu-nothing'")) << run.err;
  // Two unknown names give two lines, so the "did you mean" hint shares the line of its note.
  // "menu-nothing" matches no name even without regard to case.
  EXPECT_EQ(LineCount(run.err), 2u) << run.err;

  // "menu-help" exists, but as a command. The variable look-up must neither find it nor offer it
  // as a suggestion.
  const ToolRun variable = Strtable({"variable", "DLL", "menu-help"});
  EXPECT_EQ(variable.status, 1);
  EXPECT_EQ(variable.out, "");
  EXPECT_TRUE(Contains(variable.err, "no script variable named 'menu-help'")) << variable.err;
  EXPECT_FALSE(Contains(variable.err, "did you mean")) << variable.err;
}

TEST(LookupTool, ListPrintsAFamilyInTableOrder) {
  const ToolRun help = Strtable({"list", "DLL", "commands", "menu-help"});
  EXPECT_EQ(help.status, 0) << help.err;
  EXPECT_EQ(LineCount(help.out), 12u);
  EXPECT_TRUE(
      help.out.starts_with("20883\tmenu-help\tGet some help.\n"
                           "20884\tmenu-help-about-corvane\tDisplay program information\n"))
      << help.out;
  // The help text is read from its own number, 20894 - 256 = 20638, so this checks the pairing
  // without repeating the wording.
  EXPECT_TRUE(help.out.ends_with("20894\tmenu-help-using-help\t" + Corvmsg().Utf8(20638) + "\n"))
      << help.out;

  const ToolRun se = Strtable({"list", "DLL", "variables", "se"});
  EXPECT_EQ(se.status, 0) << se.err;
  EXPECT_EQ(LineCount(se.out), 26u);
  // The lines of 25041 and 25043 must touch: the empty number between them prints nothing, not
  // even a blank line. Their descriptions are at 25041 + 2048 = 27089 and 25043 + 2048 = 27091.
  EXPECT_TRUE(Contains(se.out, "25041\tsemi-empirical-method\t" + Corvmsg().Utf8(27089) +
                                   "\n"
                                   "25043\tset-atom-charge\t" +
                                   Corvmsg().Utf8(27091) + "\n"))
      << se.out;

  // Without a prefix the whole table is listed, with the same totals as for the prefix "" in
  // kPrefixCases.
  EXPECT_EQ(LineCount(Strtable({"list", "DLL", "commands"}).out), 208u);
  EXPECT_EQ(LineCount(Strtable({"list", "DLL", "variables"}).out), 603u);
}

TEST(LookupTool, ListOfNothingFails) {
  // A well-formed request that matches nothing ends with 1, as an unknown name does; 2 is kept for
  // the bad arguments and unreadable libraries below.
  const ToolRun run = Strtable({"list", "DLL", "variables", "menu-"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(Contains(run.err, "strtable list: no script variable name begins with 'menu-'"))
      << run.err;
}

TEST(LookupTool, BadArgumentsSayWhatIsWrong) {
  struct BadRun {
    std::vector<std::string> arguments;
    std::string_view message;
  };
  // Arguments are counted after the subcommand: in the "zoom" case the library is 1, "zoom" 2 and
  // the empty name 3. For the missing library only its path is expected, which leaves the rest of
  // the message free.
  const BadRun cases[] = {
      {{"command"}, "strtable command: expected <dll> <name>..."},
      {{"command", "DLL"}, "strtable command: expected <dll> <name>..."},
      {{"variable", "DLL", "zoom", ""}, "strtable variable: argument 3: a name cannot be empty"},
      {{"command", "/nonexistent/corvmsg.dll", "menu-help"}, "/nonexistent/corvmsg.dll"},
      {{"list", "DLL"}, "strtable list: expected <dll> commands|variables [<prefix>]"},
      {{"list", "DLL", "commands", "menu-", "menu-help"},
       "strtable list: expected <dll> commands|variables"},
      {{"list", "DLL", "command"},
       "'command' is not a table to list: expected 'commands' or 'variables'"},
      {{"list", "/nonexistent/corvmsg.dll", "variables"}, "/nonexistent/corvmsg.dll"},
  };
  for (const BadRun& c : cases) {
    const ToolRun run = Strtable(c.arguments);
    EXPECT_EQ(run.status, 2) << c.message;
    // Nothing may be printed before the arguments are checked: in the case with the empty name,
    // the valid "zoom" before it must not appear either.
    EXPECT_EQ(run.out, "") << c.message;
    EXPECT_TRUE(Contains(run.err, c.message)) << run.err;
  }
}

TEST(LookupTool, UsageNamesTheLookups) {
  const ToolRun run = Strtable({"--help"});
  EXPECT_EQ(run.status, 0);
  for (std::string_view line :
       {"  command <dll> <name>...", "  variable <dll> <name>...",
        "  list <dll> commands|variables [<prefix>]", "a name was not found"})
    EXPECT_TRUE(Contains(run.out, line)) << line;
}
