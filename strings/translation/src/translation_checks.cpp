#include "corvmsg_translation/translation_checks.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <functional>

#include "common/text_codec.h"
#include "common/text_escape.h"
#include "corvmsg_rules/mnemonic.h"
#include "corvmsg_translation/code_pages.h"
#include "corvmsg_translation/look_alikes.h"
#include "corvmsg_translation/substitutes.h"
#include "corvmsg_translation/translation_rules.h"
#include "placeholders.h"
#include "translator_context.h"
#include "unicode_names.h"

namespace corvmsg_translation {
namespace {

constexpr std::u16string_view kEdgeCharacters = u" \t\r\n";

std::string SpecList(const std::vector<corvmsg_rules::Conversion>& conversions) {
  if (conversions.empty()) return "none";
  std::string list;
  for (const corvmsg_rules::Conversion& c : conversions) list += (list.empty() ? "" : " ") + c.spec;
  return list;
}

// A positional placeholder ("%1$d", "%2$s"), which the application's
// printf does not take: C reads it as a "%" that starts no placeholder.
bool IsPositional(const corvmsg_rules::Conversion& c) {
  size_t digits = 1;
  while (digits < c.spec.size() && c.spec[digits] >= '0' && c.spec[digits] <= '9') ++digits;
  return digits > 1 && digits + 1 == c.spec.size() && c.spec[digits] == '$';
}

// The translator's own characters around a "%" at `offset`: from the start
// of the word it is written in to the end of the word after it ("100% des"),
// so a refusal quotes what the translator wrote rather than how printf reads it.
std::string AsWritten(std::u16string_view text, size_t offset, size_t length) {
  size_t start = offset, end = std::min(offset + length, text.size());
  while (start > 0 && text[start - 1] != u' ') --start;
  while (end < text.size() && text[end] != u' ') ++end;
  return Quoted(text.substr(start, end - start));
}

// A conversion in the translation that is the translator's percent sign
// rather than a placeholder: a blank flag ("% d" in "100% des") or a letter
// right after the conversion ("%des").
bool LooksLikeAPercentSign(std::u16string_view text, const corvmsg_rules::Conversion& c) {
  const size_t end = c.offset + c.spec.size();
  const bool letterAfter = end < text.size() && ((text[end] >= u'a' && text[end] <= u'z') ||
                                                 (text[end] >= u'A' && text[end] <= u'Z'));
  return c.spec.find(' ') != std::string::npos || letterAfter;
}

// The translation's conversions, each as written where it is a percent sign.
std::string WrittenList(std::u16string_view text,
                        const std::vector<corvmsg_rules::Conversion>& got) {
  if (got.empty()) return "none";
  std::string list;
  for (const corvmsg_rules::Conversion& c : got)
    list += (list.empty() ? "" : " ") +
            (LooksLikeAPercentSign(text, c) ? AsWritten(text, c.offset, c.spec.size()) : c.spec);
  return list;
}

void ComparePlaceholders(std::u16string_view english, std::u16string_view translation,
                         std::vector<Finding>& findings) {
  const corvmsg_rules::FormatScan want = corvmsg_rules::ScanFormat(english);
  const corvmsg_rules::FormatScan got = corvmsg_rules::ScanFormat(translation);
  // Reordering is not supported: one plain statement for the text, however
  // many positional placeholders it has, and nothing else about its order.
  for (const corvmsg_rules::Conversion& c : got.malformed)
    if (IsPositional(c)) {
      // "%2$" broke the scan; the conversion after the "$" completes it ("%2$d").
      const auto rest = corvmsg_rules::ScanFormat(
          u"%" + std::u16string(translation.substr(c.offset + c.spec.size())));
      const bool completed = !rest.conversions.empty() && rest.conversions[0].offset == 0;
      const std::string written = c.spec + (completed ? rest.conversions[0].spec.substr(1) : "");
      findings.push_back({.message = "positional placeholders such as \"" + written +
                                     "\" are not supported: the application passes " +
                                     SpecList(want.conversions) +
                                     " in this order, and the translation must keep that order",
                          .rule = RuleId(TranslationRule::kPlaceholders)});
      return;
    }
  for (const corvmsg_rules::Conversion& c : got.malformed)
    findings.push_back({.message = AsWritten(translation, c.offset, c.spec.size()) +
                                   " holds a \"%\" that starts no placeholder",
                        .rule = RuleId(TranslationRule::kPlaceholders)});
  if (got.doublePercents > 0)
    findings.push_back(
        {.message = "\"%%\" is not used in this table: write the percent sign as a word, or "
                    "leave it out",
         .rule = RuleId(TranslationRule::kPlaceholders)});
  bool same = want.conversions.size() == got.conversions.size();
  for (size_t i = 0; same && i < want.conversions.size(); ++i)
    same = want.conversions[i].spec == got.conversions[i].spec;
  if (!same) {
    std::string detail = "the application passes " + SpecList(want.conversions) +
                         " in this order; the translation has " +
                         WrittenList(translation, got.conversions);
    for (size_t i = 0; i < std::min(want.conversions.size(), got.conversions.size()); ++i) {
      if (want.conversions[i].spec != got.conversions[i].spec) {
        const corvmsg_rules::Conversion& c = got.conversions[i];
        detail +=
            " (placeholder " + std::to_string(i + 1) + " is " +
            (LooksLikeAPercentSign(translation, c) ? AsWritten(translation, c.offset, c.spec.size())
                                                   : c.spec) +
            " where " + want.conversions[i].spec + " takes " +
            DescribePlaceholder(want.conversions[i]) + ")";
        break;
      }
    }
    for (const corvmsg_rules::Conversion& c : got.conversions)
      if (LooksLikeAPercentSign(translation, c)) {
        detail += "; the \"%\" in " + AsWritten(translation, c.offset, c.spec.size()) +
                  " starts a placeholder: write the percent sign as a word, or leave it out";
        break;
      }
    // An East Asian keyboard types the full-width "％", which printf does not read.
    if (const size_t wide = translation.find(u'\uFF05'); wide != translation.npos)
      detail += "; " + AsWritten(translation, wide, 1) +
                " holds U+FF05 (FULLWIDTH PERCENT SIGN), which starts no placeholder: write "
                "the placeholder with the ASCII \"%\"";
    findings.push_back({.message = detail, .rule = RuleId(TranslationRule::kPlaceholders)});
  }
}

struct Marks {
  size_t mnemonics = 0;   // single "&" marks
  bool dangling = false;  // a single "&" before what it cannot underline, or at the end
  char16_t before = 0;    // what the first dangling mark stands before; 0 at the end
};

// "&&" is one literal ampersand and no mark.
Marks CountMarks(std::u16string_view text) {
  Marks marks;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'&') continue;
    if (i + 1 < text.size() && text[i + 1] == u'&') {
      ++i;
      continue;
    }
    ++marks.mnemonics;
    if (marks.dangling) continue;
    if (i + 1 == text.size()) {
      marks.dangling = true;
    } else if (!corvmsg_rules::CanUnderline(text[i + 1],
                                            corvmsg_rules::MnemonicLetters::kAnyScript)) {
      marks.dangling = true;
      marks.before = text[i + 1];
    }
  }
  return marks;
}

