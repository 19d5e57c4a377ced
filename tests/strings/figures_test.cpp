// The figure checks on small tables built in memory: each figure counts what
// its definition says, and verify's figure lines show target and actual.
#include "figures.h"

#include <gtest/gtest.h>

#include <numeric>
#include <sstream>

#include "corvmsg_rules/printf_scanner.h"
#include "corvmsg_rules/sentence_gaps.h"
#include "pe_builder.h"
#include "reader/string_library.h"

namespace {

using Texts = std::map<uint16_t, std::u16string>;
using Group = corvmsg_rules::Figures (*)(const reader::StringLibrary&);

// Builds a module image in memory from the texts and reads it back through the reader, so the
// figures run on a library that went the same way as a parsed one. The map keys are 16-bit text
// numbers, so a row cannot hold one number twice, and its texts come in ascending order whatever
// order they are written in.
reader::StringLibrary LibraryOf(const Texts& texts) {
  return reader::StringLibrary::FromBytes(testpe::Build(testpe::Library(texts)), "figures.dll");
}

// Returns a reference into the list it is given, so the caller must keep that list in a variable
// for as long as it uses the figure. The first figure with the name wins.
const corvmsg_rules::Figure& FigureNamed(const corvmsg_rules::Figures& figures,
                                         const std::string& name) {
  for (const corvmsg_rules::Figure& f : figures)
    if (f.name == name) return f;
  // A miss throws instead of returning an empty figure, so a misspelt or renamed figure cannot
  // pass as a count of zero. The exception ends the whole test, and the rows after it do not run.
  throw std::runtime_error("no figure named " + name);
}

// One row of the table below. Rows are filled by position, so a new field belongs at the end, or
// every row has to change with it.
struct FigureCase {
  const char* what;
  // The function that computes the figures for the row. The figure is looked up in this group's
  // result alone, so a name that belongs to another group throws.
  Group group;
  Texts texts;
  // Has to match the figure's name exactly, including a conversion spelled inside it, as in
  // "occurrences-%.150Fs".
  const char* figure;
  // Not necessarily the length of the number list: the longest text is 156 characters long but
  // lists the one text 32, and the highest block is 1702 with no list at all.
  long actual;
  // An empty list means the numbers are not compared, not that none are expected. A text that
  // counts twice stands here twice, as 33 does for "%s %s". Stored blocks list block numbers, and
  // message blocks list the number of the block's first possible text.
  std::vector<uint32_t> numbers;
};

// Tables pair by a fixed distance: help text 20480 belongs to name 20736, which is 256 higher, and
// variable name 24576 to description 26624, which is 2048 higher. So help text 20481 lacks its
// name when 20737 is absent. In byte order a repeated name counts as out of order too: after
// "menu-help-index" both "menu-help" rows are listed, the first for sorting lower and the second
// for being equal to the one before.
TEST(Figures, EachFigureCountsWhatItsDefinitionSays) {
  // A string table stores 16 texts to a block, and text n lies in block n / 16 + 1: 16 gives 2,
  // 300 and 301 both give 19, and 27227 gives 1702. In the allocation rows 4096, 4097 and 4104
  // share the block at 4096, 4112 starts its own, and 4136 is 4128 + 8 in a block without a base
  // text. That makes three blocks, two with a base text, and one of those, 4112, with nothing
  // else.
  const FigureCase cases[] = {
      // clang-format off
      // The whole table.
      {"texts and blocks", corvmsg_rules::TableFigures, {{16, u"ab"}, {300, u"cd"}, {301, u"ef"}}, "texts", 3, {16, 300, 301}},
      {"stored blocks", corvmsg_rules::TableFigures, {{16, u"ab"}, {300, u"cd"}, {301, u"ef"}}, "stored-blocks", 2, {2, 19}},
      {"highest block", corvmsg_rules::TableFigures, {{16, u"ab"}, {27227, u"cd"}}, "highest-block", 1702, {}},
      {"a text outside every band", corvmsg_rules::TableFigures, {{16, u"ab"}, {264, u"cd"}, {1201, u"ef"}}, "outside-bands", 2, {264, 1201}},
      {"a band's texts", corvmsg_rules::TableFigures, {{1024, u"ab"}, {1200, u"cd"}, {1216, u"ef"}}, "band-1024-1200", 2, {1024, 1200}},
      {"error texts without the platform ranges", corvmsg_rules::TableFigures, {{12288, u"ab"}, {12352, u"fp"}, {18177, u"cd"}, {18784, u"ef"}}, "own-error-texts", 2, {12288, 18784}},
      // Allocation in the message bands: a base text alone, a base with a
      // variant and a second family at base + 8, and a + 8 text without base.
      {"message blocks", corvmsg_rules::AllocationFigures, {{4096, u"a"}, {4097, u"b"}, {4104, u"c"}, {4112, u"d"}, {4136, u"e"}, {20480, u"not a message"}}, "message-blocks", 3, {4096, 4112, 4128}},
      {"blocks with a base text", corvmsg_rules::AllocationFigures, {{4096, u"a"}, {4097, u"b"}, {4104, u"c"}, {4112, u"d"}, {4136, u"e"}}, "blocks-with-base-text", 2, {4096, 4112}},
      {"blocks with the base text only", corvmsg_rules::AllocationFigures, {{4096, u"a"}, {4097, u"b"}, {4104, u"c"}, {4112, u"d"}, {4136, u"e"}}, "blocks-with-base-text-only", 1, {4112}},
      {"texts at base + 8", corvmsg_rules::AllocationFigures, {{4096, u"a"}, {4097, u"b"}, {4104, u"c"}, {4112, u"d"}, {4136, u"e"}}, "texts-at-base-plus-8", 2, {4104, 4136}},
      {"texts at other offsets", corvmsg_rules::AllocationFigures, {{4096, u"a"}, {4097, u"b"}, {4104, u"c"}, {4112, u"d"}, {4136, u"e"}}, "texts-at-other-offsets", 1, {4097}},
      // Placeholders, as written.
      {"%.150Fs is its own kind", corvmsg_rules::PlaceholderFigures, {{32, u"'%.150Fs'"}, {33, u"%s %s"}}, "occurrences-%.150Fs", 1, {32}},
      {"%.150Fs is no %s", corvmsg_rules::PlaceholderFigures, {{32, u"'%.150Fs'"}, {33, u"%s %s"}}, "occurrences-%s", 2, {33, 33}},
      {"texts with %s count once each", corvmsg_rules::PlaceholderFigures, {{32, u"'%.150Fs'"}, {33, u"%s %s"}}, "texts-with-%s", 1, {33}},
      {"%Fs is not %s", corvmsg_rules::PlaceholderFigures, {{32, u"%Fs: %s"}}, "texts-with-%Fs", 1, {32}},
      {"a real with a precision", corvmsg_rules::PlaceholderFigures, {{32, u"%.7g to %.7g"}}, "occurrences-%.7g", 2, {32, 32}},
      {"%% is refused", corvmsg_rules::PlaceholderFigures, {{32, u"100%% sure"}}, "double-percent", 1, {32}},
      {"a stray percent reads as a conversion not in the table", corvmsg_rules::PlaceholderFigures, {{32, u"50% done"}}, "unlisted-conversions", 1, {32}},
      {"%F alone is a real conversion", corvmsg_rules::PlaceholderFigures, {{32, u"x=%F."}}, "unlisted-conversions", 1, {32}},
      {"positional arguments are malformed", corvmsg_rules::PlaceholderFigures, {{32, u"%1$s"}}, "malformed-percent", 1, {32}},
      {"a percent at the end", corvmsg_rules::PlaceholderFigures, {{32, u"ends in %"}}, "malformed-percent", 1, {32}},
      {"lone placeholders", corvmsg_rules::PlaceholderFigures, {{32, u"%Fs"}, {33, u"%x"}, {34, u"%s."}}, "lone-placeholder", 2, {32, 33}},
      {"texts with any placeholder", corvmsg_rules::PlaceholderFigures, {{32, u"%Fs"}, {33, u"plain"}, {34, u"%d%c"}}, "texts-with-placeholders", 2, {32, 34}},
      // Characters and marks.
      {"line feeds", corvmsg_rules::CharacterFigures, {{32, u"a\nb"}, {33, u"ab\n"}, {34, u"a\n\rb"}}, "line-feed", 3, {32, 33, 34}},
      {"line feed at the end", corvmsg_rules::CharacterFigures, {{32, u"a\nb"}, {33, u"ab\n"}}, "line-feed-at-end", 1, {33}},
      {"LF CR", corvmsg_rules::CharacterFigures, {{32, u"a\n\rb"}, {33, u"a\nb"}}, "line-feed-carriage-return", 1, {32}},
      {"a CR alone as well as in LF CR", corvmsg_rules::CharacterFigures, {{32, u"a\n\rb"}, {33, u"a\rb"}, {34, u"a\nb"}}, "carriage-return", 2, {32, 33}},
      {"menu marks and the literal ampersand", corvmsg_rules::CharacterFigures, {{32, u"Add H && &Model Build"}, {33, u"&File &Edit"}}, "mnemonic-marks", 3, {32, 33, 33}},
      {"texts with a menu mark", corvmsg_rules::CharacterFigures, {{32, u"Add H && &Model Build"}, {33, u"&File &Edit"}}, "texts-with-mnemonic", 2, {32, 33}},
      {"&& is no mark", corvmsg_rules::CharacterFigures, {{32, u"Add H && &Model Build"}}, "literal-ampersand", 1, {32}},
      {"an ampersand before a blank", corvmsg_rules::CharacterFigures, {{32, u"salt & pepper"}}, "stray-ampersand", 1, {32}},
      {"two-blank gaps by text", corvmsg_rules::CharacterFigures, {{32, u"One.  Two.  Three."}, {33, u"One. Two."}, {34, u"Time=%g ps  T=%g K."}}, "two-blank-sentence-gap", 1, {32}},
      {"one-blank gaps by text", corvmsg_rules::CharacterFigures, {{32, u"One.  Two. Three."}, {33, u"One. Two."}, {34, u"Up. (Must build.)"}}, "one-blank-sentence-gap", 2, {32, 33}},
      {"leading blanks", corvmsg_rules::CharacterFigures, {{32, u" (build to %s)"}, {33, u"x"}}, "leading-blank", 1, {32}},
      {"angstrom signs by occurrence", corvmsg_rules::CharacterFigures, {{32, u"%g\u00C5 to %g\u00C5"}, {33, u"%g \u00C5"}}, "occurrences-U+00C5", 3, {32, 32, 33}},
      {"angstrom signs by text", corvmsg_rules::CharacterFigures, {{32, u"%g\u00C5 to %g\u00C5"}, {33, u"%g \u00C5"}}, "texts-with-U+00C5", 2, {32, 33}},
      {"the longest text", corvmsg_rules::CharacterFigures, {{32, std::u16string(156, u'x')}, {33, u"ab"}}, "longest-text", 156, {32}},
      // Command tables.
      {"a help text without its name", corvmsg_rules::CommandFigures, {{20480, u"Set colors"}, {20481, u"Delete it"}, {20736, u"menu-annotations-color"}}, "help-without-name", 1, {20481}},
      {"a name without its help text", corvmsg_rules::CommandFigures, {{20480, u"Set colors"}, {20736, u"menu-a"}, {20737, u"menu-b"}}, "name-without-help", 1, {20737}},
      {"names out of byte order", corvmsg_rules::CommandFigures, {{20736, u"menu-help-index"}, {20737, u"menu-help"}, {20738, u"menu-help"}}, "name-byte-order", 2, {20737, 20738}},
      {"a menu group takes its word alone or followed by -", corvmsg_rules::CommandFigures, {{20736, u"menu-help"}, {20737, u"menu-help-index"}, {20738, u"menu-helper"}}, "menu-group-help", 2, {20736, 20737}},
      {"help texts beginning Displays", corvmsg_rules::CommandFigures, {{20480, u"Displays the tools"}, {20481, u"Display it"}}, "help-displays", 1, {20480}},
      {"the shortest help text", corvmsg_rules::CommandFigures, {{20480, u"Open a file"}, {20481, u"Undo the undo"}}, "shortest-help-text", 11, {}},
      // Script variables.
      {"names in byte order, not case order", corvmsg_rules::VariableFigures, {{24576, u"image-file-bitmap"}, {24577, u"image-file-bitmapRGB"}, {24578, u"image-file-metafile"}}, "variable-name-byte-order", 0, {}},
      {"case-free order", corvmsg_rules::VariableFigures, {{24576, u"atom-type"}, {24577, u"Atom-zz"}}, "variable-name-case-order", 0, {}},
      {"a family takes its stem alone", corvmsg_rules::VariableFigures, {{24576, u"dynamics-playback"}, {24577, u"dynamics-playback-end"}, {24578, u"dynamics-playbacks"}}, "family-dynamics-playback", 2, {24576, 24577}},
      {"index prefixes", corvmsg_rules::VariableFigures, {{26624, u"(i) Frequency."}, {26625, u"(iat, imol) Charge."}, {26626, u"(imol) Count."}}, "index-i", 1, {26624}},
      {"RO. after an index prefix", corvmsg_rules::VariableFigures, {{26624, u"(iat, imol) RO. Is it?"}, {26625, u"(RO) Type."}, {26626, u"RO. Text."}}, "read-only-after-index", 1, {26624}},
      {"questions", corvmsg_rules::VariableFigures, {{26624, u"(iat, imol) RO. Is it?"}, {26625, u"Save in color?"}}, "question", 2, {26624, 26625}},
      {"Whether or not is also Whether", corvmsg_rules::VariableFigures, {{26624, u"Whether or not to draw."}, {26625, u"Whether to draw."}, {26626, u"Whetherto."}}, "whether", 2, {26624, 26625}},
      {"a description without its name", corvmsg_rules::VariableFigures, {{24576, u"uhf"}, {26624, u"UHF."}, {26625, u"RHF."}}, "description-without-name", 1, {26625}},
      {"a name holds digits 1 to 4 only", corvmsg_rules::CommandFigures, {{20736, u"menu-a4"}, {20737, u"menu-a5"}, {20738, u"menu-a_"}, {20739, u"menu-a0"}}, "name-alphabet", 3, {20737, 20738, 20739}},
      {"case order folds letters alone", corvmsg_rules::VariableFigures, {{24576, u"a@"}, {24577, u"a_"}}, "variable-name-case-order", 0, {}},
      {"a command name without the menu- prefix", corvmsg_rules::CommandFigures, {{20736, u"menu-a"}, {20737, u"file-open"}, {20738, u"menu"}}, "name-without-menu-prefix", 2, {20737, 20738}},
      {"variable names with a capital", corvmsg_rules::VariableFigures, {{24576, u"atom"}, {24577, u"imageRGB"}, {24578, u"Z"}}, "variable-name-capitals", 2, {24577, 24578}},
      // clang-format on
  };
  for (const FigureCase& c : cases) {
    // Names the row in a failure message, since the expectations below are the same lines for
    // every row.
    SCOPED_TRACE(c.what);
    // The library is a temporary and is gone when this statement ends, while the figures are read
    // afterwards. A figure must therefore own what it carries and keep no view into the library's
    // texts.
    const corvmsg_rules::Figures figures = c.group(LibraryOf(c.texts));
    // Refers into the local list above. Passing the group's result straight to the lookup would
    // leave this reference dangling.
    const corvmsg_rules::Figure& f = FigureNamed(figures, c.figure);
    EXPECT_EQ(f.actual, c.actual);
    if (!c.numbers.empty()) {
      EXPECT_EQ(f.numbers, c.numbers);
    }
  }
}

// F is a length prefix when an s follows and a conversion of its own otherwise, so "%Fs" and "%F"
// are both whole. A blank after the percent is a flag, which makes "50% done" read as "% d". A
// specification ends at its conversion letter, so "%storsions" yields "%s".
TEST(Figures, ConversionScannerReadsFlagsWidthPrecisionAndLength) {
  struct Case {
    std::u16string text;
    std::vector<std::string> conversions;
    // Holds the specification up to and including the character that broke it: "%1$s" gives "%1$",
    // and the s after it starts nothing new. A percent at the end of the text stands alone.
    std::vector<std::string> malformed;
    // Doubled percents are counted apart and appear in neither list.
    size_t doublePercents;
  };
  const Case cases[] = {
      {u"'%.150Fs'", {"%.150Fs"}, {}, 0},
      {u"%Fs %s %ld %lx %.7g %-5d %+.2f %#x %05.1f %*d %hd %lld",
       {"%Fs", "%s", "%ld", "%lx", "%.7g", "%-5d", "%+.2f", "%#x", "%05.1f", "%*d", "%hd", "%lld"},
       {},
       0},
      {u"%.6f(eV)", {"%.6f"}, {}, 0},
      {u"%storsions", {"%s"}, {}, 0},
      {u"0x%lx", {"%lx"}, {}, 0},
      {u"100%% sure", {}, {}, 1},
      {u"%F.", {"%F"}, {}, 0},
      {u"50% done", {"% d"}, {}, 0},
      {u"%1$s", {}, {"%1$"}, 0},
      {u"%z and %", {}, {"%z", "%"}, 0},
  };
  for (const Case& c : cases) {
    const corvmsg_rules::FormatScan scan = corvmsg_rules::ScanFormat(c.text);
    // Only the spelling of each hit is compared, in the order of the text. Two plain string lists
    // let a failure print both sides in full.
    std::vector<std::string> conversions, malformed;
    for (const auto& conversion : scan.conversions) conversions.push_back(conversion.spec);
    for (const auto& m : scan.malformed) malformed.push_back(m.spec);
    // Narrowing each UTF-16 unit to a char is good enough for the message because the texts of
    // this table are ASCII. A row with other characters would print garbled, but would still be
    // compared correctly.
    EXPECT_EQ(conversions, c.conversions) << std::string(c.text.begin(), c.text.end());
    EXPECT_EQ(malformed, c.malformed) << std::string(c.text.begin(), c.text.end());
    EXPECT_EQ(scan.doublePercents, c.doublePercents) << std::string(c.text.begin(), c.text.end());
  }
}

// A text stands in the reader's pool with the next text right after it, no
// NUL between: "%F" at its end stays "%F" though an "s" follows.
TEST(Figures, ConversionScannerStopsAtTheEndOfAPooledText) {
  const std::vector<char16_t> pooled = {u'x', u'=', u'%', u'F', u's'};
  // The view covers four of the five units. A scanner that looked past it would still be inside
  // the vector, so no memory check would notice; the wrong result "%Fs" is what gives it away.
  const corvmsg_rules::FormatScan scan =
      corvmsg_rules::ScanFormat(std::u16string_view(pooled.data(), 4));
  // Stops the test here if the count is wrong, because the next line indexes the list.
  ASSERT_EQ(scan.conversions.size(), 1u);
  EXPECT_EQ(scan.conversions[0].spec, "%F");
}

TEST(Figures, SentenceGapsFollowTheirDefinition) {
  struct Case {
    std::u16string text;
    // One entry for each gap between two sentences, in text order, and its value is the number of
    // blanks. {2, 2} is thus two gaps of two blanks, and an empty list means no gap was found.
    std::vector<size_t> gaps;
  };
  // The full stop that ends a text opens no gap, so "Multiplicity %d is invalid. Please enter 2, 4
  // or 6." has just one. Three dots in a row count as one end. Capitals before a stop do not
  // decide alone: "RO." ends a sentence, while the dotted "U.S." does not.
  const Case cases[] = {
      {u"Recalculate atom type.  Old types will be lost.  Proceed?", {2, 2}},
      {u"Multiplicity %d is invalid. Please enter 2, 4 or 6.", {1}},
      {u"Error encountered.  Exit Corvane?  Yes", {2, 2}},
      {u"Ignoring attempted update.  %s is read-only.", {2}},  // a placeholder opens the sentence
      {u"(Possible) Partial update for array '%s.'  Missing value.", {2}},  // end inside the quotes
      {u"Sentence one!   Three blanks.", {3}},
      {u"constrained up. (Must model build for effect.)", {}},  // a bracketed note
      {u"charges? (Instead of replacing with template values).", {}},
      {u"strength (a.u.) of the static electric field", {}},  // a dotted abbreviation
      {u"(387, 487, 486dx, Pentium, etc.) Then", {}},         // etc.
      {u"e.g. Carbon", {}},
      {u"Made in the U.S. Then", {}},                                 // an abbreviation in capitals
      {u"current method or basis set:  Basis-set count is %d.", {}},  // a colon ends no sentence
      {u"Line too long in %s.\n There may be data lost.", {}},        // a line feed
      {u"Filename %s.  extension", {}},                               // a lower-case word
      {u"(iat, imol) RO. The text of the current atom label.",
       {1}},  // the read-only mark is a full stop
      {u"Version 1.1 of WINSOCK.DLL", {}},
      {u"Positioning atoms... Done.", {1}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(corvmsg_rules::SentenceGaps(c.text), c.gaps)
        << std::string(c.text.begin(), c.text.end());
  // A text that ends in a full stop with no NUL after it, as texts stand in
  // the reader's pool: nothing past its end is read (the sanitizer run sees it).
  const std::vector<char16_t> pooled = {u'E', u'n', u'd', u'.', u')'};
  // The bracket behind the view leads a careless scan on. Closing marks may stand between the full
  // stop and the blanks, so a scan without a length check would take it and then read the unit
  // after it, beyond the vector, where a sanitizer can report it.
  EXPECT_TRUE(corvmsg_rules::SentenceGaps(std::u16string_view(pooled.data(), 4)).empty());
  // Nor is a blank at its end followed by the next text's capital a gap.
  const std::vector<char16_t> blankAtEnd = {u'E', u'n', u'd', u'.', u' ', u'N'};
  // The N lies inside the vector, so here it is the result that tells: a scan that read it would
  // report one gap of one blank.
  EXPECT_TRUE(corvmsg_rules::SentenceGaps(std::u16string_view(blankAtEnd.data(), 5)).empty());
}

// A figure another check holds is printed, but fails only that check.
TEST(Figures, ReportPrintsTargetActualAndVerdictAndFailsOnlyUnexcusedDifferences) {
  // By position: name, definition, target, actual, numbers, the reason for a known exception, and
  // the check that holds the figure instead. The four rows cover the four verdicts. The first one
  // has numbers as well, to show that a figure on target does not print them.
  corvmsg_rules::Figures figures = {
      {"holds", "texts that hold", 2, 2, {16, 17}, {}, {}},
      {"differs", "texts that differ", 1, 2, {40, 41}, {}, {}},
      {"excused",
       "texts with a known difference",
       3,
       4,
       {50},
       "the quoted texts alone have four",
       {}},
      {"held", "texts another check refuses", 0, 1, {60}, {}, "other-check"},
  };
  std::ostringstream out;
  corvmsg_rules::Findings findings;
  corvmsg_rules::ReportFigures(figures, findings, &out);

  // Comparing the whole output fixes the order of the lines, which follows the list, along with
  // the punctuation and the final line end.
  EXPECT_EQ(out.str(),
            "figure holds: target 2, actual 2, OK [texts that hold]\n"
            "figure differs: target 1, actual 2, FAIL [texts that differ]; numbers (2): 40, 41\n"
            "figure excused: target 3, actual 4, KNOWN EXCEPTION [texts with a known difference]; "
            "numbers (1): 50; why: the quoted texts alone have four\n"
            "figure held: target 0, actual 1, FAIL in other-check [texts another check refuses]; "
            "numbers (1): 60\n");
  // Of the three figures off target, the excused one and the one held by another check add no
  // finding. The count is asserted because the lines below index the list.
  ASSERT_EQ(findings.size(), 1u);
  // The message gives the actual value first and the target second, the reverse of the printed
  // line.
  EXPECT_EQ(findings[0].message, "differs is 2, not 1");
  // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(findings[0].numbers, (std::vector<uint32_t>{40, 41}));
}

// A figure line, where the texts of a figure are looked up, lists 60
// numbers, then how many more.
TEST(Figures, ReportListsSixtyNumbersOfAFigure) {
  // One number more than the limit. Counting up from 100, the sixtieth is 159, and 160 is the one
  // left over as "1 more".
  std::vector<uint32_t> numbers(61);
  std::iota(numbers.begin(), numbers.end(), 100u);
  std::ostringstream out;
  corvmsg_rules::Findings findings;
  // Target and actual must differ here, since a figure on target prints no numbers. The two empty
  // fields leave it without an excuse and without another check.
  corvmsg_rules::ReportFigures({{"many", "texts", 0, 61, numbers, {}, {}}}, findings, &out);
  EXPECT_TRUE(out.str().ends_with(", 158, 159 and 1 more\n")) << out.str();
}

// The ASCII comparisons that the figures' definitions are written with find
// a part at either end of the text and at no other case or length.
TEST(Figures, AsciiComparisonsFindAPartAtEitherEnd) {
  struct Case {
    std::u16string text;
    std::string part;
    // In the order of the four expectations below; a row is filled by position, so the two orders
    // are best kept alike.
    bool startsWith, endsWith, contains, equals;
  };
  // The part "is either " is one character longer than the text, so a comparison from the end has
  // to check the lengths before subtracting them, or the unsigned difference wraps. An empty part
  // stands at the start, at the end and inside of any text, but equals only an empty one.
  const Case cases[] = {
      {u"is either", "is", true, false, true, false},
      {u"is either", "either", false, true, true, false},
      {u"is either", " eit", false, false, true, false},
      {u"is either", "is either", true, true, true, true},
      {u"is either", "is either ", false, false, false, false},
      {u"is either", "Either", false, false, false, false},
      {u"either", "", true, true, true, false},
      {u"", "", true, true, true, true},
  };
  for (const Case& c : cases) {
    // Most rows share one text, so the trace names the part as well.
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()) + " / " + c.part);
    EXPECT_EQ(c.startsWith, corvmsg_rules::StartsWith(c.text, c.part));
    EXPECT_EQ(c.endsWith, corvmsg_rules::EndsWith(c.text, c.part));
    EXPECT_EQ(c.contains, corvmsg_rules::Contains(c.text, c.part));
    EXPECT_EQ(c.equals, corvmsg_rules::Equals(c.text, c.part));
  }
}

// The allocation figures say which bands they count, each band once, in
// order: the confirmations, status, caption and error bands.
TEST(Figures, AllocationFiguresNameTheMessageBands) {
  // An empty library is enough, because the definition names the bands whether or not they hold
  // texts. The figure must be present even then, or the lookup throws.
  const corvmsg_rules::Figures figures = corvmsg_rules::AllocationFigures(LibraryOf({}));
  // Both ends of a band belong to it, as the row for band 1024-1200 shows by counting text 1200. A
  // change to a band has to be made in this string too.
  EXPECT_EQ(FigureNamed(figures, "message-texts").definition,
            "texts in the message bands 1024-1200, 4096-6177, 8192-10322, 12288-18784");
}

}  // namespace
