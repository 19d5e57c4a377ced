// Menu labels, command names and command help texts, read from the built
// corvmsg.dll. The application finds a command's help text 256 below its
// name and looks names up by bisection, so the order and pairing of the two
// tables matter as much as the texts.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "corvmsg_fixture.h"
#include "corvmsg_rules/name_lookup.h"

namespace {

constexpr uint16_t firstHelpText = 20480;
constexpr uint16_t firstCommandName = 20736;
constexpr uint16_t nameToHelpDistance = 256;
constexpr uint16_t commandCount = 208;
constexpr uint16_t someHelpNumber = 20627;  // "menu-help"

// Every command name in number order, from 20736 on.
constexpr std::array<std::string_view, commandCount> commandNames = {
    "menu-annotations-color",
    "menu-annotations-delete",
    "menu-annotations-edit-text",
    "menu-annotations-insert-symbol",
    "menu-annotations-move-backward",
    "menu-annotations-move-forward",
    "menu-annotations-options",
    "menu-annotations-particle-in-infinite-box",
    "menu-annotations-select-all",
    "menu-annotations-select-next",
    "menu-annotations-select-previous",

    "menu-build-add-hydrogens",
    "menu-build-all-atoms",
    "menu-build-allow-ions",
    "menu-build-calculate-types",
    "menu-build-compile-type-rules",
    "menu-build-constrain-bond-angle",
    "menu-build-constrain-bond-length",
    "menu-build-constrain-bond-torsion",
    "menu-build-constrain-drawing",
    "menu-build-constrain-geometry",
    "menu-build-default-element",
    "menu-build-explicit-hydrogens",
    "menu-build-model-build",
    "menu-build-save-substituent",
    "menu-build-set-atom-type",
    "menu-build-set-charge",
    "menu-build-set-custom-label",
    "menu-build-set-formal-charge",
    "menu-build-set-mass",
    "menu-build-substitute-h-acetylene",
    "menu-build-substitute-h-alcohol",
    "menu-build-substitute-h-amide",
    "menu-build-substitute-h-amine",
    "menu-build-substitute-h-carboxylic-acid",
    "menu-build-substitute-h-custom",
    "menu-build-substitute-h-methyl",
    "menu-build-substitute-h-phenyl",
    "menu-build-substitute-h-sulfone",
    "menu-build-substitute-h-sulfoxide",
    "menu-build-substitute-h-vinyl",
    "menu-build-united-atoms",

    "menu-cancel",

    "menu-compute-conformational-search",
    "menu-compute-electronic-spectrum",
    "menu-compute-equilibrium-constant",
    "menu-compute-geometry-optimization",
    "menu-compute-invoke-nmr",
    "menu-compute-langevin-dynamics",
    "menu-compute-mode-batch",
    "menu-compute-mode-generate-input-only",
    "menu-compute-mode-interactive",
    "menu-compute-molecular-dynamics",
    "menu-compute-monte-carlo",
    "menu-compute-orbitals",
    "menu-compute-partition-functions",
    "menu-compute-plot-molecular-graphs",
    "menu-compute-potential",
    "menu-compute-properties",
    "menu-compute-qsar-properties",
    "menu-compute-rate-constant",
    "menu-compute-single-point",
    "menu-compute-single-point-ci",
    "menu-compute-single-point-scf",
    "menu-compute-transition-state",
    "menu-compute-vibrational-spectrum",
    "menu-compute-vibrations",

    "menu-databases-add-counter-ions",
    "menu-databases-amino-acids",
    "menu-databases-crystals",
    "menu-databases-invoke-database",
    "menu-databases-make-zwitterion",
    "menu-databases-mutate",
    "menu-databases-nucleic-acids",
    "menu-databases-polymers",
    "menu-databases-remove-ionic-ends",
    "menu-databases-replace",
    "menu-databases-saccharides",
    "menu-databases-sequence-editor",

    "menu-display-color",
    "menu-display-color-secondary-structure",
    "menu-display-dont-show-atoms",
    "menu-display-element-color",
    "menu-display-hide-selection",
    "menu-display-isosurface",
    "menu-display-labels",
    "menu-display-last-rendering",
    "menu-display-overlay",
    "menu-display-perspective-view",
    "menu-display-raytrace",
    "menu-display-recompute-h-bonds",
    "menu-display-rendering",
    "menu-display-rms-fit",
    "menu-display-scale-to-fit",
    "menu-display-show-all",
    "menu-display-show-aromatic-rings-as-circles",
    "menu-display-show-dipole-moment",
    "menu-display-show-hydrogen-bonds",
    "menu-display-show-hydrogens",
    "menu-display-show-inertial-axes",
    "menu-display-show-isosurface",
    "menu-display-show-multiple-bonds",
    "menu-display-show-periodic-box",
    "menu-display-show-point-line-plane",
    "menu-display-show-secondary-structure",
    "menu-display-show-selection-only",
    "menu-display-show-stereo",
    "menu-display-unhide-selection",
    "menu-display-user-colors",

    "menu-edit-align-molecules",
    "menu-edit-align-viewer",
    "menu-edit-clear",
    "menu-edit-copy",
    "menu-edit-copy-image",
    "menu-edit-copy-isis-sketch",
    "menu-edit-cut",
    "menu-edit-invert",
    "menu-edit-paste",
    "menu-edit-redo",
    "menu-edit-reflect",
    "menu-edit-rotate",
    "menu-edit-set-bond-angle",
    "menu-edit-set-bond-length",
    "menu-edit-set-bond-torsion",
    "menu-edit-setup-image",
    "menu-edit-translate",
    "menu-edit-undo",
    "menu-edit-z-clip",
    "menu-edit-zoom",

    "menu-file-document1",
    "menu-file-document2",
    "menu-file-document3",
    "menu-file-document4",
    "menu-file-exit",
    "menu-file-export",
    "menu-file-import",
    "menu-file-log-comments",
    "menu-file-merge",
    "menu-file-new",
    "menu-file-open",
    "menu-file-preferences",
    "menu-file-print",
    "menu-file-save",
    "menu-file-save-as",
    "menu-file-save-as-html",
    "menu-file-start-log",
    "menu-file-stop-log",

    "menu-help",
    "menu-help-about-corvane",
    "menu-help-commands",
    "menu-help-glossary",
    "menu-help-home-corvane",
    "menu-help-index",
    "menu-help-keyboard",
    "menu-help-on-context",
    "menu-help-scripts-and-dde",
    "menu-help-tools",
    "menu-help-tutorials",
    "menu-help-using-help",

    "menu-progress-bar",

    "menu-quick-compute-geometry-optimization",
    "menu-quick-compute-molecular-dynamics",

    "menu-script-compile-script",
    "menu-script-eight",
    "menu-script-five",
    "menu-script-four",
    "menu-script-nine",
    "menu-script-one",
    "menu-script-open-script",
    "menu-script-script-editor",
    "menu-script-seven",
    "menu-script-six",
    "menu-script-ten",
    "menu-script-third-party-interfaces",
    "menu-script-three",
    "menu-script-two",

    "menu-select-atoms",
    "menu-select-complement-selection",
    "menu-select-extend-ring",
    "menu-select-extend-side-chain",
    "menu-select-extend-to-sp3",
    "menu-select-geometry",
    "menu-select-molecules",
    "menu-select-multiple-selections",
    "menu-select-name-molecule",
    "menu-select-name-selection",
    "menu-select-residues",
    "menu-select-secondary-structure",
    "menu-select-select",
    "menu-select-select-all",
    "menu-select-select-backbone",
    "menu-select-select-sphere",

    "menu-setup-ab-initio",
    "menu-setup-compile-parameter-file",
    "menu-setup-density-functional",
    "menu-setup-edit-parameters",
    "menu-setup-molecular-mechanics",
    "menu-setup-network",
    "menu-setup-periodic-box",
    "menu-setup-reaction-map",
    "menu-setup-restraints",
    "menu-setup-select-parameter-set",
    "menu-setup-semi-empirical",
    "menu-setup-set-finite-field",
    "menu-setup-set-velocity",

    "menu-status-bar",

    "menu-tool-bar",

    "menu-tools-bar",
};

struct NumberedText {
  uint16_t number;
  std::string_view text;
};

// Help texts whose wording is fixed: each says more than its command name.
constexpr NumberedText fixedHelpTexts[] = {
    {20480, "Set line,circle,rectangle colors"},
    {20482, "Edit selected annotation Text"},
    {20487, "Draw and create solutions for particle-in-a-box (infinite)"},
    {20491, "Add hydrogens to fill the atoms valence"},
    {20492, "Restore hydrogens from united atoms"},
    {20493, "Toggle restrictions on excess valence"},
    {20495, "Compile the rules file into a binary file"},
    {20499, "Toggle constraints on bond lengths and angles"},
    {20500, "Constrain the geometry for the selected atom"},
    {20503, "Transform a 2-D sketch into a 3-D structure"},
    {20504, "Save, as substituent, structure with one selected Hydrogen"},
    {20521, "Remove hydrogens to form united atoms"},
    {20522, "Cancel the current operation"},
    {20524, "Show electronic spectrum from CI"},
    {20527, "Invoke Nomrix to calculate NMR data"},
    {20529, "Spawn disconnected batch jobs"},
    {20530, "Generate input files only"},
    {20531, "Compute via traditional interactive mode"},
    {20535, "Calculate rotation and vibration partition functions"},
    {20536, "Show density contours"},
    {20537, "Show 1D or 2D potential"},
    {20539, "Compute QSAR properties of system"},
    {20541, "Compute information for the current conformation"},
    {20542, "Compute information for the current conformation with CI"},
    {20543, "Compute information for the current conformation with SCF"},
    {20545, "Display vibrational transitions and normal modes"},
    {20546, "Perform a vibrational analysis computation"},
    {20547, "Add sodium near phosphate"},
    {20550, "Invoke Corvane Data as database for Corvane"},
    {20552, "Change one residue into another"},
    {20555, "Revert zwitterionic form back to neutral"},
    {20556, "Change set of residues into another from clipboard"},
    {20558, "Edit a protein sequence for secondary structure"},
    {20561, "Toggle display of atoms for secondary structure renderings"},
    {20567, "Overlay the two selected bends"},
    {20575, "Show aromatic rings with circle rather than dotted bonds"},
    {20586, "Toggle stereo pair"},
    {20588, "Choose one of 4 user-defined colors"},
    {20589, "Align the inertial axis of a molecule(s)"},
    {20591, "Delete the selection"},
    {20594, "Copy the selection to the clipboard in ISIS Sketch format"},
    {20595, "Delete the selection to the clipboard"},
    {20596, "Invert the selection through POINT"},
    {20597, "Get a copy of the clipboard contents"},
    {20598, "Undo the undo"},
    {20599, "Reflect the selection through PLANE"},
    {20600, "Rotate/align the selection"},
    {20606, "Reverse the last structural change"},
    {20614, "Write properties to file"},
    {20615, "Read properties from file"},
    {20618, "Clear the workspace"},
    {20620, "Customize the program"},
    {20622, "Update the file the system was read from"},
    {20624, "Save the system as HTML code"},
    {20627, "Get some help."},
    {20628, "Display program information"},
    {20629, "Displays instructions about how to use Corvane commands"},
    {20631, "Display web site for Corvane"},
    {20635, "Displays instructions about how to use Corvane script messages"},
    {20636, "Displays instructions about how to use Corvane tools"},
    {20639, "Program progress bar"},
    {20640, "Find an optimal conformation using last setting"},
    {20641, "Run a molecular dynamics simulation using last setting"},
    {20648, "Run a script of commands"},
    {20649, "Create or edit and run a set of script commands"},
    {20653, "Create Interface to third party packages"},
    {20656, "Select by atom"},
    {20660, "Extend selection out to sp3-sp3 single bonds"},
    {20661, "Show geometry of current selection to named selections"},
    {20663, "Allow several unconnected selections"},
    {20668, "Specify a set of atoms to select"},
    {20671, "Toggle the ability to select atoms within a sphere"},
    {20673, "Prepare binary parameter file"},
    {20677, "Setup network connection"},
    {20678, "Immerse the current molecule(s) in a periodic box of water"},
    {20679, "Define reactants and products"},
    {20681, "Choose a new file to download to the backend"},
    {20685, "Program status bar"},
    {20686, "Program tool bar"},
    {20687, "Icon tool bar"},

    // The hydrogen substitution family.
    {20510, "Replace Selected Hydrogens with an acetylene group"},
    {20511, "Replace Selected Hydrogens with an OH group"},
    {20512, "Replace Selected Hydrogens with an amide group"},
    {20513, "Replace Selected Hydrogens with an amine group"},
    {20514, "Replace Selected Hydrogens with an acid group"},
    {20515, "Replace Selected Hydrogens with saved custom group"},
    {20516, "Replace Selected Hydrogens with a methyl group"},
    {20517, "Replace Selected Hydrogens with a phenyl group"},
    {20518, "Replace Selected Hydrogens with a sulfone group"},
    {20519, "Replace Selected Hydrogens with a sulfoxide group"},
    {20520, "Replace Selected Hydrogens with a vinyl group"},

    // Two texts that keep a capital inside the sentence.
    {20667, "Select by Secondary structure"},
    {20675, "Display and Edit the parameters"},
};

constexpr NumberedText menuLabels[] = {
    {2048, "Script One"},
    {2049, "Script Two"},
    {2050, "Script Three"},
    {2051, "Script Four"},
    {2052, "Script Five"},
    {2053, "Script Six"},
    {2054, "Script Seven"},
    {2055, "Script Eight"},
    {2056, "Script Nine"},
    {2057, "Script Ten"},
    {2058, "&Network..."},
    {2059, "&Free Energy..."},
    {2060, "Free Energy &Perturbation..."},
};

constexpr std::array<std::string_view, 10> numberWords = {"one", "two",   "three", "four", "five",
                                                          "six", "seven", "eight", "nine", "ten"};

struct NumberRange {
  uint16_t first, last;
};

// Numbers next to the tables that must stay empty.
constexpr NumberRange emptyRanges[] = {
    {2047, 2047}, {2061, 2063}, {20479, 20479}, {20688, 20735}, {20944, 21000}};

uint16_t NameNumber(int index) { return static_cast<uint16_t>(firstCommandName + index); }

std::string HelpTextOfName(uint16_t number) {
  return Corvmsg().Utf8(static_cast<uint16_t>(number - nameToHelpDistance));
}

// Bisection over the name table as the application does it: the first number
// whose name is not below `name`, reported only when that name is `name`.
std::optional<uint16_t> FindCommand(std::string_view name) {
  return corvmsg_rules::FindName(Corvmsg(), corvmsg_rules::kCommandNames, name);
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

TEST(CommandNames, EveryNameStandsAtItsNumber) {
  for (int i = 0; i < commandCount; ++i)
    EXPECT_EQ(Corvmsg().Utf8(NameNumber(i)), commandNames[i]) << "number " << NameNumber(i);
}

TEST(CommandNames, AscendStrictlyInByteOrder) {
  for (int i = 1; i < commandCount; ++i) {
    const std::string previous = Corvmsg().Utf8(NameNumber(i - 1));
    const std::string current = Corvmsg().Utf8(NameNumber(i));
    EXPECT_LT(previous, current) << "numbers " << NameNumber(i - 1) << " and " << NameNumber(i);
  }
}

TEST(CommandNames, FollowTheNamingRule) {
  constexpr std::string_view menuWords[] = {"annotations", "build",  "compute", "databases",
                                            "display",     "edit",   "file",    "help",
                                            "script",      "select", "setup"};
  constexpr std::string_view outsideTheRule[] = {"menu-cancel",
                                                 "menu-help",
                                                 "menu-quick-compute-geometry-optimization",
                                                 "menu-quick-compute-molecular-dynamics",
                                                 "menu-progress-bar",
                                                 "menu-status-bar",
                                                 "menu-tool-bar",
                                                 "menu-tools-bar"};

  for (int i = 0; i < commandCount; ++i) {
    const std::string name = Corvmsg().Utf8(NameNumber(i));
    SCOPED_TRACE("number " + std::to_string(NameNumber(i)) + " \"" + name + "\"");
    EXPECT_GE(name.size(), 9u);
    EXPECT_LE(name.size(), 43u);
    EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= '1' && c <= '4') || c == '-';
    }));
    EXPECT_EQ(name.find("--"), std::string::npos);
    EXPECT_NE(name.back(), '-');
    if (std::find(std::begin(outsideTheRule), std::end(outsideTheRule), name) !=
        std::end(outsideTheRule))
      continue;
    ASSERT_TRUE(StartsWith(name, "menu-"));
    const std::string_view rest = std::string_view(name).substr(5);
    const std::string_view menu = rest.substr(0, rest.find('-'));
    EXPECT_NE(std::find(std::begin(menuWords), std::end(menuWords), menu), std::end(menuWords));
    EXPECT_GT(rest.size(), menu.size() + 1) << "a menu command needs an item part";
  }
}