// A character for a refusal (what a dangling mark stands before, what a
// text begins with): beyond ASCII by its name, since a combining mark or an
// invisible one does not show apart from its neighbours.
std::string DescribeNamed(char16_t c) {
  if (c == 0) return "the end of the text";
  if (c < 0x80) return c == u' ' ? std::string("a blank") : DescribeCharacter(c);
  const std::string lookAlike = LookAlikeNote(c);
  const std::string name = lookAlike.empty() ? UnicodeName(c) : lookAlike;
  return DescribeCharacter(c) + (name.empty() ? "" : " (" + name + ")");
}

// The count of mnemonic marks is the application's: a label keeps its one
// underlined letter. Literal ampersands ("&&") are words, which a
// translation may add or drop.
void CompareMarks(std::u16string_view english, std::u16string_view translation,
                  std::vector<Finding>& findings) {
  const Marks want = CountMarks(english), got = CountMarks(translation);
  if (want.mnemonics != got.mnemonics)
    findings.push_back(
        {.message = "the English has " + std::to_string(want.mnemonics) +
                    " mnemonic mark(s) \"&\"; the translation has " +
                    std::to_string(got.mnemonics) +
                    (got.mnemonics > want.mnemonics ? ": write \"&&\" for a literal ampersand"
                                                    : ": keep one before the letter to underline"),
         .rule = RuleId(TranslationRule::kMenuMarks)});
  else if (got.dangling)
    findings.push_back({.message = "a mnemonic mark \"&\" must stand before the letter or digit it "
                                   "underlines, not before " +
                                   DescribeNamed(got.before) + " (\"&&\" for a literal ampersand)",
                        .rule = RuleId(TranslationRule::kMenuMarks)});
}

