#include "corvmsg_rules/check.h"
#include "corvmsg_rules/figures.h"

namespace corvmsg_rules {

std::string listNumbers(const std::vector<uint32_t>& numbers, size_t limit) {
  std::string text;
  for (size_t i = 0; i < numbers.size() && i < limit; ++i)
    text += (i ? ", " : "") + std::to_string(numbers[i]);
  if (numbers.size() > limit) text += " and " + std::to_string(numbers.size() - limit) + " more";
  return text;
}

void runCheck(const Check& check, const StringLibrary& library, Failures& failures,
              std::ostream* figureLog) {
  if (check.run) check.run(library, failures);
  if (check.figures) reportFigures(check.figures(library), failures, figureLog);
}

const std::vector<Check>& structuralChecks() {
  static const std::vector<Check> checks = {
      {"machine", "32-bit x86 image (machine i386, PE32)", checkMachine},
      {"subsystem", "Windows GUI subsystem (2)", checkSubsystem},
      {"os-version", "operating system and subsystem version 5.1", checkVersions},
      {"dll", "file marked as a DLL", checkDllFlag},
      {"no-exports", "no export directory", checkNoExports},
      {"resource-types", "exactly the resource types 6, 16 and 24, one version and one manifest",
       checkResourceTypes},
      {"resource-names", "string blocks named by number 1..4096, version 1, manifest 2",
       checkResourceNames},
      {"languages", "every resource in language 1033", checkLanguages},
      {"code-pages", "every resource data entry marked with code page 1252", checkCodePages},
      {"block-layout", "each string block exactly sixteen entries and nothing else",
       checkBlockLayout},
      {"block-has-text", "each stored string block holds at least one text", checkBlocksHoldText},
      {"no-nul", "no text contains NUL", checkNoNul},
      {"repertoire", repertoireRule(), checkRepertoire},
      {"no-quotes", "no text contains a double quote or a backtick", checkNoQuotes},
      {"text-length", lengthRule(), checkTextLength},
      {"no-crlf", "no text contains CR LF", checkNoCrLf},
      {"no-trailing-blank", "no text ends with a blank", checkNoTrailingBlank},
      {"no-double-percent", "no text contains %%", checkNoDoublePercent},
      {"version-fixed", "version block fixed part", checkVersionFixedPart},
      {"version-strings", "version block string table 040904E4 and its nine entries",
       checkVersionStrings},
      {"version-translation", "version block Translation 0x0409 0x04E4", checkVersionTranslation},
      {"manifest-encoding", "manifest in UTF-8 without BOM, every line ended by CR LF",
       checkManifestEncoding},
      {"manifest-content", "manifest asks for asInvoker and nothing else", checkManifestContent},
  };
  return checks;
}

const std::vector<Check>& figureChecks() {
  static const std::vector<Check> checks = {
      {"figures-table", "texts, stored blocks, bands and ranges", nullptr, tableFigures},
      {"figures-allocation", "base numbers and variants in the message bands", nullptr,
       allocationFigures},
      {"figures-placeholders", "conversions by kind, no %%, lone placeholders", nullptr,
       placeholderFigures},
      {"figures-characters",
       "line breaks, tabs, menu marks, sentence gaps, letters beyond ASCII, lengths", nullptr,
       characterFigures},
      {"figures-commands", "command help texts, names and menu labels", nullptr, commandFigures},
      {"figures-variables", "script variable names and descriptions", nullptr, variableFigures},
  };
  return checks;
}

const std::vector<Check>& libraryChecks() {
  static const std::vector<Check> checks = [] {
    std::vector<Check> all = structuralChecks();
    all.insert(all.end(), figureChecks().begin(), figureChecks().end());
    return all;
  }();
  return checks;
}

}  // namespace corvmsg_rules
