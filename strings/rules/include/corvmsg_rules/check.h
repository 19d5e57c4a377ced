// Named checks of a string library's structure. Each check looks at one rule
// and reports what breaks it; `strtable verify` runs them in table order.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "reader/string_library.h"

namespace corvmsg_rules {

// One broken rule, as every check of the library and of a translation
// reports it: what is wrong; where it applies, the string numbers (or block
// numbers, as the message says) concerned; and the rule's id, which reports
// that machines read carry (a check's name, filled in by RunCheck, or one of
// the translator's kit's rule names).
struct Finding {
  std::string message;
  std::vector<uint32_t> numbers = {};
  std::string rule = {};
};
using Findings = std::vector<Finding>;

struct Figure;
using Figures = std::vector<Figure>;

// For which libraries a check holds as it stands: corvmsg.dll in every
// language (its frame, the rules every text keeps, the figures that depend
// only on which numbers hold texts and on their placeholders), or only the
// one language it was made for (the English library's language, code page,
// repertoire and figures of its words; a translation's language).
// A translated library is verified with every check that holds in every
// language, and the checks of one language made for its own.
enum class Holds { kInEveryLanguage, kInOneLanguage };

// A rule of the table: either a check that reports what breaks it (run), or
// a group of figures that must hold exactly (figures).
struct Check {
  std::string name;  // the rule's id: the check's lines and findings carry it
  Holds holds;
  std::string description;  // what the rule asks, in words
  std::function<void(const reader::StringLibrary&, Findings&)> run = nullptr;
  std::function<Figures(const reader::StringLibrary&)> figures = nullptr;
};

// Runs one check. A figure group prints one line per figure to
// `figureLog` (nothing when it is nullptr) and fails on each figure that
// does not hold.
void RunCheck(const Check& check, const reader::StringLibrary& library, Findings& findings,
              std::ostream* figureLog);

// Every check of corvmsg.dll, in the order they are reported: the
// structural checks, then the figure checks.
const std::vector<Check>& LibraryChecks();
// corvmsg.dll's frame and the rules every one of its texts keeps: an i386
// data-only DLL with the resource types, names, language and code page of
// the English library, the Quorrel version block and the asInvoker manifest.
const std::vector<Check>& StructuralChecks();
// The exact figures of corvmsg.dll's own table; each prints its figures.
const std::vector<Check>& FigureChecks();

// The value the version block's string table must hold under `key`
// ("FileVersion": "8.0.0.0"); empty for a key it need not hold or that may
// hold any text.
std::u16string_view ExpectedVersionString(std::u16string_view key);

// "n1, n2, ..." with at most `limit` numbers, then "and N more".
std::string ListNumbers(const std::vector<uint32_t>& numbers, size_t limit);

// The checks that hold a library to one language and code page: every
// resource in `language`, every data entry marked with `codePage`, and a
// version block whose string table and Translation name both. The English
// table holds corvmsg.dll to the English library's, and a translation's
// verification holds it to its own.
Check LanguagesCheck(uint16_t language);
Check CodePagesCheck(uint16_t codePage);
Check VersionStringsCheck(uint16_t language, uint16_t codePage);
Check VersionTranslationCheck(uint16_t language, uint16_t codePage);

}  // namespace corvmsg_rules