std::u16string_view LeadingEdge(std::u16string_view text) {
  const size_t end = text.find_first_not_of(kEdgeCharacters);
  return text.substr(0, end == text.npos ? text.size() : end);
}

std::u16string_view TrailingEdge(std::u16string_view text) {
  const size_t last = text.find_last_not_of(kEdgeCharacters);
  return last == text.npos ? text : text.substr(last + 1);
}

// What a text begins or ends with: its blanks, tabs, CR and LF there, else
// the character that stands there, by its name beyond ASCII, since a
// no-break space or U+3000 looks like the blank it replaces.
std::string DescribeEdge(std::u16string_view text, std::u16string_view edge, bool front) {
  if (!edge.empty() || text.empty()) return edge.empty() ? "nothing" : Quoted(edge);
  const char16_t c = front ? text.front() : text.back();
  return c < 0x80 ? Quoted(std::u16string_view(&c, 1)) : DescribeNamed(c);
}

void CompareEdges(std::u16string_view english, std::u16string_view translation,
                  std::vector<Finding>& findings) {
  if (LeadingEdge(english) != LeadingEdge(translation))
    findings.push_back({.message = "the English begins with " +
                                   DescribeEdge(english, LeadingEdge(english), true) +
                                   " (blank, tab, CR, LF), the translation with " +
                                   DescribeEdge(translation, LeadingEdge(translation), true),
                        .rule = RuleId(TranslationRule::kEdges)});
  if (TrailingEdge(english) != TrailingEdge(translation))
    findings.push_back({.message = "the English ends with " +
                                   DescribeEdge(english, TrailingEdge(english), false) +
                                   " (blank, tab, CR, LF), the translation with " +
                                   DescribeEdge(translation, TrailingEdge(translation), false),
                        .rule = RuleId(TranslationRule::kEdges)});
}

bool IsHebrewLetter(char16_t c) { return c >= u'\u05D0' && c <= u'\u05EA'; }

// The straight double quotes between two Hebrew letters of a translation
// into code page 1255: the gershayim of an abbreviation ("צה"ל") typed on a
// keyboard without it.
size_t HebrewWordQuotes(std::u16string_view translation, uint16_t codePage) {
  if (codePage != 1255) return 0;
  size_t count = 0;
  for (size_t i = 1; i + 1 < translation.size(); ++i)
    count += translation[i] == u'"' && IsHebrewLetter(translation[i - 1]) &&
             IsHebrewLetter(translation[i + 1]);
  return count;
}

void CheckCharacters(std::u16string_view translation, uint16_t codePage,
                     std::vector<Finding>& findings) {
  std::string controls;
  for (char16_t c : translation)
    if ((c < 0x20 && c != u'\n' && c != u'\r' && c != u'\t') || c == 0x7F ||
        (c >= 0x80 && c < 0xA0))
      controls += (controls.empty() ? "" : ", ") + DescribeCharacter(c);
  if (!controls.empty())
    findings.push_back({.message = "control characters other than LF, CR and tab: " + controls,
                        .rule = RuleId(TranslationRule::kCharacters)});
  std::string invisible;
  for (const InvisibleCharacter& c : InvisibleCharacters())
    if (!c.mayStand && translation.find(c.c) != translation.npos &&
        CharactersOutside(std::u16string_view(&c.c, 1), codePage).empty())
      invisible += (invisible.empty() ? "" : ", ") + DescribeNamed(c.c);
  if (!invisible.empty())
    findings.push_back({.message = "invisible characters, which show as nothing or at random: " +
                                   invisible + ": leave them out",
                        .rule = RuleId(TranslationRule::kCharacters)});
  const size_t gershayim = HebrewWordQuotes(translation, codePage);
  if (gershayim > 0)
    findings.push_back(
        {.message = "a straight double quote inside a Hebrew word (an abbreviation): write the "
                    "gershayim U+05F4 (\u05F4) instead",
         .rule = RuleId(TranslationRule::kCharacters)});
  const size_t quotes = static_cast<size_t>(std::count_if(
      translation.begin(), translation.end(), [](char16_t c) { return c == u'"' || c == u'`'; }));
  if (quotes > gershayim)
    findings.push_back(
        {.message =
             "no text of the table holds a double quote or a backtick: use the "
             "language's own quotation marks (\u201E\u201C, \u00AB\u00BB, \u2018\u2019) instead",
         .rule = RuleId(TranslationRule::kCharacters)});
  const std::string outside = DescribeCharactersOutside(translation, codePage);
  if (!outside.empty())
    findings.push_back(
        {.message = "code page " + std::to_string(codePage) + " cannot hold " + outside,
         .rule = RuleId(TranslationRule::kCodePage)});
}

