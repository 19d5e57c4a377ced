// The layout of corvmsg's string table, stated once: the bands that hold
// texts, the smaller ranges inside them, the two name tables and the texts
// paired with their names, the limits every text keeps, the characters
// beyond ASCII, and the ranges whose texts stay English in every language.
// The figures, the rules of the texts, the translator's tables and the list
// of protected texts all take their numbers from here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvmsg_rules {

// The length of every text, in characters (UTF-16 code units).
inline constexpr size_t kShortestText = 2;
inline constexpr size_t kLongestText = 156;

// A stretch of numbers that holds one kind of text.
struct NumberRange {
  uint16_t first = 0;
  uint16_t last = 0;
  std::string_view content;  // what its texts are: "element records"
  long texts = 0;            // how many texts the English table holds in it

  constexpr bool Holds(uint16_t number) const { return number >= first && number <= last; }
  // "16-119"
  std::string Span() const;
};

// A table of names in strictly ascending byte order, each name paired with a
// text at a fixed distance (a command's help text, a script variable's
// description). The application finds a name by bisection over the table.
struct NameTable {
  std::string_view kind;        // what a name names, for messages: "command"
  std::string_view pairedKind;  // what the paired text is: "help text"
  NumberRange names;
  NumberRange paired;        // as many numbers as `names`, in the same order
  int pairedDistance = 0;    // a paired text's number minus its name's number
  size_t longestPaired = 0;  // the longest a paired text may be
};

// The number of the text paired with the name at `nameNumber`.
constexpr uint16_t PairedNumber(const NameTable& table, uint16_t nameNumber) {
  return static_cast<uint16_t>(nameNumber + table.pairedDistance);
}

// A name table whose paired texts stand `distance` numbers from the names.
constexpr NameTable PairNames(std::string_view kind, std::string_view pairedKind, NumberRange names,
                              std::string_view pairedContent, int distance, size_t longestPaired) {
  const NumberRange paired{static_cast<uint16_t>(names.first + distance),
                           static_cast<uint16_t>(names.last + distance), pairedContent,
                           names.texts};
  return {kind, pairedKind, names, paired, distance, longestPaired};
}

// Menu command names, each above its help text.
inline constexpr NameTable kCommandNames =
    PairNames("command", "help text", {20736, 20943, "command names", 208}, "command help texts",
              -256, kLongestText);
// Script variable names, each below its description; a description fits
// one line of the application's script window.
inline constexpr NameTable kScriptVariables =
    PairNames("script variable", "description", {24576, 25179, "script variable names", 603},
              "script variable descriptions", 2048, 79);

// The bands. Every number outside them holds no text.
inline constexpr NumberRange kElementRecords{16, 119, "element records", 104};
inline constexpr NumberRange kDataSetNames{256, 260, "data set names", 5};
inline constexpr NumberRange kReservedSelectionNames{273, 285, "reserved named-selection names",
                                                     13};
inline constexpr NumberRange kConfirmations{1024, 1200, "confirmation questions and node notices",
                                            10};
inline constexpr NumberRange kMenuLabels{2048, 2060, "menu labels", 13};
inline constexpr NumberRange kStatusMessages{4096, 6177, "status and progress messages", 163};
inline constexpr NumberRange kCaptionsAndNames{
    8192, 10322, "captions, keyword lists, file and parameter names", 299};
inline constexpr NumberRange kErrorMessages{12288, 18784, "error and warning messages", 494};
inline constexpr NumberRange kSocketErrors{20004, 20093, "Windows Sockets error texts", 46};
inline constexpr NumberRange kHostNameErrors{21001, 21004, "host-name look-up error texts", 4};

inline constexpr NumberRange kBands[] = {
    kElementRecords,
    kDataSetNames,
    kReservedSelectionNames,
    kConfirmations,
    kMenuLabels,
    kStatusMessages,
    kCaptionsAndNames,
    kErrorMessages,
    kSocketErrors,
    kHostNameErrors,
    kCommandNames.paired,
    kCommandNames.names,
    kScriptVariables.names,
    kScriptVariables.paired,
};

// The bands whose numbers are allocated as base numbers (multiples of 16)
// with their variants after them; every other band is a table of
// consecutive numbers.
inline constexpr NumberRange kMessageBands[] = {kConfirmations, kStatusMessages, kCaptionsAndNames,
                                                kErrorMessages};

// Ranges inside the bands.
inline constexpr NumberRange kStatusAndLogTexts{4096, 5952, "status and log texts", 140};
inline constexpr NumberRange kBackEndModules{5968, 5981, "back-end module names", 14};
inline constexpr NumberRange kPropertiesTransfer{6144, 6150, "properties import and export", 7};
inline constexpr NumberRange kOrbitalEnergies{6176, 6177, "orbital energies", 2};
// The platform's error tables inside the error band.
inline constexpr NumberRange kFloatingPointErrors{12352, 12358, "floating-point error texts", 7};
inline constexpr NumberRange kCommonDialogErrors{18177, 18217, "common dialog and printer errors",
                                                 29};

inline constexpr NumberRange kRangesInBands[] = {
    kStatusAndLogTexts, kBackEndModules,      kPropertiesTransfer,
    kOrbitalEnergies,   kFloatingPointErrors, kCommonDialogErrors,
};

