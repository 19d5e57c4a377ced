#include "ids_header.h"

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "common/input_error.h"
#include "common/text_codec.h"
#include "corvmsg_rules/table_layout.h"

namespace strtable {
namespace {

namespace layout = corvmsg_rules;
using layout::NumberRange;

constexpr std::string_view kPrefix = "CORVMSG_";

// Every band by the name of its constants; a text of a message band that no
// table names is called after its band's text prefix and its message's base
// number (a multiple of 16), with the variant's distance from the base.
struct Band {
  NumberRange range;
  std::string_view name;        // CORVMSG_BAND_<name>_FIRST, _LAST
  std::string_view textPrefix;  // empty where every text has a table's name
};
constexpr Band kBandNames[] = {
    {layout::kElementRecords, "ELEMENT_RECORDS", ""},
    {layout::kDataSetNames, "DATA_SET_NAMES", ""},
    {layout::kReservedSelectionNames, "SELECTION_NAMES", ""},
    {layout::kConfirmations, "PROMPTS", "PROMPT"},
    {layout::kMenuLabels, "MENU_LABELS", "MENU_LABEL"},
    {layout::kStatusMessages, "STATUS", "STATUS"},
    {layout::kCaptionsAndNames, "KEYWORDS", "KEYWORD"},
    {layout::kErrorMessages, "ERRORS", "ERROR"},
    {layout::kSocketErrors, "SOCKET_ERRORS", ""},
    {layout::kHostNameErrors, "HOST_NAME_ERRORS", ""},
    {layout::kCommandNames.paired, "COMMAND_HELP", ""},
    {layout::kCommandNames.names, "COMMAND_NAMES", ""},
    {layout::kScriptVariables.names, "VARIABLE_NAMES", ""},
    {layout::kScriptVariables.paired, "VARIABLE_DESCRIPTIONS", ""},
};
static_assert(std::size(kBandNames) == std::size(layout::kBands), "every band has a name");

// The numbers computed from a code, as function-like macros.
struct Coded {
  const layout::CodedTexts* texts;
  std::string_view macro;
  std::string_view code;
};
constexpr Coded kCodedMacros[] = {
    {&layout::kElementsByAtomicNumber, "ELEMENT_RECORD", "z"},
    {&layout::kUserScriptLabels, "USER_SCRIPT_LABEL", "k"},
    {&layout::kSpinMultiplicityNames, "SPIN_MULTIPLICITY_NAME", "m"},
    {&layout::kSocketErrorTexts, "SOCKET_ERROR_TEXT", "e"},
    {&layout::kMathErrorTexts, "MATH_ERROR_TEXT", "t"},
};

// Windows' names of the Windows Sockets error codes that have a text.
struct CodeName {
  uint16_t code;
  std::string_view name;
};
constexpr CodeName kSocketErrorNames[] = {
    {10004, "WSAEINTR"},           {10009, "WSAEBADF"},          {10013, "WSAEACCES"},
    {10014, "WSAEFAULT"},          {10022, "WSAEINVAL"},         {10024, "WSAEMFILE"},
    {10035, "WSAEWOULDBLOCK"},     {10036, "WSAEINPROGRESS"},    {10037, "WSAEALREADY"},
    {10038, "WSAENOTSOCK"},        {10039, "WSAEDESTADDRREQ"},   {10040, "WSAEMSGSIZE"},
    {10041, "WSAEPROTOTYPE"},      {10042, "WSAENOPROTOOPT"},    {10043, "WSAEPROTONOSUPPORT"},
    {10044, "WSAESOCKTNOSUPPORT"}, {10045, "WSAEOPNOTSUPP"},     {10046, "WSAEPFNOSUPPORT"},
    {10047, "WSAEAFNOSUPPORT"},    {10048, "WSAEADDRINUSE"},     {10049, "WSAEADDRNOTAVAIL"},
    {10050, "WSAENETDOWN"},        {10051, "WSAENETUNREACH"},    {10052, "WSAENETRESET"},
    {10053, "WSAECONNABORTED"},    {10054, "WSAECONNRESET"},     {10055, "WSAENOBUFS"},
    {10056, "WSAEISCONN"},         {10057, "WSAENOTCONN"},       {10058, "WSAESHUTDOWN"},
    {10059, "WSAETOOMANYREFS"},    {10060, "WSAETIMEDOUT"},      {10061, "WSAECONNREFUSED"},
    {10062, "WSAELOOP"},           {10063, "WSAENAMETOOLONG"},   {10064, "WSAEHOSTDOWN"},
    {10065, "WSAEHOSTUNREACH"},    {10066, "WSAENOTEMPTY"},      {10067, "WSAEPROCLIM"},
    {10068, "WSAEUSERS"},          {10069, "WSAEDQUOT"},         {10070, "WSAESTALE"},
    {10071, "WSAEREMOTE"},         {10091, "WSASYSNOTREADY"},    {10092, "WSAVERNOTSUPPORTED"},
    {10093, "WSANOTINITIALISED"},  {11001, "WSAHOST_NOT_FOUND"}, {11002, "WSATRY_AGAIN"},
    {11003, "WSANO_RECOVERY"},     {11004, "WSANO_DATA"},
};
// The C library's names of the math-error types (_DOMAIN ... _PLOSS), 1 to 6.
constexpr std::string_view kMathErrorNames[] = {"DOMAIN",    "SING",  "OVERFLOW",
                                                "UNDERFLOW", "TLOSS", "PLOSS"};

// Upper-case letters and digits, every other character an underscore:
// "image-file-bitmapRGB" gives IMAGE_FILE_BITMAPRGB.
std::string Identifier(std::string_view words) {
  std::string out;
  for (char c : words) {
    if (c >= 'a' && c <= 'z')
      out += static_cast<char>(c - 'a' + 'A');
    else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
      out += c;
    else if (out.empty() || out.back() != '_')
      out += '_';
  }
  while (!out.empty() && out.back() == '_') out.pop_back();
  return out;
}

// The element's name in its record: the words after the symbol, up to ";".
std::string ElementName(uint16_t number, const std::string& record) {
  std::vector<std::string> words;
  std::string word;
  for (char c : record.substr(0, record.find(';'))) {
    if (c != ' ')
      word += c;
    else if (!word.empty())
      words.push_back(std::move(word)), word.clear();
  }
  if (!word.empty()) words.push_back(std::move(word));
  constexpr size_t kNameColumn = 11;  // after ten numbers and the symbol
  if (words.size() <= kNameColumn)
    throw common::InputError("", 0,
                             "element record " + std::to_string(number) + " has no name column");
  std::string name = words[kNameColumn];
  for (size_t k = kNameColumn + 1; k < words.size(); ++k) name += " " + words[k];
  return name;
}

bool IsCode(const layout::CodedTexts& coded, uint16_t number, int& code) {
  code = number - coded.offset;
  return code >= coded.firstCode && code <= coded.lastCode;
}

std::optional<std::string> SocketErrorName(uint16_t number) {
  int code = 0;
  if (!IsCode(layout::kSocketErrorTexts, number, code)) return std::nullopt;
  for (const CodeName& entry : kSocketErrorNames)
    if (entry.code == code) return "SOCKET_" + std::string(entry.name);
  return std::nullopt;
}

const Band& BandOf(uint16_t number) {
  for (const Band& band : kBandNames)
    if (band.range.Holds(number)) return band;
  throw common::InputError("", 0, "number " + std::to_string(number) + " lies outside every band");
}

bool InMessageBand(uint16_t number) {
  for (const NumberRange& band : layout::kMessageBands)
    if (band.Holds(number)) return true;
  return false;
}

// The name of the text of `number` without the CORVMSG_ prefix.
std::string NameOf(const reader::StringLibrary& english, uint16_t number) {
  const std::string text = english.Utf8(number);
  int code = 0;
  if (layout::kElementRecords.Holds(number))
    return "ELEMENT_" + Identifier(ElementName(number, text));
  if (layout::kDataSetNames.Holds(number)) return "DATA_SET_" + Identifier(text);
  if (layout::kReservedSelectionNames.Holds(number)) return "SELECTION_" + Identifier(text);
  if (IsCode(layout::kUserScriptLabels, number, code)) return "USER_SCRIPT_" + std::to_string(code);
  if (IsCode(layout::kSpinMultiplicityNames, number, code)) return "SPIN_" + Identifier(text);
  if (IsCode(layout::kMathErrorTexts, number, code))
    return "MATH_" + std::string(kMathErrorNames[code - layout::kMathErrorTexts.firstCode]);
  if (auto name = SocketErrorName(number)) return *name;
  for (const layout::NameTable* table : {&layout::kCommandNames, &layout::kScriptVariables}) {
    const std::string_view kind = table == &layout::kCommandNames ? "COMMAND_" : "VARIABLE_";
    const std::string_view paired = table == &layout::kCommandNames ? "HELP_" : "DESCRIPTION_";
    if (table->names.Holds(number)) return std::string(kind) + Identifier(text);
    if (table->paired.Holds(number))
      return std::string(paired) +
             Identifier(english.Utf8(static_cast<uint16_t>(number - table->pairedDistance)));
  }
  const Band& band = BandOf(number);
  if (band.textPrefix.empty())
    throw common::InputError("", 0,
                             "number " + std::to_string(number) + " in the band " +
                                 std::string(band.range.content) + " has no name");
  if (!InMessageBand(number)) return std::string(band.textPrefix) + "_" + std::to_string(number);
  const unsigned base = number & ~0xFu;
  std::string name = std::string(band.textPrefix) + "_" + std::to_string(base);
  if (number != base) name += "_" + std::to_string(number - base);
  return name;
}

// A text inside a C comment: printable ASCII as it is, "*/" and "/*" broken up, line
// breaks and tabs as escapes, every other character as \uXXXX.
std::string InComment(std::u16string_view text) {
  std::string out;
  for (size_t k = 0; k < text.size(); ++k) {
    const char16_t c = text[k];
    if (c == u'\n')
      out += "\\n";
    else if (c == u'\r')
      out += "\\r";
    else if (c == u'\t')
      out += "\\t";
    else if (c == u'/' &&
             ((k > 0 && text[k - 1] == u'*') || (k + 1 < text.size() && text[k + 1] == u'*')))
      out += "\\/";
    else if (c >= 0x20 && c < 0x7F)
      out += static_cast<char>(c);
    else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
      out += escape;
    }
  }
  return out;
}

std::string InComment(std::string_view utf8) { return InComment(common::Utf8ToUtf16(utf8)); }

std::string Define(std::string_view name, const std::string& value, const std::string& comment) {
  std::string line = "#define " + std::string(kPrefix) + std::string(name) + " " + value;
  if (!comment.empty()) line += " /* " + comment + " */";
  return line + "\n";
}

std::string Offset(std::string_view code, int offset) {
  return "((" + std::string(code) + ")" + (offset < 0 ? " - " : " + ") +
         std::to_string(offset < 0 ? -offset : offset) + ")";
}

std::string VersionOf(const reader::StringLibrary& english) {
  const auto version = english.Version();
  if (!version) return "";
  return " " + std::to_string(version->fileVersionMS >> 16) + "." +
         std::to_string(version->fileVersionMS & 0xFFFF) + "." +
         std::to_string(version->fileVersionLS >> 16) + "." +
         std::to_string(version->fileVersionLS & 0xFFFF);
}

std::string StaysEnglishMacro() {
  std::string macro =
      "/* Nonzero when the text of number n stays English in every language: the application\n"
      "   parses, matches or hands it to the system as it stands. */\n"
      "#define CORVMSG_STAYS_ENGLISH(n) ( \\\n";
  const auto& ranges = layout::kProtectedRanges;
  for (size_t k = 0; k < std::size(ranges); ++k)
    macro += "    ((n) >= " + std::to_string(ranges[k].range.first) +
             " && (n) <= " + std::to_string(ranges[k].range.last) + ")" +
             (k + 1 < std::size(ranges) ? " ||" : "") + " /* " +
             InComment(std::string(ranges[k].range.content) + ": " + std::string(ranges[k].why)) +
             " */ \\\n";
  return macro + "    )\n";
}

}  // namespace

