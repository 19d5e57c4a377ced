/*
 * Builds the tables of checks that a string library is held to, and runs one check at a time. A
 * row carries a name, the languages it holds in, a description and one of two functions: one that
 * adds findings itself, or one that returns figures, which RunCheck hands to ReportFigures to be
 * printed and judged. The makers for language and code page bind the expected values into the row,
 * so the description and the test come from the same arguments. LibraryChecks joins the structural
 * rows and the figure rows into one list, structural ones first.
 */
#include "common/hex.h"
#include "figures.h"
#include "frame.h"
#include "library_checks.h"
#include "reader/pe_format.h"

namespace corvmsg_rules {
namespace {

namespace rt = reader::pe::resource_type;

std::string Number(uint32_t value) { return std::to_string(value); }

}  // namespace

// Cuts the list at `limit` and counts the rest: {4, 7, 9} with limit 2 gives "4, 7 and 1 more". A
// list of exactly `limit` numbers gets no tail, and an empty list gives an empty text.
std::string ListNumbers(const std::vector<uint32_t>& numbers, size_t limit) {
  std::string text;
  for (size_t i = 0; i < numbers.size() && i < limit; ++i)
    text += (i ? ", " : "") + std::to_string(numbers[i]);
  if (numbers.size() > limit) text += " and " + std::to_string(numbers.size() - limit) + " more";
  return text;
}

void RunCheck(const Check& check, const StringLibrary& library, Findings& findings,
              std::ostream* figureLog) {
  // `findings` may already hold the results of earlier checks. Its size is kept here so that the
  // loop below names only what this check adds.
  const size_t before = findings.size();
  if (check.run) check.run(library, findings);
  if (check.figures) ReportFigures(check.figures(library), findings, figureLog);
  // Checks and ReportFigures can leave `rule` empty and get the row's name here; a check that sets
  // its own rule keeps it.
  for (size_t i = before; i < findings.size(); ++i)
    if (findings[i].rule.empty()) findings[i].rule = check.name;
}

// The number is captured by value because the returned Check outlives this call; a reference to
// the parameter would dangle by the time the check runs.
Check LanguagesCheck(uint16_t language) {
  return {"languages", Holds::kInOneLanguage, "every resource in language " + Number(language),
          [language](const StringLibrary& library, Findings& findings) {
            CheckLanguagesAre(library, findings, language);
          }};
}

Check CodePagesCheck(uint16_t codePage) {
  return {"code-pages", Holds::kInOneLanguage,
          "every resource data entry marked with code page " + Number(codePage),
          [codePage](const StringLibrary& library, Findings& findings) {
            CheckCodePagesAre(library, findings, codePage);
          }};
}

Check VersionStringsCheck(uint16_t language, uint16_t codePage) {
  const std::string key = VersionTableKey(language, codePage);
  // The key is widened to UTF-16 one character at a time, which is right only for ASCII;
  // hexadecimal digits are. For language 0x0409 and code page 1252 (0x04E4) it is u"040904E4",
  // built once here and owned by the function object.
  return {"version-strings", Holds::kInOneLanguage, VersionStringsRule(language, codePage),
          [key = std::u16string(key.begin(), key.end())](const StringLibrary& library,
                                                         Findings& findings) {
            CheckVersionStringsKeyed(library, findings, key);
          }};
}

Check VersionTranslationCheck(uint16_t language, uint16_t codePage) {
  return {"version-translation", Holds::kInOneLanguage,
          "version block Translation " + common::Hex(language, 4) + " " + common::Hex(codePage, 4),
          [language, codePage](const StringLibrary& library, Findings& findings) {
            CheckVersionTranslationIs(library, findings, language, codePage);
          }};
}

const std::vector<Check>& StructuralChecks() {
  using enum Holds;
  // Built on the first call and kept until the program ends, so references to the rows stay valid.
  // These rows give no figures function, so RunCheck only calls their `run`. Rows that depend on
  // English values are marked kInOneLanguage; a new row tied to a language or code page needs the
  // same mark.
  static const std::vector<Check> kChecks = {
      {"machine", kInEveryLanguage, "32-bit x86 image (machine i386, PE32)", CheckMachine},
      {"subsystem", kInEveryLanguage,
       "Windows GUI subsystem (" + Number(reader::pe::optional_header::kSubsystemWindowsGui) + ")",
       CheckSubsystem},
      {"os-version", kInEveryLanguage,
       "operating system and subsystem version " + Number(kWindowsMajor) + "." +
           Number(kWindowsMinor),
       CheckVersions},
      {"dll", kInEveryLanguage, "file marked as a DLL", CheckDllFlag},
      {"no-exports", kInEveryLanguage, "no export directory", CheckNoExports},
      {"resource-types", kInEveryLanguage,
       "exactly the resource types " + Number(rt::kString) + ", " + Number(rt::kVersion) + " and " +
           Number(rt::kManifest) + ", one version and one manifest",
       CheckResourceTypes},
      {"resource-names", kInEveryLanguage,
       "string blocks named by number 1.." + Number(rt::kLastStringBlock) + ", version " +
           Number(rt::kVersionName) + ", manifest " + Number(rt::kIsolationAwareManifestName),
       CheckResourceNames},
      LanguagesCheck(kEnglishLanguage),
      CodePagesCheck(kEnglishCodePage),
      {"block-layout", kInEveryLanguage,
       "each string block exactly sixteen entries and nothing else", CheckBlockLayout},
      {"block-has-text", kInEveryLanguage, "each stored string block holds at least one text",
       CheckBlocksHoldText},
      {"no-nul", kInEveryLanguage, "no text contains NUL", CheckNoNul},
      // The English code page's repertoire: a translation's texts are held to
      // their own code page's, text by text against their English ones.
      {"repertoire", kInOneLanguage, RepertoireRule(), CheckRepertoire},
      {"no-quotes", kInEveryLanguage, "no text contains a double quote or a backtick",
       CheckNoQuotes},
      {"text-length", kInEveryLanguage, LengthRule(), CheckTextLength},
      {"no-crlf", kInEveryLanguage, "no text contains CR LF", CheckNoCrLf},
      {"no-trailing-blank", kInEveryLanguage, "no text ends with a blank", CheckNoTrailingBlank},
      {"no-double-percent", kInEveryLanguage, "no text contains %%", CheckNoDoublePercent},
      {"version-fixed", kInEveryLanguage, "version block fixed part", CheckVersionFixedPart},
      VersionStringsCheck(kEnglishLanguage, kEnglishCodePage),
      VersionTranslationCheck(kEnglishLanguage, kEnglishCodePage),
      {"manifest-encoding", kInEveryLanguage,
       "manifest in UTF-8 without BOM, every line ended by CR LF", CheckManifestEncoding},
      {"manifest-content", kInEveryLanguage, "manifest asks for asInvoker and nothing else",
       CheckManifestContent},
  };
  return kChecks;
}

// A translation keeps which numbers hold texts and their placeholders; the
// figures of their characters, words and names are the English texts'.
const std::vector<Check>& FigureChecks() {
  using enum Holds;
  // `run` is nullptr in these rows, which RunCheck tests before calling. The difference between
  // target and actual is turned into a finding by ReportFigures, not by the figure functions.
  static const std::vector<Check> kChecks = {
      {"figures-table", kInEveryLanguage, "texts, stored blocks, bands and ranges", nullptr,
       TableFigures},
      {"figures-allocation", kInEveryLanguage, "base numbers and variants in the message bands",
       nullptr, AllocationFigures},
      {"figures-placeholders", kInEveryLanguage, "conversions by kind, no %%, lone placeholders",
       nullptr, PlaceholderFigures},
      {"figures-characters", kInOneLanguage,
       "line breaks, tabs, menu marks, sentence gaps, letters beyond ASCII, lengths", nullptr,
       CharacterFigures},
      {"figures-commands", kInOneLanguage, "command help texts, names and menu labels", nullptr,
       CommandFigures},
      {"figures-variables", kInOneLanguage, "script variable names and descriptions", nullptr,
       VariableFigures},
  };
  return kChecks;
}

const std::vector<Check>& LibraryChecks() {
  static const std::vector<Check> kChecks = [] {
    std::vector<Check> all = StructuralChecks();
    // Taking begin and end from two calls works because FigureChecks returns a reference to one
    // static table. If it returned by value, the iterators would belong to two different vectors.
    all.insert(all.end(), FigureChecks().begin(), FigureChecks().end());
    return all;
  }();
  return kChecks;
}

}  // namespace corvmsg_rules
