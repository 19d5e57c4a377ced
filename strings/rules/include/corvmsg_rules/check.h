// Named checks of a string library's structure. Each check looks at one rule
// and reports what breaks it; `strtable verify` runs them in table order.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "reader/string_library.h"

namespace corvmsg_rules {

// corvmsg.dll is read by the generic string-table reader.
using reader::PeHeaders;
using reader::ReadError;
using reader::ResourceEntry;
using reader::StringBlock;
using reader::StringLibrary;
using reader::VersionBlock;

// One broken rule: what is wrong and, where it applies, the string numbers
// (or block numbers, as the message says) concerned.
struct Failure {
  std::string message;
  std::vector<uint32_t> numbers;
};
using Failures = std::vector<Failure>;

struct Figure;
using Figures = std::vector<Figure>;

// A rule of the table: either a check that reports what breaks it (run), or
// a group of figures that must hold exactly (figures).
struct Check {
  const char* name;
  std::string rule;
  void (*run)(const StringLibrary&, Failures&) = nullptr;
  Figures (*figures)(const StringLibrary&) = nullptr;
};

// Runs one check. A figure group prints one line per figure to
// `figureLog` (nothing when it is nullptr) and fails on each figure that
// does not hold.
void runCheck(const Check& check, const StringLibrary& library, Failures& failures,
              std::ostream* figureLog);

// Every check of corvmsg.dll, in the order they are reported: the
// structural checks, then the figure checks.
const std::vector<Check>& libraryChecks();
// The rules any well-formed string library meets.
const std::vector<Check>& structuralChecks();
// The exact figures of corvmsg.dll's own table; each prints its figures.
const std::vector<Check>& figureChecks();

// "n1, n2, ..." with at most `limit` numbers, then "and N more".
std::string listNumbers(const std::vector<uint32_t>& numbers, size_t limit);

// The checks of each group, defined beside their rules.
void checkMachine(const StringLibrary&, Failures&);
void checkSubsystem(const StringLibrary&, Failures&);
void checkVersions(const StringLibrary&, Failures&);
void checkDllFlag(const StringLibrary&, Failures&);
void checkNoExports(const StringLibrary&, Failures&);
void checkResourceTypes(const StringLibrary&, Failures&);
void checkResourceNames(const StringLibrary&, Failures&);
void checkLanguages(const StringLibrary&, Failures&);
void checkCodePages(const StringLibrary&, Failures&);
void checkBlockLayout(const StringLibrary&, Failures&);
void checkBlocksHoldText(const StringLibrary&, Failures&);
void checkNoNul(const StringLibrary&, Failures&);
void checkRepertoire(const StringLibrary&, Failures&);
std::string repertoireRule();
void checkNoQuotes(const StringLibrary&, Failures&);
void checkTextLength(const StringLibrary&, Failures&);
std::string lengthRule();
void checkNoCrLf(const StringLibrary&, Failures&);
void checkNoTrailingBlank(const StringLibrary&, Failures&);
void checkNoDoublePercent(const StringLibrary&, Failures&);
void checkVersionFixedPart(const StringLibrary&, Failures&);
void checkVersionStrings(const StringLibrary&, Failures&);
void checkVersionTranslation(const StringLibrary&, Failures&);
void checkManifestEncoding(const StringLibrary&, Failures&);
void checkManifestContent(const StringLibrary&, Failures&);
// The same rules for a library in another language: its resources in
// `language`, marked with `codePage`, and a version block for both.
void checkLanguagesAre(const StringLibrary&, Failures&, uint32_t language);
void checkCodePagesAre(const StringLibrary&, Failures&, uint32_t codePage);
void checkVersionStringsKeyed(const StringLibrary&, Failures&, std::u16string_view key);
void checkVersionTranslationIs(const StringLibrary&, Failures&, uint16_t language,
                               uint16_t codePage);

}  // namespace corvmsg_rules
