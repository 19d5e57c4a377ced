// The structural checks behind `strtable verify`: a well-formed library
// passes them all, and each broken image fails exactly the rules it breaks.
// (The figure checks of corvmsg.dll's own table are tested in test_figures.cpp.)
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "library_checks.h"
#include "pe_builder.h"
#include "reader/string_library.h"

namespace {

using testpe::ImageSpec;

// Builds library images in memory, reads them back through StringLibrary and compares which rules
// complain. The With helpers start from a good image and change its texts, version block, manifest
// or headers. FailingChecks builds the result, runs the structural checks one after the other and
// returns the names of the rules that found something; a report, if given, collects the findings
// as lines. Because the starting image passes, a failing rule can be put down to the change made.
// Later tests call single rules directly or pick one rule's lines out of the report.
std::set<std::string> FailingChecks(const ImageSpec& spec, std::string* report = nullptr) {
  const auto library = reader::StringLibrary::FromBytes(testpe::Build(spec), "check.dll");
  std::set<std::string> failing;
  for (const corvmsg_rules::Check& check : corvmsg_rules::StructuralChecks()) {
    corvmsg_rules::Findings findings;
    corvmsg_rules::RunCheck(check, library, findings, nullptr);
    // Each finding names the rule it breaks: its check.
    for (const auto& f : findings) {
      // A set, so a rule with several findings counts once here. How often it spoke can be seen
      // only in the report.
      failing.insert(f.rule);
      if (report) {
        report->append(f.rule).append(": ").append(f.message);
        // The numbers follow the message, each after a blank, as in "resource-names: string blocks
        // stored more than once 2". LinesOf and the tests that compare whole lines depend on this
        // form.
        for (uint32_t n : f.numbers) report->append(" ").append(std::to_string(n));
        report->append("\n");
      }
    }
  }
  return failing;
}

ImageSpec WithTexts(std::map<uint16_t, std::u16string> extra) {
  auto texts = testpe::GoodTexts();
  // The merge moves over only the numbers that extra doesn't have, so a text given by the caller
  // wins over the good one of the same number. Merging the other way round would drop the caller's
  // text.
  extra.merge(texts);
  return testpe::Library(extra);
}

// The change works on a fresh copy of the good version block, so cases can't affect one another.
ImageSpec WithVersion(const std::function<void(testpe::VersionSpec&)>& change) {
  auto version = testpe::GoodVersion();
  change(version);
  return testpe::Library(testpe::GoodTexts(), version);
}

ImageSpec WithManifest(const std::string& manifest) {
  return testpe::Library(testpe::GoodTexts(), testpe::GoodVersion(), manifest);
}

// For changes to headers and resources, which the other helpers can't reach. It edits the finished
// spec, so a resource's bytes can be altered without regard to how they were made.
ImageSpec WithImage(const std::function<void(ImageSpec&)>& change) {
  ImageSpec spec = testpe::Library();
  change(spec);
  return spec;
}

std::string ManifestWith(const std::string& from, const std::string& to) {
  std::string m = testpe::GoodManifest();
  // Only the first occurrence is replaced, and it must exist: if find comes back empty-handed,
  // replace throws out_of_range, so a change in the good manifest's wording shows up as a failing
  // test and not as a case that alters nothing.
  m.replace(m.find(from), from.size(), to);
  return m;
}

struct BrokenCase {
  const char* what;
  // A function and not a finished image, so each one is built only when the loop reaches its row.
  std::function<ImageSpec()> make;
  // The exact set of rules that must fail. An empty set marks a row that looks unusual but is
  // allowed.
  std::set<std::string> failing;
};

// The cases below rest on this one: if the good library failed a rule, that rule would turn up in
// their results too.
TEST(LibraryChecks, WellFormedLibraryPassesEveryCheck) {
  std::string report;
  EXPECT_TRUE(FailingChecks(testpe::Library(), &report).empty()) << report;
}

TEST(LibraryChecks, EachBrokenImageFailsTheRulesItBreaks) {
  // The row with 157 characters adds one more to this text and so goes over the limit. Its lambda
  // copies the string by value.
  const std::u16string longest(156, u'x');
  const BrokenCase cases[] = {
      {"x86-64 machine",
       [] { return WithImage([](ImageSpec& s) { s.machine = 0x8664; }); },
       {"machine"}},
      {"PE32+", [] { return WithImage([](ImageSpec& s) { s.pe32plus = true; }); }, {"machine"}},
      {"console subsystem",
       [] { return WithImage([](ImageSpec& s) { s.subsystem = 3; }); },
       {"subsystem"}},
      {"OS version 6.0",
       [] { return WithImage([](ImageSpec& s) { s.osMajor = 6, s.osMinor = 0; }); },
       {"os-version"}},
      {"subsystem version 4.0",
       [] { return WithImage([](ImageSpec& s) { s.subsystemMajor = 4, s.subsystemMinor = 0; }); },
       {"os-version"}},
      {"not a DLL",
       [] { return WithImage([](ImageSpec& s) { s.characteristics = 0x0102; }); },
       {"dll"}},
      {"export directory",
       [] { return WithImage([](ImageSpec& s) { s.exportDirectory = true; }); },
       {"no-exports"}},
      {"an icon",
       [] { return WithImage([](ImageSpec& s) {
              // Type, name, language and data, in that order. Type 3 is an icon and its content
              // doesn't matter, since the type alone breaks the rule.
              s.resources.push_back({3, 1, 1033, {0, 0}});
            }); },
       {"resource-types"}},
      {"no manifest",
       [] { return WithImage([](ImageSpec& s) { s.resources.pop_back(); }); },
       {"resource-types", "manifest-encoding", "manifest-content"}},
      {"manifest named 1",
       [] { return WithImage([](ImageSpec& s) { s.resources.back().name = 1; }); },
       {"resource-names"}},
      {"string block named 4097",
       [] {
         return WithImage([](ImageSpec& s) {
           // Type 6 is a string table. Block n holds the numbers from (n - 1) * 16 on, so block
           // 4097 would begin at 65536, which no 16-bit number can reach.
           s.resources.push_back({6, 4097, 1033, testpe::StringBlock({{0, u"ok"}})});
         });
       },
       {"resource-names"}},
      {"a text in the last block, 4096 (numbers 65520 to 65535)",
       [] {
         // The counterpart to the row above: 65535 / 16 + 1 is 4096, the last block there can be,
         // so no rule may fail.
         return WithTexts({{65535, u"last"}});
       },
       {}},
      {"a block in German",
       [] { return WithImage([](ImageSpec& s) { s.resources[1].language = 1031; }); },
       {"languages"}},
      {"code page 0 as linkers leave it",
       [] {
         return WithImage([](ImageSpec& s) {
           // Changes every resource and not just one, the way a linker would leave them.
           for (auto& r : s.resources) r.codePage = 0;
         });
       },
       {"code-pages"}},
      {"block with trailing bytes",
       [] {
         return WithImage([](ImageSpec& s) {
           // Two bytes are one 16-bit unit, so the block's length stays even and what fails is the
           // data after the sixteenth text, not a unit cut in half.
           s.resources[0].data.push_back(0), s.resources[0].data.push_back(0);
         });
       },
       {"block-layout"}},
      {"block without any text",
       [] {
         return WithImage([](ImageSpec& s) {
           // A block numbered 100, for the texts 1584 to 1599, with no text in it. The name is in
           // range and the layout sound, which leaves only the rule on empty blocks.
           s.resources.push_back({6, 100, 1033, testpe::StringBlock({})});
         });
       },
       {"block-has-text"}},
      {"stored NUL",
       [] {
         // The length of 5 is given because the constructor would otherwise stop at the NUL and
         // store just "ab".
         return WithTexts({{32, std::u16string(u"ab\0cd", 5)}});
       },
       {"no-nul"}},
      {"angstrom sign U+212B",
       [] {
         // Looks like the letter U+00C5, which code page 1252 has, but is a character of its own
         // that the code page lacks.
         return WithTexts({{32, u"1.5 \u212B"}});
       },
       {"repertoire"}},
      {"vertical tab",
       [] {
         return WithTexts({{32, u"a\vb"}});
       },
       {"repertoire"}},
      {"double quote",
       [] {
         return WithTexts({{32, u"say \"hi\""}});
       },
       {"no-quotes"}},
      {"backtick",
       [] {
         return WithTexts({{32, u"back`tick"}});
       },
       {"no-quotes"}},
      {"one character",
       [] {
         // The lower end of the allowed length: a single character is too short.
         return WithTexts({{32, u"x"}});
       },
       {"text-length"}},
      {"157 characters",
       [=] {
         return WithTexts({{32, longest + u"y"}});
       },
       {"text-length"}},
      {"CR LF",
       [] {
         return WithTexts({{32, u"line\r\nbreak"}});
       },
       {"no-crlf"}},
      {"trailing blank",
       [] {
         return WithTexts({{32, u"ends "}});
       },
       {"no-trailing-blank"}},
      {"double percent",
       [] {
         return WithTexts({{32, u"100%% sure"}});
       },
       {"no-double-percent"}},
      {"wrong signature",
       [] { return WithVersion([](auto& v) { v.fixed[0] = 0xFEEF04BE; }); },
       {"version-fixed"}},
      {"file type application",
       [] { return WithVersion([](auto& v) { v.fixed[9] = 1; }); },
       {"version-fixed"}},
      {"file version 8.0.0.1",
       [] { return WithVersion([](auto& v) { v.fixed[3] = 1; }); },
       {"version-fixed"}},
      {"table 040904B0",
       [] { return WithVersion([](auto& v) { v.tables[0].tableKey = u"040904B0"; }); },
       {"version-strings"}},
      {"two entries swapped",
       [] {
         return WithVersion(
             [](auto& v) { std::swap(v.tables[0].entries[0], v.tables[0].entries[1]); });
       },
       {"version-strings"}},
      {"company name changed",
       [] { return WithVersion([](auto& v) { v.tables[0].entries[0].second = u"Quorrel Inc."; }); },
       {"version-strings"}},
      {"empty copyright",
       [] { return WithVersion([](auto& v) { v.tables[0].entries[4].second = u""; }); },
       {"version-strings"}},
      {"product version missing",
       [] { return WithVersion([](auto& v) { v.tables[0].entries.pop_back(); }); },
       {"version-strings"}},
      {"a second string table",
       [] {
         return WithVersion([](auto& v) {
           // The copy gets its own key on the next line, so this is a second table beside a sound
           // first one and not the same table stored twice.
           v.tables.push_back(v.tables[0]);
           v.tables.back().tableKey = u"040704E4";
         });
       },
       {"version-strings"}},
      {"translation Unicode",
       [] { return WithVersion([](auto& v) {
              // The string table keeps its own key, so only the rule on the translation fails,
              // although the two no longer agree.
              v.translation = {0x0409, 0x04B0};
            }); },
       {"version-translation"}},
      {"manifest with LF line ends",
       [] {
         std::string m = testpe::GoodManifest();
         // Removes each carriage return and leaves the line feeds. To an XML parser the manifest
         // is unchanged, so the content rule still passes.
         std::erase(m, '\r');
         return WithManifest(m);
       },
       {"manifest-encoding"}},
      {"manifest without a final CR LF",
       [] {
         std::string m = testpe::GoodManifest();
         // Cuts off the two characters of the last line end and nothing of the markup.
         m.resize(m.size() - 2);
         return WithManifest(m);
       },
       {"manifest-encoding"}},
      {"manifest with a BOM",
       [] { return WithManifest("\xEF\xBB\xBF" + testpe::GoodManifest()); },
       {"manifest-encoding"}},  // XML allows the mark; the rule of the library does not
      // Not well-formed either: an XML parser refuses bad UTF-8 wherever it stands.
      {"manifest not UTF-8",
       [] { return WithManifest(ManifestWith("<security>", "<!-- \xE9 --><security>")); },
       {"manifest-encoding", "manifest-content"}},
      {"bare ampersand in content",
       [] { return WithManifest(ManifestWith("<security>", "<security>R&D")); },
       {"manifest-content"}},
      {"undefined entity in content",
       [] { return WithManifest(ManifestWith("<security>", "<security>&nbsp;")); },
       {"manifest-content"}},
      {"undefined entity in an attribute",
       [] { return WithManifest(ManifestWith("\"asInvoker\"", "\"as&nbsp;Invoker\"")); },
       {"manifest-content"}},
      {"document type declaration",
       [] {
         // A document type is well-formed XML, but the manifest reader refuses it, so the case
         // fails on content and not on encoding.
         return WithManifest(
             ManifestWith("<assembly", "<!DOCTYPE assembly [<!ENTITY e \"x\">]>\r\n<assembly"));
       },
       {"manifest-content"}},
      {"text in the execution level",
       [] {
         // Turns the element that closes itself into a start tag, a text and an end tag. The same
         // form with nothing but blanks inside is allowed, as a later test shows.
         return WithManifest(ManifestWith("uiAccess=\"false\"/>",
                                          "uiAccess=\"false\">x</requestedExecutionLevel>"));
       },
       {"manifest-content"}},
      {"mismatched end tag",
       [] { return WithManifest(ManifestWith("</security>", "</securities>")); },
       {"manifest-content"}},
      {"requires administrator",
       [] { return WithManifest(ManifestWith("asInvoker", "requireAdministrator")); },
       {"manifest-content"}},
      {"uiAccess missing",
       [] { return WithManifest(ManifestWith(" uiAccess=\"false\"", "")); },
       {"manifest-content"}},
      {"manifest version 2.0",
       [] {
         // The attribute's name is part of the search, so that another "1.0", such as the one of
         // an XML declaration, can't be hit by mistake.
         return WithManifest(ManifestWith("manifestVersion=\"1.0\"", "manifestVersion=\"2.0\""));
       },
       {"manifest-content"}},
      {"trustInfo in the v1 namespace",
       [] { return WithManifest(ManifestWith(" xmlns=\"urn:schemas-microsoft-com:asm.v3\"", "")); },
       {"manifest-content"}},
      {"common controls dependency",
       [] {
         // Windows knows this element, but the rule is stricter than Windows and refuses it. The
         // section for compatibility in the next row fails in the same way.
         return WithManifest(
             ManifestWith("  <trustInfo",
                          "  <dependency><dependentAssembly><assemblyIdentity "
                          "type=\"win32\" name=\"Microsoft.Windows.Common-Controls\"/>"
                          "</dependentAssembly></dependency>\r\n  <trustInfo"));
       },
       {"manifest-content"}},
      {"compatibility section",
       [] {
         return WithManifest(ManifestWith(
             "</assembly>",
             "<compatibility xmlns=\"urn:schemas-microsoft-com:compatibility.v1\"/>\r\n"
             "</assembly>"));
       },
       {"manifest-content"}},
      {"assembly in another namespace",
       [] {
         return WithManifest(ManifestWith("urn:schemas-microsoft-com:asm.v1", "urn:example:asm"));
       },
       {"manifest-content"}},
      {"unclosed element",
       [] { return WithManifest(ManifestWith("</security>", "")); },
       {"manifest-content"}},
      // A line feed as the very first byte has no byte before it to look at.
      {"manifest beginning with a line feed",
       [] { return WithManifest("\n" + testpe::GoodManifest()); },
       {"manifest-encoding", "manifest-content"}},
  };
  for (const BrokenCase& c : cases) {
    std::string report;
    // Compares whole sets, so a rule that should have failed and didn't counts as much as one that
    // failed without need.
    EXPECT_EQ(FailingChecks(c.make(), &report), c.failing) << c.what << "\n" << report;
  }
}

// The lines of one rule in a report of FailingChecks.
std::string LinesOf(const std::string& report, const std::string& rule) {
  std::string lines;
  for (size_t start = 0; start < report.size();) {
    // One past the line feed. This needs a report whose last line ends in a line feed, as
    // FailingChecks writes it: without one, find gives npos, the sum wraps to 0 and the loop would
    // start over for good.
    const size_t end = report.find('\n', start) + 1;
    // The colon and blank are compared too, so a rule whose name merely begins with the one asked
    // for isn't taken for it.
    if (report.compare(start, rule.size() + 2, rule + ": ") == 0)
      lines += report.substr(start, end - start);
    start = end;
  }
  return lines;
}

// A block stored twice (in two languages) is one finding with its number;
// string resources named by text are each an unexpected name, and no block.
TEST(LibraryChecks, ABlockStoredTwiceIsNamedAndNamedResourcesAreNoBlocks) {
  std::string twice, named;
  FailingChecks(WithImage([](ImageSpec& s) {
                  // The good library has block 2 in English (1033), and this adds it in German
                  // (1031). The languages rule objects as well, so the test reads only the lines
                  // of resource-names.
                  s.resources.push_back({6, 2, 1031, testpe::StringBlock({{0, u"ok"}})});
                }),
                &twice);
  EXPECT_EQ(LinesOf(twice, "resource-names"),
            "resource-names: string blocks stored more than once 2\n");
  FailingChecks(
      WithImage([](ImageSpec& s) {
        // Both have the numeric name 0 beside their text name. A check that looked at the number
        // alone would take them for one block stored twice.
        for (const char16_t* name : {u"ONE", u"TWO"})
          s.resources.push_back({6, 0, 1033, testpe::StringBlock({{0, u"ok"}}), 1252, name});
      }),
      &named);
  EXPECT_EQ(LinesOf(named, "resource-names").find("more than once"), std::string::npos) << named;
  EXPECT_NE(LinesOf(named, "resource-names").find("unexpected name of resource"), std::string::npos)
      << named;
}

// Without a manifest, each manifest rule says so once and reads nothing more.
TEST(LibraryChecks, AMissingManifestIsReportedOnceByEachManifestRule) {
  ImageSpec spec = testpe::Library();
  // The manifest is the last resource of the good library, so this removes it and nothing else.
  spec.resources.pop_back();
  std::string report;
  FailingChecks(spec, &report);
  EXPECT_EQ(LinesOf(report, "manifest-encoding"),
            "manifest-encoding: no manifest (type 24, name 2)\n");
  EXPECT_EQ(LinesOf(report, "manifest-content"),
            "manifest-content: no manifest (type 24, name 2)\n");
}

// A rule broken once is reported once: among every check of the library,
// figures included, a "%%" adds one finding, that of no-double-percent.
TEST(LibraryChecks, ADoublePercentFailsOneCheckOnce) {
  const auto findings = [](const ImageSpec& spec) {
    const auto library = reader::StringLibrary::FromBytes(testpe::Build(spec));
    // A multiset keeps equal findings apart, so a rule that reports the same thing twice is
    // noticed.
    std::multiset<std::string> all;
    for (const corvmsg_rules::Check& check : corvmsg_rules::LibraryChecks()) {
      corvmsg_rules::Findings ofCheck;
      corvmsg_rules::RunCheck(check, library, ofCheck, nullptr);
      for (const auto& f : ofCheck) all.insert(f.rule + ": " + f.message);
    }
    return all;
  };
  auto added = findings(WithTexts({{32, u"100%% sure"}}));
  // The image built from "100pc sure" has a text of the same 10 characters, so findings that come
  // from the numbers and lengths of the texts occur in both images and cancel out. Erasing through
  // the iterator removes one copy at a time, while erasing by value would take all equal ones.
  for (const std::string& finding : findings(WithTexts({{32, u"100pc sure"}})))
    if (const auto same = added.find(finding); same != added.end()) added.erase(same);
  EXPECT_EQ(added, (std::multiset<std::string>{"no-double-percent: texts containing %%"}));
}

// The manifest's elements may nest 32 deep and no deeper: the limit keeps a
// hostile file from exhausting the stack, and stops no real manifest.
TEST(LibraryChecks, ManifestNestingIsRefusedJustBeyondItsLimit) {
  for (const int depth : {32, 33}) {
    SCOPED_TRACE(depth);
    // The assembly is the first level; the rest nest inside it.
    std::string nested;
    // Starts at 2 because the assembly element is level 1. For a depth of 32 it opens 31 elements,
    // and for 33 it opens 32.
    for (int level = 2; level <= depth; ++level) nested += "<x>";
    for (int level = 2; level <= depth; ++level) nested += "</x>";
    std::string report;
    // The returned set is ignored, since an unknown element can break the content rule at either
    // depth. Only the message about nesting tells the two apart.
    FailingChecks(WithManifest(ManifestWith("</assembly>", nested + "</assembly>")), &report);
    // Checks both directions at once: the message must be there at 33 and must be absent at 32.
    EXPECT_EQ(depth > 32, report.find("elements nested deeper than 32") != std::string::npos)
        << report;
  }
}

// Each of the four numbers is checked on its own: a row differs from 5.1 in
// one number only.
TEST(LibraryChecks, VersionRuleLooksAtEachOfTheFourNumbers) {
  const struct {
    // A pointer to a member lets one loop set whichever of the four numbers the row names.
    uint16_t ImageSpec::*field;
    uint16_t value;
    const char* says;
  } cases[] = {
      {&ImageSpec::osMajor, 6, "operating system version is 6.1, not 5.1"},
      {&ImageSpec::osMajor, 4, "operating system version is 4.1, not 5.1"},
      {&ImageSpec::osMinor, 0, "operating system version is 5.0, not 5.1"},
      {&ImageSpec::osMinor, 2, "operating system version is 5.2, not 5.1"},
      {&ImageSpec::subsystemMajor, 6, "subsystem version is 6.1, not 5.1"},
      {&ImageSpec::subsystemMajor, 4, "subsystem version is 4.1, not 5.1"},
      {&ImageSpec::subsystemMinor, 0, "subsystem version is 5.0, not 5.1"},
      {&ImageSpec::subsystemMinor, 2, "subsystem version is 5.2, not 5.1"},
  };
  for (const auto& c : cases) {
    // A fresh image for each row, so the other three numbers keep their good values. With the
    // major number set to 6 the minor stays 1, hence "6.1". Rows above and below 5.1 both fail:
    // the rule wants equality, not a minimum.
    ImageSpec spec = testpe::Library();
    spec.*c.field = c.value;
    const auto library = reader::StringLibrary::FromBytes(testpe::Build(spec));
    corvmsg_rules::Findings findings;
    // Calls the rule by itself, so findings of other checks can't get into the count.
    corvmsg_rules::CheckVersions(library, findings);
    ASSERT_EQ(findings.size(), 1u) << c.says;
    EXPECT_EQ(findings[0].message, c.says);
  }
}

TEST(LibraryChecks, ListsTheNumbersConcerned) {
  const auto library = reader::StringLibrary::FromBytes(
      testpe::Build(WithTexts({{40, u"a "}, {41, u"fine"}, {300, u"b "}})));
  corvmsg_rules::Findings findings;
  corvmsg_rules::CheckNoTrailingBlank(library, findings);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].numbers, (std::vector<uint32_t>{40, 300}));
}