TEST(CommandNames, EveryNameHasItsHelpTextAndEveryHelpTextItsName) {
  for (int i = 0; i < commandCount; ++i) {
    const uint16_t help = static_cast<uint16_t>(firstHelpText + i);
    EXPECT_FALSE(Corvmsg().Text(help).empty()) << "no help text at " << help;
    EXPECT_FALSE(Corvmsg().Text(NameNumber(i)).empty()) << "no name at " << NameNumber(i);
  }
}

TEST(CommandNames, NumbersBesideTheTablesHoldNoText) {
  for (const NumberRange& range : emptyRanges) {
    for (unsigned n = range.first; n <= range.last; ++n) {
      char16_t buffer[80] = {};
      EXPECT_EQ(Corvmsg().LoadStringW(static_cast<uint16_t>(n), buffer, 80), 0) << "number " << n;
      EXPECT_TRUE(Corvmsg().Text(static_cast<uint16_t>(n)).empty()) << "number " << n;
    }
  }
}

TEST(CommandHelpTexts, FixedTextsStandExactly) {
  for (const NumberedText& expected : fixedHelpTexts)
    EXPECT_EQ(Corvmsg().Utf8(expected.number), expected.text) << "number " << expected.number;
}

TEST(CommandHelpTexts, FirstAndLastPairBelongTogether) {
  EXPECT_EQ(Corvmsg().Utf8(20480), "Set line,circle,rectangle colors");
  EXPECT_EQ(Corvmsg().Utf8(20480 + 256), "menu-annotations-color");
  EXPECT_EQ(Corvmsg().Utf8(20687), "Icon tool bar");
  EXPECT_EQ(Corvmsg().Utf8(20687 + 256), "menu-tools-bar");
}