std::string IdsHeader(const reader::StringLibrary& english) {
  std::string out =
      "/* corvmsg_ids.h: the string numbers of corvmsg.dll" + VersionOf(english) +
      ", for LoadString.\n"
      "   Generated from the library by strtable ids-header; do not edit.\n"
      "   Each text's macro is named after its table or message; a message that no table\n"
      "   names is called after its band and its base number, a variant after the base and\n"
      "   its distance from it (CORVMSG_ERROR_12320_1). The comment gives the English text;\n"
      "   \"stays English\" marks a text the application parses, which no language translates. */\n"
      "#ifndef CORVMSG_IDS_H\n"
      "#define CORVMSG_IDS_H\n\n";
  out += "/* The longest text, in characters: a buffer of one more holds any text. */\n";
  out += Define("LONGEST_TEXT", std::to_string(layout::kLongestText), "");
  out += "\n/* The bands: the first and last number of each kind of text. */\n";
  for (const Band& band : kBandNames) {
    out += Define("BAND_" + std::string(band.name) + "_FIRST", std::to_string(band.range.first),
                  InComment(band.range.content));
    out += Define("BAND_" + std::string(band.name) + "_LAST", std::to_string(band.range.last), "");
  }
  out += "\n/* Numbers computed from a code or from the number of a paired text. */\n";
  for (const Coded& coded : kCodedMacros)
    out += Define(std::string(coded.macro) + "(" + std::string(coded.code) + ")",
                  Offset(coded.code, coded.texts->offset),
                  std::string(coded.texts->what) + ", " + std::string(coded.code) + " from " +
                      std::to_string(coded.texts->firstCode) + " to " +
                      std::to_string(coded.texts->lastCode));
  out += Define("HELP_OF_COMMAND(n)", Offset("n", layout::kCommandNames.pairedDistance),
                "help text of the command name at n");
  out += Define("DESCRIPTION_OF_VARIABLE(n)", Offset("n", layout::kScriptVariables.pairedDistance),
                "description of the script variable name at n");
  out += "\n" + StaysEnglishMacro();

  std::map<std::string, uint16_t> names;
  const Band* current = nullptr;
  for (uint32_t n = 0; n <= 0xFFFF; ++n) {
    const auto number = static_cast<uint16_t>(n);
    const std::u16string_view text = english.View(number);
    if (text.empty()) continue;
    const std::string name = NameOf(english, number);
    if (const auto [at, added] = names.emplace(name, number); !added)
      throw common::InputError("", 0,
                               "numbers " + std::to_string(at->second) + " and " +
                                   std::to_string(number) + " would both be named " +
                                   std::string(kPrefix) + name);
    if (const Band& band = BandOf(number); &band != current) {
      current = &band;
      out += "\n/* " + InComment(band.range.content) + " (" + band.range.Span() + ") */\n";
    }
    out += Define(name, std::to_string(number),
                  std::string(layout::FindProtectedRange(number) ? "stays English: " : "") + "\"" +
                      InComment(text) + "\"");
  }
  return out + "\n#endif /* CORVMSG_IDS_H */\n";
}

}  // namespace strtable