// A list stops at its limit and says how many more there are; a list that
// fits says nothing more.
TEST(LibraryChecks, ListNumbersStopsAtItsLimit) {
  // The limits go one above, exactly at and one below the length of the list. At the limit it is
  // still printed whole; with 2 it says "7, 8 and 1 more".
  const std::vector<uint32_t> three = {7, 8, 9};
  EXPECT_EQ(corvmsg_rules::ListNumbers(three, 4), "7, 8, 9");
  EXPECT_EQ(corvmsg_rules::ListNumbers(three, 3), "7, 8, 9");
  EXPECT_EQ(corvmsg_rules::ListNumbers(three, 2), "7, 8 and 1 more");
}

// The checks of one language, made for German in code page 1250, fail the
// English library; the description and a finding of each name the value it
// holds the library to.
TEST(LibraryChecks, TheChecksOfOneLanguageNameTheirLanguageAndCodePage) {
  const auto library = reader::StringLibrary::FromBytes(testpe::Build(testpe::Library()));
  const struct {
    corvmsg_rules::Check check;
    // The value in the notation the rule itself uses: the language 0x0407 is 1031 in decimal, and
    // the code page 1250 is 04E2 in hex.
    const char* value;
  } cases[] = {
      {corvmsg_rules::LanguagesCheck(0x0407), "1031"},
      {corvmsg_rules::CodePagesCheck(1250), "1250"},
      {corvmsg_rules::VersionStringsCheck(0x0407, 1250), "040704E2"},
      {corvmsg_rules::VersionTranslationCheck(0x0407, 1250), "0x0407 0x04E2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.check.name);
    EXPECT_EQ(c.check.holds, corvmsg_rules::Holds::kInOneLanguage);
    EXPECT_NE(c.check.description.find(c.value), std::string::npos) << c.check.description;
    corvmsg_rules::Findings findings;
    corvmsg_rules::RunCheck(c.check, library, findings, nullptr);
    std::string named;
    // One finding that names the value is enough; others of the same check may speak of something
    // else.
    for (const auto& f : findings)
      if (f.message.find(c.value) != std::string::npos) named = f.message;
    EXPECT_FALSE(named.empty()) << findings.size() << " findings, none naming " << c.value;
  }
}

// Blanks of every kind (space, tab, CR, LF) inside the execution level
// are no text: the element stays empty. The parser turns a CR in the file
// into LF; one written as a character reference stays a CR.
TEST(LibraryChecks, BlanksInTheExecutionLevelAreNoText) {
  std::string report;
  // The raw line break is written as CR LF because a lone LF would break the rule on the
  // manifest's encoding and hide what is tested here.
  EXPECT_TRUE(FailingChecks(WithManifest(ManifestWith("uiAccess=\"false\"/>",
                                                      "uiAccess=\"false\"> \t\r\n&#13;"
                                                      "</requestedExecutionLevel>")),
                            &report)
                  .empty())
      << report;
}

// A refusal of the manifest reader stops the parser where it refused: the
// message names that line, not the document's end.
TEST(LibraryChecks, AManifestRefusalNamesTheLineOfTheRefusal) {
  std::string report;
  FailingChecks(WithManifest(ManifestWith("<assembly", "<!DOCTYPE assembly>\r\n<assembly")),
                &report);
  EXPECT_NE(report.find("manifest:2: XML: document type declarations are not supported"),
            std::string::npos)
      << report;
}

TEST(LibraryChecks, PrefixedManifestNamespacesAreResolved) {
  // The same content in another spelling: prefixes in place of default namespaces, single quotes,
  // a comment, and a start and end tag for the execution level. The rule has to go by namespace
  // and local name. Lines end in CR LF, so the encoding rule passes too.
  const std::string manifest =
      "<?xml version=\"1.0\"?>\r\n"
      "<asm:assembly xmlns:asm=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion='1.0'>\r\n"
      "<!-- run with the caller's rights -->\r\n"
      "<v3:trustInfo xmlns:v3=\"urn:schemas-microsoft-com:asm.v3\"><v3:security><v3:requestedPrivileges>\r\n"
      "<v3:requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"></v3:requestedExecutionLevel>\r\n"
      "</v3:requestedPrivileges></v3:security></v3:trustInfo>\r\n"
      "</asm:assembly>\r\n";
  std::string report;
  EXPECT_TRUE(FailingChecks(WithManifest(manifest), &report).empty()) << report;
}

// Each of the thirteen fields of the version block's fixed part, in the order
// of Windows' VS_FIXEDFILEINFO, is held to its value on its own: a change in
// any one of them is found and named.
TEST(LibraryChecks, EachFixedVersionFieldIsHeldOnItsOwn) {
  // The position in this list is the index into v.fixed, so the order must match the order of the
  // fields there.
  const char* const kFields[] = {"signature",
                                 "structure version",
                                 "file version (high)",
                                 "file version (low)",
                                 "product version (high)",
                                 "product version (low)",
                                 "file flags mask",
                                 "file flags",
                                 "file OS",
                                 "file type",
                                 "file subtype",
                                 "file date (high)",
                                 "file date (low)"};
  for (size_t i = 0; i < std::size(kFields); ++i) {
    SCOPED_TRACE(kFields[i]);
    std::string report;
    const auto failing =
        FailingChecks(WithVersion([&](auto& v) { v.fixed.at(i) ^= 0x100; }), &report);
    EXPECT_TRUE(failing.contains("version-fixed")) << report;
    // The " is " after the name keeps similar names apart: a finding on "file flags mask" is not
    // taken for one on "file flags".
    EXPECT_NE(report.find(std::string("version-fixed: ") + kFields[i] + " is "), std::string::npos)
        << report;
  }
}

}  // namespace