// Texts that stand at a number computed from a code: the text of code c is
// at c + offset, for the codes first to last that have a text.
struct CodedTexts {
  std::string_view what;  // "element record of atomic number z"
  int offset = 0;
  uint16_t firstCode = 0;
  uint16_t lastCode = 0;
};
inline constexpr CodedTexts kElementsByAtomicNumber{
    "element record of atomic number z (0: lone pair)", 16, 0, 103};
inline constexpr CodedTexts kUserScriptLabels{"label of user script k", 2047, 1, 10};
inline constexpr CodedTexts kSpinMultiplicityNames{"name of spin multiplicity m", 10063, 1, 4};
inline constexpr CodedTexts kSocketErrorTexts{"text of Windows Sockets error code e", 10000, 10004,
                                              11004};
inline constexpr CodedTexts kMathErrorTexts{"text of math-error type t", 12351, 1, 6};

// Ranges whose texts a translator must know more about than their band says.
// The suffixes the application writes right after another status text.
inline constexpr NumberRange kStatusSuffixes{4112, 4160, "status suffixes", 5};
// The selection and geometry reports: a text that begins with a placeholder
// is one sentence with it, and an atom is named by its name, then its number.
inline constexpr NumberRange kSelectionReports{4368, 4768, "selection and geometry reports", 31};
// A value outside two bounds (12320 + 2 x lower excluded + upper excluded),
// plain and with the value's name.
inline constexpr NumberRange kBoundsChecks{12320, 12323, "value outside two bounds", 4};
inline constexpr NumberRange kNamedBoundsChecks{12336, 12339, "named value outside two bounds", 4};
// A script argument of the wrong kind.
inline constexpr NumberRange kArgumentKinds{14512, 14576, "script argument of the wrong kind", 5};
// Errors whose first "(%s)" holds a description of a Windows Sockets error.
inline constexpr NumberRange kSocketCauses{12376, 12377, "back-end ends caused by sockets", 2};
inline constexpr NumberRange kNetworkHostErrors{17184, 17248, "network host errors", 5};

// The characters beyond ASCII that texts may hold, with how often they do.
struct LetterBeyondAscii {
  char16_t c;
  const char* name;  // "U+00C5"
  long occurrences, texts;
};
inline constexpr LetterBeyondAscii kLettersBeyondAscii[] = {
    {u'\u00C5', "U+00C5", 8, 6},  // the angstrom unit, as the code page 1252 letter
    {u'\u00B0', "U+00B0", 4, 4},  // the degree sign
    {u'\u00FC', "U+00FC", 7, 7},  // in "Hückel"
};

// Texts that stay English in every language: the ones the application
// parses, matches or hands to the system instead of showing them. Numbers,
// not wordings: the English texts may change, the roles of the numbers do
// not. A range may span numbers without a text.
struct ProtectedRange {
  NumberRange range;
  std::string_view why;  // "parsed by fixed columns"
};

inline constexpr ProtectedRange kProtectedRanges[] = {
    {kElementRecords,
     "parsed by fixed columns (valence, colour, mass, radii, symbol, name up to the ';')"},
    {kDataSetNames, "matched as names of run quantities (EKIN, EPOT, ...)"},
    {kReservedSelectionNames, "matched against the names of selections"},
    {kBackEndModules, "names of program modules the application starts"},
    {{8272, 8304, "names in the application's environment"},
     "registry value names and the names the application registers itself under"},
    {{8368, 8400, "pseudo-names (* Current *, * Boundary *, * Temp *)"},
     "stand for items in lists and may be matched there"},
    {{8432, 8770, "keyword lists, settings section names, basis sets and their files"},
     "the application splits them into words it matches and stores in settings"},
    {{8784, 8960, "keyword lists"}, "the application splits them into words it matches"},
    {{8992, 9073, "keyword lists"}, "the application splits them into words it matches"},
    {{9120, 9537, "file names, force-field groups, parameter files, field label lists, extensions"},
     "names of files on disk and lists the application splits"},
    {{9616, 9632, "default extensions and the clipboard pseudo-name"},
     "file extensions, and a name matched in lists"},
    {{9648, 9677, "force-field parameter names"}, "value names of the settings"},
    {{9680, 9825,
      "true and false words, bond-order tags, message channels, geometric choices, command lines"},
     "words the application parses, command lines it runs, and a lone placeholder (9712)"},
    {{9856, 9888, "lone placeholders"}, "nothing to translate"},
    {{10240, 10259, "Windows Sockets function names"}, "entry points looked up by name"},
    {{10320, 10322, "density-functional lists"},
     "the application splits them into words it matches"},
    {{17904, 17906, "lists of legal script values"},
     "values a script must write exactly so (core-hamiltonian, ...)"},
    {kCommandNames.names, "matched by name, found by bisection in byte order"},
    {kScriptVariables.names, "matched by name, found by bisection in byte order"},
};

// The range that keeps `number` English, or nullptr when its text may be
// translated.
const ProtectedRange* FindProtectedRange(uint16_t number);

}  // namespace corvmsg_rules
