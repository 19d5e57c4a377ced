/*
 * Keeps one constant row for each translation rule: the rule itself, a short id and the text that
 * tells a translator what is refused. A compile-time check ties the rows to the enumeration, so a
 * rule's value is also the index of its row. RuleId leans on that order and reads its row
 * directly, while TranslationRules hands out the whole table for callers that walk it. No
 * translation is examined here; the rows only describe the rules.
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
    {kPlaceholders, "placeholders", R"rule(a different kind, count or order: "%Fs", "%ld", "%lx" and "%.150Fs" are kinds of their own; positional placeholders ("%1$d": the order must be kept, reordering is not supported; said once per text); a stray "%" or "%%" (quoted as the translator wrote it: "100% des"), or a placeholder typed with the full-width "％" (said so); in 4528, 4544 and 4560, whose first placeholder ends with the first letter of the word the text continues, anything after that placeholder but ": " and a whole word ("%s: Abstand", in every language) or the rest of a word that begins with that letter, in lower case ("%sistanz": in a language written in Latin letters, code pages 1250, 1252, 1254, 1257 and 1258; elsewhere in ASCII letters only); the letter again ("%sdálenost", shown "Ddálenost") is refused too, and the refusal shows what the application would write)rule"},
    {kMenuMarks, "menu-marks", R"rule(a different count of mnemonic marks (single "&"), or a mark before anything but a letter or digit of any script (a blank, punctuation, nothing, a combining mark such as a Thai tone mark or a Hebrew point, an invisible character such as U+200F; the refusal names it); a literal ampersand is written "&&" and may be added or dropped ("F&&E"))rule"},
    {kEdges, "edges", R"rule(a leading or trailing blank, tab, CR or LF lost or added (the refusal names the character that stands there instead, such as U+00A0, a no-break space, or U+3000))rule"},
    {kCodePage, "code-page", R"rule(a character the language's code page cannot hold (also an English text left untranslated, such as "Å" in code page 1250), each by its Unicode name ("U+06CC (ی) (ARABIC LETTER FARSI YEH)"), with the code page's substitute where it has one (": code page 1256 has U+064A (ي) instead"); look-alike and invisible characters are named by what they look like ("U+0435 (е) (Cyrillic small letter ie, which looks like the Latin "e")", "U+202F (narrow no-break space, invisible or shown as a blank)"))rule"},
    {kCharacters, "characters", R"rule(a double quote or a backtick (use the language's own quotation marks; in Hebrew a straight quote between two letters is the gershayim of an abbreviation: write U+05F4 "״"), CR LF (the message says how the English breaks its lines), control characters (the C1 controls U+0080-U+009F too, in every code page), invisible characters the code page holds that show as nothing or at random (the soft hyphen U+00AD, which most code pages hold; the no-break and other blanks, the joiners U+200C and U+200D and the direction marks U+200E and U+200F may stay))rule"},
    {kLength, "length", R"rule(fewer than 2 or more than 156 characters; script variable descriptions at most 79; the same limits in bytes of the language's code page, which the 8-bit `LoadString` writes into a buffer sized for the English texts (a double-byte code page takes two bytes for most characters: at most 78 Hangul syllables or kanji in 156 bytes))rule"},
    {kLineBreaks, "line-breaks", R"rule(a line feed, CR or tab in a table whose English texts have none; a tab of the English lost or replaced by a blank (as pofilter's `tabs` check); none at all in help texts and descriptions; in the four texts that break their line with LF CR: no line break at all, or a break written otherwise (a lone LF or CR, CR LF): keep both, in this order, as pofilter's `newlines` check asks; a second LF CR ("\n\r\n\r", an empty line) may be added)rule"},
    {kEnglishWords, "english-words", R"rule(a word the template marks to stay English missing from the translation, as written: command and script variable names, the script values "True", "False" (also "true", "false"), record keywords of a file format in single quotes (as pofilter's `notranslatewords` check))rule"},
    {kFileFilter, "file-filter", R"rule(a changed pattern or field count in a file filter ("description|pattern|"): translate the descriptions only)rule"},
};
// clang-format on

constexpr bool OneRowPerRuleInOrder() {
  // Compares each row's rule with its own index, so two swapped rows, a repeated one or one left
  // out in the middle make the check fail at the first row that is out of step.
  for (size_t i = 0; i < std::size(kRules); ++i)
    if (kRules[i].rule != static_cast<TranslationRule>(i)) return false;
  // The loop sees only rows that exist, so a missing last row would pass it. The count closes that
  // gap: kFileFilter must be the last rule, and with nine rows its value has to be 8. A rule added
  // behind it in the enumeration needs its name put here in its place.
  return std::size(kRules) == static_cast<size_t>(kFileFilter) + 1;
}
// Stops the build when the table and the enumeration part ways; without it RuleId would return the
// id of a neighbouring rule and nothing would show it.
static_assert(OneRowPerRuleInOrder(), "kRules: one row for each rule, in the enumeration's order");

}  // namespace

// The span points at the constant table, which lives as long as the program, so callers may keep
// it. Its order is the order of the enumeration.
std::span<const TranslationRuleRow> TranslationRules() { return kRules; }

// The rule's value is used as the index with no range check, so it must be one of the named rules.
// The third row, index 2, belongs to kEdges and gives "edges". The id is copied into a string that
// the caller owns.
std::string RuleId(TranslationRule rule) {
  return std::string(kRules[static_cast<size_t>(rule)].id);
}

}  // namespace corvmsg_translation