TEST(CommandHelpTexts, RecentDocumentsAndUserScriptsFollowTheirRule) {
  int documents = 0;
  int scripts = 0;
  for (int i = 0; i < commandCount; ++i) {
    const std::string name = Corvmsg().Utf8(NameNumber(i));
    const std::string help = HelpTextOfName(NameNumber(i));
    if (StartsWith(name, "menu-file-document")) {
      EXPECT_EQ(help, "Open this document") << name;
      ++documents;
    }
    const std::string_view item = std::string_view(name).substr(std::min<size_t>(name.size(), 12));
    if (StartsWith(name, "menu-script-") &&
        std::find(numberWords.begin(), numberWords.end(), item) != numberWords.end()) {
      EXPECT_EQ(help, "User program " + std::string(item)) << name;
      ++scripts;
    }
  }
  EXPECT_EQ(documents, 4);
  EXPECT_EQ(scripts, 10);
}

// One plain line that a status bar can show: printable ASCII, 11 to 64
// characters, a capital first, no placeholder, no mnemonic, no full stop.
TEST(CommandHelpTexts, EveryTextIsOneShortPlainSentence) {
  for (uint16_t n = firstHelpText; n < firstHelpText + commandCount; ++n) {
    const std::u16string text = Corvmsg().Text(n);
    SCOPED_TRACE("number " + std::to_string(n) + " \"" + Corvmsg().Utf8(n) + "\"");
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
    EXPECT_EQ(text.back() == u'.', n == someHelpNumber)
        << "only \"Get some help.\" ends with a full stop";
  }
}

