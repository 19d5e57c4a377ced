/*
 * Decides by number alone, never by wording, whether a text stays English, and gives the reason in
 * words. One constant table of inclusive ranges serves both functions. The ranges of command names
 * and script variables take their bounds from corvmsg_rules and so follow that layout; the others
 * are literal numbers kept here.
 */
#include "protected_texts.h"

#include "name_lookup.h"

namespace translation {
namespace {

// Numbers, not wordings: the English texts may change, the roles of the
// numbers do not. A range may span numbers without a text.
const std::vector<ProtectedRange> kProtected = {
    {16, 119, "element records",
     "parsed by fixed columns (valence, colour, mass, radii, symbol, name up to the ';')"},
    {256, 260, "data set names", "matched as names of run quantities (EKIN, EPOT, ...)"},
    {273, 285, "reserved named-selection names", "matched against the names of selections"},
    {5968, 5981, "back-end module names", "names of program modules the application starts"},
    {8272, 8304, "names in the application's environment",
     "registry value names and the names the application registers itself under"},
    {8368, 8400, "pseudo-names (* Current *, * Boundary *, * Temp *)",
     "stand for items in lists and may be matched there"},
    {8432, 8770, "keyword lists, settings section names, basis sets and their files",
     "the application splits them into words it matches and stores in settings"},
    {8784, 8960, "keyword lists", "the application splits them into words it matches"},
    {8992, 9073, "keyword lists", "the application splits them into words it matches"},
    {9120, 9537, "file names, force-field groups, parameter files, field label lists, extensions",
     "names of files on disk and lists the application splits"},
    {9616, 9632, "default extensions and the clipboard pseudo-name",
     "file extensions, and a name matched in lists"},
    {9648, 9677, "force-field parameter names", "value names of the settings"},
    {9680, 9825,
     "true and false words, bond-order tags, message channels, geometric choices, command lines",
     "words the application parses, command lines it runs, and a lone placeholder (9712)"},
    {9856, 9888, "lone placeholders", "nothing to translate"},
    {10240, 10259, "Windows Sockets function names", "entry points looked up by name"},
    {10320, 10322, "density-functional lists", "the application splits them into words it matches"},
    {17904, 17906, "lists of legal script values",
     "values a script must write exactly so (core-hamiltonian, ...)"},
    {corvmsg_rules::commandNameTable.first, corvmsg_rules::commandNameTable.last, "command names",
     "matched by name, found by bisection in byte order"},
    {corvmsg_rules::scriptVariableTable.first, corvmsg_rules::scriptVariableTable.last,
     "script variable names", "matched by name, found by bisection in byte order"},
};

}  // namespace

// Returns the table itself, not a copy. It is filled during static initialisation, so another
// file's static initialiser must not count on it.
const std::vector<ProtectedRange>& protectedRanges() { return kProtected; }

const ProtectedRange* protectedRange(uint16_t number) {
  // The first row that holds the number wins, so the rows need no order. Both ends count: 119 is
  // still an element record, while 120 lies past that row. 9712 passes the rows before it and
  // stops at 9680 to 9825.
  for (const ProtectedRange& range : kProtected)
    if (number >= range.first && number <= range.last) return &range;
  // Numbers in the gaps between rows end here, as do numbers that have no text at all.
  return nullptr;
}

}  // namespace translation