// The length limit holds for the characters and for the bytes the 8-bit
// LoadString writes in the language's code page: the application sizes its
// buffers for the English texts, which are as many bytes as characters, and
// a text cut short in a double-byte code page may end with half a character.
void CheckTableRules(uint16_t number, std::u16string_view translation, const TableHabits& habits,
                     uint16_t codePage, std::vector<Finding>& findings) {
  const TextTable* table = TableOf(number);
  const size_t longest = table ? table->longest : corvmsg_rules::kLongestText;
  const std::string tableName(table ? table->Name() : "table");
  const size_t bytes = AnsiLength(translation, codePage);
  if (translation.size() < corvmsg_rules::kShortestText || translation.size() > longest)
    findings.push_back({.message = "has " + std::to_string(translation.size()) +
                                   " characters; the " + tableName + " admit " +
                                   std::to_string(corvmsg_rules::kShortestText) + " to " +
                                   std::to_string(longest),
                        .rule = RuleId(TranslationRule::kLength)});
  else if (bytes > longest)
    findings.push_back({.message = "has " + std::to_string(translation.size()) +
                                   " characters, which take " + std::to_string(bytes) +
                                   " bytes in code page " + std::to_string(codePage) +
                                   " (two for most characters of a double-byte code page); the " +
                                   tableName + " admit at most " + std::to_string(longest) +
                                   " bytes, the buffer an 8-bit caller gives for its longest text",
                        .rule = RuleId(TranslationRule::kLength)});
  const bool oneLine = table && table->oneLine;
  const struct {
    char16_t c;
    bool english;
    const char* name;
  } breaks[] = {{u'\n', habits.lineFeed, "line feed"},
                {u'\r', habits.carriageReturn, "carriage return"},
                {u'\t', habits.tab, "tab"}};
  for (const auto& b : breaks)
    if (translation.find(b.c) != translation.npos && (oneLine || !b.english))
      findings.push_back({.message = std::string("a ") + b.name + ": no English text of the " +
                                     std::string(table ? table->Name() : "table") +
                                     (oneLine ? " may have one (one line each)" : " has one"),
                          .rule = RuleId(TranslationRule::kLineBreaks)});
}

// A line break as a text writes it: "\n\r" is one LF CR break and "\r\n"
// one CR LF break, so "\n\r\n\r" is two LF CR breaks.
enum class LineBreak { kLf, kCr, kLfCr, kCrLf };

std::vector<LineBreak> LineBreaks(std::u16string_view text) {
  std::vector<LineBreak> breaks;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'\n' && text[i] != u'\r') continue;
    const bool pair = i + 1 < text.size() && (text[i + 1] == u'\n' || text[i + 1] == u'\r') &&
                      text[i + 1] != text[i];
    if (pair)
      breaks.push_back(text[i] == u'\n' ? LineBreak::kLfCr : LineBreak::kCrLf);
    else
      breaks.push_back(text[i] == u'\n' ? LineBreak::kLf : LineBreak::kCr);
    i += pair;
  }
  return breaks;
}

const char* LineBreakName(LineBreak b) {
  switch (b) {
    case LineBreak::kLf:
      return "a lone LF";
    case LineBreak::kCr:
      return "a lone CR";
    case LineBreak::kLfCr:
      return "LF CR";
    case LineBreak::kCrLf:
      return "CR LF";
  }
  return "";
}

