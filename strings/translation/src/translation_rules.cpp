/*
 * Holds the fixed table of translation rules, pairing each rule's enumerator with a short id and a
 * description of what breaks the rule. The checks themselves are not made here. The import code
 * uses the ids to recognise findings and to label its refusals, while the whole table can be
 * listed with its descriptions. Lookup by rule is plain array indexing, so it depends on the row
 * order, which is proved at compile time.
 */
#include "corvmsg_translation/translation_rules.h"

#include <iterator>

namespace corvmsg_translation {
namespace {

using enum TranslationRule;

// One row per rule, in the order of the enumeration. The descriptions are
// the docs' text; a raw string keeps their quotes as the reader sees them.
// clang-format off
constexpr TranslationRuleRow kRules[] = {
    {kPlaceholders, "placeholders", R"rule(a different kind, count or order: "%Fs", "%ld", "%lx" and "%.150Fs" are kinds of their own; positional placeholders ("%1$d": the order must be kept, reordering is not supported; said once per text); a stray "%" or "%%" (quoted as the translator wrote it: "100% des"); in 4528, 4544 and 4560, in a language written in Latin letters (code pages 1250, 1252, 1254, 1257, 1258), anything but a lower-case letter right after the first placeholder, which ends with the English word's first letter that the translation continues)rule"},
    {kMenuMarks, "menu-marks", R"rule(a different count of mnemonic marks (single "&"), or a mark before anything but a letter or digit of any script (a blank, punctuation, nothing, a combining mark such as a Thai tone mark or a Hebrew point, an invisible character such as U+200F; the refusal names it); a literal ampersand is written "&&" and may be added or dropped ("F&&E"))rule"},
    {kEdges, "edges", R"rule(a leading or trailing blank, tab, CR or LF lost or added)rule"},
    {kCodePage, "code-page", R"rule(a character the language's code page cannot hold (also an English text left untranslated, such as "Å" in code page 1250), each by its Unicode name ("U+06CC (ی) (ARABIC LETTER FARSI YEH)"), with the code page's substitute where it has one (": code page 1256 has U+064A (ي) instead"); look-alike and invisible characters are named by what they look like ("U+0435 (е) (Cyrillic small letter ie, which looks like the Latin "e")", "U+202F (narrow no-break space, invisible or shown as a blank)"))rule"},
    {kCharacters, "characters", R"rule(a double quote or a backtick (use the language's own quotation marks; in Hebrew a straight quote between two letters is the gershayim of an abbreviation: write U+05F4 "״"), CR LF (the message says how the English breaks its lines), control characters)rule"},
    {kLength, "length", R"rule(fewer than 2 or more than 156 characters; script variable descriptions at most 79)rule"},
    {kLineBreaks, "line-breaks", R"rule(a line feed, CR or tab in a table whose English texts have none; none at all in help texts and descriptions; in the four texts that break their line with LF CR: no line break at all, or a break written otherwise (a lone LF or CR, CR LF): keep both, in this order, as pofilter's `newlines` check asks; a second LF CR ("\n\r\n\r", an empty line) may be added)rule"},
    {kEnglishWords, "english-words", R"rule(a word the template marks to stay English missing from the translation, as written: command and script variable names, the script values "True", "False" (also "true", "false"), record keywords of a file format in single quotes (as pofilter's `notranslatewords` check))rule"},
    {kFileFilter, "file-filter", R"rule(a changed pattern or field count in a file filter ("description|pattern|"): translate the descriptions only)rule"},
};
// clang-format on

constexpr bool OneRowPerRuleInOrder() {
  // Row i has to carry the enumerator whose value is i: "length" is at index 5, so kLength must
  // have the value 5. Two swapped rows end the loop with false.
  for (size_t i = 0; i < std::size(kRules); ++i)
    if (kRules[i].rule != static_cast<TranslationRule>(i)) return false;
  // The loop sees only rows that exist, so a missing last row shows up only in this count:
  // kFileFilter is 8, which calls for 9 rows. It must stay the last enumerator, because a rule
  // added behind it would not be counted.
  return std::size(kRules) == static_cast<size_t>(kFileFilter) + 1;
}
// A misplaced row stops the build here; otherwise RuleId would return another rule's id.
static_assert(OneRowPerRuleInOrder(), "kRules: one row for each rule, in the enumeration's order");

}  // namespace

// The span views the static table without copying it, so it stays valid for the whole run and
// lists the rows in enumeration order.
std::span<const TranslationRuleRow> TranslationRules() { return kRules; }

// ImportTranslation's helpers compare this id with Finding::rule, so a finding must carry exactly
// the table's spelling to be recognised.
std::string RuleId(TranslationRule rule) {
  // The index is not range-checked: the argument must be a declared enumerator, not a number cast
  // to the type.
  return std::string(kRules[static_cast<size_t>(rule)].id);
}

}  // namespace corvmsg_translation
