// Checks of every stored text: repertoire, length and forbidden sequences.
#include <string_view>

#include "corvmsg_rules/table_layout.h"
#include "library_checks.h"

namespace corvmsg_rules {
namespace {

// Collects the numbers of the texts for which `broken` holds into one finding.
template <typename Predicate>
void TextsWhere(const StringLibrary& library, Findings& findings, const std::string& message,
                Predicate broken) {
  std::vector<uint32_t> numbers;
  for (const StringBlock& block : library.StringBlocks()) {
    for (uint32_t k = 0; k < 16; ++k) {
      // Block numbers start at 1 and a block has 16 slots, so block 2 covers the numbers 16 to 31.
      const uint16_t number = static_cast<uint16_t>((block.number - 1) * 16 + k);
      const std::u16string_view text = library.View(number);
      // An empty slot is a number without a text. Skipping it lets the predicates count on at
      // least one character.
      if (!text.empty() && broken(text)) numbers.push_back(number);
    }
  }
  // A check adds one finding at most, with all its numbers inside; PlaceholderFigures reads the
  // numbers of the first finding and depends on this.
  if (!numbers.empty()) findings.push_back({message, numbers});
}

// Shares kLettersBeyondAscii with RepertoireRule, so a letter added there is both accepted and
// named in the rule. The ASCII part is written out in both places and must be changed in both.
bool Allowed(char16_t c) {
  if ((c >= 0x20 && c <= 0x7E) || c == u'\n' || c == u'\r' || c == u'\t') return true;
  for (const LetterBeyondAscii& letter : kLettersBeyondAscii)
    if (c == letter.c) return true;
  return false;
}

}  // namespace

std::string RepertoireRule() {
  std::string rule = "texts use printable ASCII, LF, CR, tab";
  for (const LetterBeyondAscii& letter : kLettersBeyondAscii)
    rule += std::string(", ") + letter.name;
  return rule + " only";
}

std::string LengthRule() {
  return "every text has " + std::to_string(kShortestText) + " to " + std::to_string(kLongestText) +
         " characters";
}

// Searches for a single character on purpose: u"\0" passed as a string would be read as empty and
// match in all texts.
void CheckNoNul(const StringLibrary& library, Findings& findings) {
  TextsWhere(library, findings, "texts containing NUL",
             [](std::u16string_view t) { return t.find(char16_t{0}) != t.npos; });
}

void CheckRepertoire(const StringLibrary& library, Findings& findings) {
  TextsWhere(library, findings, "texts with characters outside the repertoire",
             [](std::u16string_view t) {
               // NUL is passed over here because CheckNoNul reports it, so a text is not listed
               // twice for one character.
               for (char16_t c : t)
                 if (c != 0 && !Allowed(c)) return true;
               return false;
             });
}

void CheckNoQuotes(const StringLibrary& library, Findings& findings) {
  TextsWhere(library, findings, "texts containing a double quote or a backtick",
             [](std::u16string_view t) { return t.find_first_of(u"\"`") != t.npos; });
}

// Both limits are themselves allowed lengths. Size counts UTF-16 units.
void CheckTextLength(const StringLibrary& library, Findings& findings) {
  TextsWhere(
      library, findings,
      "texts shorter than " + std::to_string(kShortestText) + " or longer than " +
          std::to_string(kLongestText) + " characters",
      [](std::u16string_view t) { return t.size() < kShortestText || t.size() > kLongestText; });
}

// Looks for the pair alone; a single LF or CR passes here as it does in Allowed.
void CheckNoCrLf(const StringLibrary& library, Findings& findings) {
  TextsWhere(library, findings, "texts containing CR LF",
             [](std::u16string_view t) { return t.find(u"\r\n") != t.npos; });
}

// back() needs a text that is not empty, which TextsWhere ensures. Only a space counts, so a text
// ending in a blank and then LF passes.
void CheckNoTrailingBlank(const StringLibrary& library, Findings& findings) {
  TextsWhere(library, findings, "texts ending with a blank",
             [](std::u16string_view t) { return t.back() == u' '; });
}

void CheckNoDoublePercent(const StringLibrary& library, Findings& findings) {
  TextsWhere(library, findings, "texts containing %%",
             [](std::u16string_view t) { return t.find(u"%%") != t.npos; });
}

}  // namespace corvmsg_rules