// A text whose English breaks its line with LF CR keeps a line break, and
// writes each of its breaks LF CR (one more, "\n\r\n\r", is an empty line);
// elsewhere the table breaks lines with LF alone, never CR LF.
void CompareLineBreakForm(std::u16string_view english, std::u16string_view translation,
                          std::vector<Finding>& findings) {
  const std::vector<LineBreak> want = LineBreaks(english), got = LineBreaks(translation);
  const auto has = [](const std::vector<LineBreak>& breaks, LineBreak b) {
    return std::find(breaks.begin(), breaks.end(), b) != breaks.end();
  };
  if (has(want, LineBreak::kLfCr)) {
    const std::string englishForm =
        "the English breaks its line with LF CR (a line feed, then a carriage return)";
    const auto other =
        std::find_if(got.begin(), got.end(), [](LineBreak b) { return b != LineBreak::kLfCr; });
    if (got.empty())
      findings.push_back({.message = englishForm + "; the translation has no line break: keep it, "
                                                   "written LF CR",
                          .rule = RuleId(TranslationRule::kLineBreaks)});
    else if (other != got.end())
      findings.push_back({.message = englishForm + "; the translation has " +
                                     LineBreakName(*other) + ": keep both, in this order",
                          .rule = RuleId(TranslationRule::kLineBreaks)});
    return;
  }
  if (has(got, LineBreak::kCrLf))
    findings.push_back(
        {.message = std::string("the translation breaks a line with CR LF; the "
                                "English ") +
                    (want.empty() ? "has no line break" : "breaks its lines with LF alone") +
                    ", as every text of the table does",
         .rule = RuleId(TranslationRule::kCharacters)});
}

// A tab lines up a column; a blank in its place does not. (A table whose
// English has no tab admits none: the table rules say so.)
void CompareTabs(std::u16string_view english, std::u16string_view translation,
                 std::vector<Finding>& findings) {
  const auto tabs = [](std::u16string_view text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), u'\t'));
  };
  if (tabs(english) > 0 && tabs(english) != tabs(translation))
    findings.push_back({.message = "the English has " + std::to_string(tabs(english)) +
                                   " tab(s), the translation " + std::to_string(tabs(translation)) +
                                   ": keep each tab, which lines up a column as a blank does not",
                        .rule = RuleId(TranslationRule::kLineBreaks)});
}

// The code pages of languages written in Latin letters, whose translators
// can continue a word that begins with an English letter.
constexpr uint16_t kLatinScriptCodePages[] = {1250, 1252, 1254, 1257, 1258};

// The geometry reports whose first placeholder ends with the first letter
// of their first word (the "D" of "Distance"), which the text continues.
// What follows the placeholder is shown right after that letter, so a
// translation takes one of two forms: in every language ": " and its whole
// word ("%s: Abstand", shown "D: Abstand"); or the rest of a word that
// begins with that letter, in lower case ("%sistanz", shown "Distanz"), in
// a language written in Latin letters, and elsewhere only in Latin letters
// (the English word kept). The letter itself again ("%sdálenost", shown
// "Ddálenost") is a whole word written after the letter the placeholder
// already gives.
void CompareWordFragment(uint16_t number, std::u16string_view translation, uint16_t codePage,
                         std::vector<Finding>& findings) {
  const std::string_view word = WordFragmentOf(number);
  const corvmsg_rules::FormatScan got = corvmsg_rules::ScanFormat(translation);
  if (word.empty() || got.conversions.empty()) return;  // the placeholder rule says so
  const bool latin = std::find(std::begin(kLatinScriptCodePages), std::end(kLatinScriptCodePages),
                               codePage) != std::end(kLatinScriptCodePages);
  const char16_t letter = static_cast<char16_t>(word.front());
  const std::u16string_view rest =
      translation.substr(got.conversions[0].offset + got.conversions[0].spec.size());
  const bool wholeWord = rest.starts_with(u": ") && rest.size() > 2 && rest[2] != u' ';
  const bool continued = !rest.empty() && u_islower(rest.front()) &&
                         (latin || (rest.front() >= u'a' && rest.front() <= u'z')) &&
                         rest.front() != static_cast<char16_t>(letter | 0x20);
  if (wholeWord || continued) return;
  // The letter and what follows it up to the end of the next word.
  const size_t nextWord = std::min(rest.find_first_not_of(u" :"), rest.size());
  const std::string shown =
      Quoted(std::u16string(1, letter) + std::u16string(rest.substr(0, rest.find(u' ', nextWord))));
  const std::string forms =
      std::string(latin ? "continue a word that begins with \"" + std::string(1, word.front()) +
                              "\" in lower case (\"%s" + std::string(word.substr(1)) +
                              "\"), or follow"
                        : "follow") +
      " placeholder 1 with \": \" and your whole word (\"%s: <word>\")";
  findings.push_back(
      {.message = "placeholder 1 ends with the \"" + std::string(1, word.front()) + "\" of \"" +
                  std::string(word) +
                  "\" and the application shows what follows right after that letter (here " +
                  shown + "): " + forms,
       .rule = RuleId(TranslationRule::kPlaceholders)});
}

