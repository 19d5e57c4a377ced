#include "common/hex.h"
#include "corvmsg_rules/check.h"
#include "corvmsg_rules/figures.h"
#include "corvmsg_rules/frame.h"
#include "reader/pe_format.h"

namespace corvmsg_rules {
namespace {

namespace rt = reader::pe::resource_type;

std::string Number(uint32_t value) { return std::to_string(value); }

}  // namespace

std::string ListNumbers(const std::vector<uint32_t>& numbers, size_t limit) {
  std::string text;
  for (size_t i = 0; i < numbers.size() && i < limit; ++i)
    text += (i ? ", " : "") + std::to_string(numbers[i]);
  if (numbers.size() > limit) text += " and " + std::to_string(numbers.size() - limit) + " more";
  return text;
}

void RunCheck(const Check& check, const StringLibrary& library, Failures& failures,
              std::ostream* figureLog) {
  const size_t before = failures.size();
  if (check.run) check.run(library, failures);
  if (check.figures) ReportFigures(check.figures(library), failures, figureLog);
  for (size_t i = before; i < failures.size(); ++i)
    if (failures[i].rule.empty()) failures[i].rule = check.name;
}

const std::vector<Check>& StructuralChecks() {
  static const std::vector<Check> checks = {
      {"machine", "32-bit x86 image (machine i386, PE32)", CheckMachine},
      {"subsystem",
       "Windows GUI subsystem (" + Number(reader::pe::optional_header::kSubsystemWindowsGui) + ")",
       CheckSubsystem},
      {"os-version",
       "operating system and subsystem version " + Number(kWindowsMajor) + "." +
           Number(kWindowsMinor),
       CheckVersions},
      {"dll", "file marked as a DLL", CheckDllFlag},
      {"no-exports", "no export directory", CheckNoExports},
      {"resource-types",
       "exactly the resource types " + Number(rt::kString) + ", " + Number(rt::kVersion) + " and " +
           Number(rt::kManifest) + ", one version and one manifest",
       CheckResourceTypes},
      {"resource-names",
       "string blocks named by number 1.." + Number(rt::kLastStringBlock) + ", version " +
           Number(rt::kVersionName) + ", manifest " + Number(rt::kIsolationAwareManifestName),
       CheckResourceNames},
      {"languages", "every resource in language " + Number(kEnglishLanguage), CheckLanguages},
      {"code-pages", "every resource data entry marked with code page " + Number(kEnglishCodePage),
       CheckCodePages},
      {"block-layout", "each string block exactly sixteen entries and nothing else",
       CheckBlockLayout},
      {"block-has-text", "each stored string block holds at least one text", CheckBlocksHoldText},
      {"no-nul", "no text contains NUL", CheckNoNul},
      {"repertoire", RepertoireRule(), CheckRepertoire},
      {"no-quotes", "no text contains a double quote or a backtick", CheckNoQuotes},
      {"text-length", LengthRule(), CheckTextLength},
      {"no-crlf", "no text contains CR LF", CheckNoCrLf},
      {"no-trailing-blank", "no text ends with a blank", CheckNoTrailingBlank},
      {"no-double-percent", "no text contains %%", CheckNoDoublePercent},
      {"version-fixed", "version block fixed part", CheckVersionFixedPart},
      {"version-strings", VersionStringsRule(), CheckVersionStrings},
      {"version-translation",
       "version block Translation " + common::Hex(kEnglishLanguage, 4) + " " +
           common::Hex(kEnglishCodePage, 4),
       CheckVersionTranslation},
      {"manifest-encoding", "manifest in UTF-8 without BOM, every line ended by CR LF",
       CheckManifestEncoding},
      {"manifest-content", "manifest asks for asInvoker and nothing else", CheckManifestContent},
  };
  return checks;
}

const std::vector<Check>& FigureChecks() {
  static const std::vector<Check> checks = {
      {"figures-table", "texts, stored blocks, bands and ranges", nullptr, TableFigures},
      {"figures-allocation", "base numbers and variants in the message bands", nullptr,
       AllocationFigures},
      {"figures-placeholders", "conversions by kind, no %%, lone placeholders", nullptr,
       PlaceholderFigures},
      {"figures-characters",
       "line breaks, tabs, menu marks, sentence gaps, letters beyond ASCII, lengths", nullptr,
       CharacterFigures},
      {"figures-commands", "command help texts, names and menu labels", nullptr, CommandFigures},
      {"figures-variables", "script variable names and descriptions", nullptr, VariableFigures},
  };
  return checks;
}

const std::vector<Check>& LibraryChecks() {
  static const std::vector<Check> checks = [] {
    std::vector<Check> all = StructuralChecks();
    all.insert(all.end(), FigureChecks().begin(), FigureChecks().end());
    return all;
  }();
  return checks;
}

}  // namespace corvmsg_rules