TEST(CommandHelpTexts, FiveHelpMenuTextsDescribeHelpDocuments) {
  int documents = 0;
  for (int i = 0; i < commandCount; ++i) {
    if (StartsWith(Corvmsg().Utf8(NameNumber(i)), "menu-help-") &&
        StartsWith(HelpTextOfName(NameNumber(i)), "Displays "))
      ++documents;
  }
  EXPECT_EQ(documents, 5);
}

TEST(CommandMenuLabels, StandExactly) {
  for (const NumberedText& expected : menuLabels)
    EXPECT_EQ(Corvmsg().Utf8(expected.number), expected.text) << "number " << expected.number;
}

// The label of user script k is at 2047 + k in counting order, while its
// command sits in the alphabetical order of the name table.
TEST(CommandMenuLabels, UserScriptLabelMatchesItsCommand) {
  for (size_t k = 1; k <= numberWords.size(); ++k) {
    const std::string word(numberWords[k - 1]);
    std::string capitalised = word;
    capitalised[0] = static_cast<char>(capitalised[0] - 'a' + 'A');
    EXPECT_EQ(Corvmsg().Utf8(static_cast<uint16_t>(2047 + k)), "Script " + capitalised);

    const std::optional<uint16_t> command = FindCommand("menu-script-" + word);
    ASSERT_TRUE(command.has_value()) << "menu-script-" << word;
    EXPECT_EQ(HelpTextOfName(*command), "User program " + word);
  }
  EXPECT_EQ(FindCommand("menu-script-one"), uint16_t{20903});
  EXPECT_EQ(FindCommand("menu-script-two"), uint16_t{20911});
}

TEST(CommandLookup, BisectionFindsEveryNameAtItsNumber) {
  for (int i = 0; i < commandCount; ++i)
    EXPECT_EQ(FindCommand(commandNames[i]), NameNumber(i)) << commandNames[i];
}

// A name sorts before every longer name that extends it, so the bisection
// stops at the shorter one.
TEST(CommandLookup, BisectionStopsAtTheExactName) {
  EXPECT_EQ(FindCommand("menu-help"), uint16_t{20883});
  EXPECT_EQ(Corvmsg().Utf8(20884), "menu-help-about-corvane");
  EXPECT_EQ(HelpTextOfName(20883), "Get some help.");
  EXPECT_EQ(FindCommand("menu-tool-bar"), uint16_t{20942});
  EXPECT_EQ(HelpTextOfName(20942), "Program tool bar");
  EXPECT_EQ(FindCommand("menu-tools-bar"), uint16_t{20943});
  EXPECT_EQ(FindCommand("menu-display-color"), uint16_t{20815});
}

TEST(CommandLookup, BisectionFindsNoUnknownName) {
  constexpr std::string_view unknown[] = {"",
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
  for (std::string_view name : unknown)
    EXPECT_EQ(FindCommand(name), std::nullopt) << '"' << name << '"';
}