// The words the template marks to stay English must be in the translation
// as they are, each as a word of its own.
void CompareEnglishWords(uint16_t number, std::u16string_view english,
                         std::u16string_view translation, const EnglishHabits& habits,
                         std::vector<Finding>& findings) {
  for (const EnglishWord& word : WordsThatStayEnglish(habits.Library(), number, english))
    if (!HasWord(translation, word.word))
      findings.push_back({.message = Quoted(word.word) + " is missing: it is " + word.what +
                                     " and stays English, as written",
                          .rule = RuleId(TranslationRule::kEnglishWords)});
}

std::vector<std::u16string_view> Fields(std::u16string_view text) {
  std::vector<std::u16string_view> out;
  size_t start = 0, bar;
  while ((bar = text.find(u'|', start)) != text.npos) {
    out.push_back(text.substr(start, bar - start));
    start = bar + 1;
  }
  out.push_back(text.substr(start));
  return out;
}

void CompareFilter(std::u16string_view english, std::u16string_view translation,
                   std::vector<Finding>& findings) {
  if (!IsFileFilter(english)) return;
  const auto want = Fields(english), got = Fields(translation);
  if (want.size() != got.size() || !got.back().empty()) {
    findings.push_back({.message = "the English has " + std::to_string(want.size() - 1) +
                                   " fields, each ended by \"|\"; the translation has " +
                                   std::to_string(got.size() - 1) +
                                   (got.back().empty() ? "" : " and text after the last \"|\""),
                        .rule = RuleId(TranslationRule::kFileFilter)});
    return;
  }
  for (size_t i = 1; i < want.size(); i += 2)
    if (want[i] != got[i])
      findings.push_back({.message = "pattern " + Quoted(want[i]) + " became " + Quoted(got[i]) +
                                     ": translate the descriptions only",
                          .rule = RuleId(TranslationRule::kFileFilter)});
}

}  // namespace

EnglishHabits::EnglishHabits(const reader::StringLibrary& english) : english_(&english) {
  for (uint32_t n = 0; n <= 0xFFFF; ++n) {
    const auto text = english.View(static_cast<uint16_t>(n));
    if (text.empty()) continue;
    TableHabits& h = habits_[TableOf(static_cast<uint16_t>(n))];
    h.lineFeed = h.lineFeed || text.find(u'\n') != text.npos;
    h.carriageReturn = h.carriageReturn || text.find(u'\r') != text.npos;
    h.tab = h.tab || text.find(u'\t') != text.npos;
  }
}

TableHabits EnglishHabits::Of(uint16_t number) const {
  const auto found = habits_.find(TableOf(number));
  return found == habits_.end() ? TableHabits{} : found->second;
}

bool IsFileFilter(std::u16string_view english) {
  return english.size() > 1 && english.back() == u'|';
}

std::vector<Finding> CheckTranslation(uint16_t number, std::u16string_view english,
                                      std::u16string_view translation, const EnglishHabits& habits,
                                      uint16_t codePage) {
  std::vector<Finding> findings;
  ComparePlaceholders(english, translation, findings);
  CompareMarks(english, translation, findings);
  CompareEdges(english, translation, findings);
  CheckCharacters(translation, codePage, findings);
  CheckTableRules(number, translation, habits.Of(number), codePage, findings);
  CompareLineBreakForm(english, translation, findings);
  CompareTabs(english, translation, findings);
  CompareWordFragment(number, translation, codePage, findings);
  CompareEnglishWords(number, english, translation, habits, findings);
  CompareFilter(english, translation, findings);
  return findings;
}

std::string Quoted(std::u16string_view text) {
  return "\"" + common::Escaped(common::Utf16ToUtf8(text), common::kQuotedText) + "\"";
}

}  // namespace corvmsg_translation
