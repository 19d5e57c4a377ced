/*
 * Turns the English string library into the entries of a gettext template, and reads string
 * numbers back out of such entries. TemplateEntries puts the header first, then walks the whole
 * 16-bit number range, keeps the texts that Translatable accepts and attaches the notes
 * CommentsFor gathers. Each number goes out twice, as context and as reference, and
 * NumberFromContext accepts either form on the way back. The language queries are separate: they
 * look through a library's blocks for one in an unexpected language.
 */
#include "corvmsg_translation/template_export.h"

#include <charconv>
#include <cstdlib>
#include <ctime>
#include <set>

#include "common/hex.h"
#include "common/text_codec.h"
#include "corvmsg_rules/table_layout.h"
#include "corvmsg_translation/code_pages.h"
#include "corvmsg_translation/languages.h"
#include "corvmsg_translation/text_tables.h"
#include "corvmsg_translation/translation_checks.h"
#include "placeholders.h"
#include "translator_context.h"

namespace corvmsg_translation {
namespace {

// The file name the entries' references give, with the number as the line.
constexpr std::string_view kReferenceFile = "corvmsg.dll";

// Takes the first FileVersion found in any of the version block's string tables. No block, no such
// key and a read error all end in "unknown".
std::string VersionOf(const reader::StringLibrary& english) {
  try {
    const auto version = english.Version();
    if (version)
      for (const auto& table : version->stringTables)
        for (const auto& [key, value] : table.second)
          if (key == u"FileVersion") return common::Utf16ToUtf8(value);
  } catch (const reader::ReadError&) {
    // A library without a readable version block still exports its texts.
  }
  return "unknown";
}

// The template's creation date in gettext's form ("2026-03-01 12:00+0000"):
// SOURCE_DATE_EPOCH when it is set, so that a build makes the same template
// from the same sources; else the present time, as xgettext writes it.
std::string CreationDate() {
  std::time_t when = std::time(nullptr);
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
    long long seconds = 0;
    const std::string_view text(epoch);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The variable counts only if the whole of it is a number: "1700000000" replaces the present
    // time, while "" or "1700000000s" leaves it in place.
    if (error == std::errc() && end == text.data() + text.size() && !text.empty())
      when = static_cast<std::time_t>(seconds);
  }
  std::tm utc{};
  // The "+0000" in the format below is fixed text, so the time has to be broken down as UTC, not
  // as local time.
  gmtime_r(&when, &utc);
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%d %H:%M+0000", &utc);
  return date;
}

// Sets no msgid: gettext knows the header by its empty msgid and reads the fields from its msgstr.
PoEntry HeaderEntry(const reader::StringLibrary& english) {
  PoEntry header;
  header.translatorComments = {
      "Texts of Corvane's string library corvmsg.dll.",
      "Each entry is one text; msgctxt is its string number. Texts the application",
      "parses (keyword lists, command and script variable names, file names, element",
      "records) are not in this file: they stay English in every language.",
  };
  // By gettext's convention a fuzzy header is one whose fields still await a translator.
  header.flags = {"fuzzy"};
  header.msgstr = "Project-Id-Version: corvmsg " + VersionOf(english) +
                  "\n"
                  "Report-Msgid-Bugs-To: \n"
                  "POT-Creation-Date: " +
                  CreationDate() +
                  "\n"
                  "PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\n"
                  "Last-Translator: FULL NAME <EMAIL@ADDRESS>\n"
                  "Language-Team: LANGUAGE <LL@li.org>\n"
                  "Language: \n"
                  "MIME-Version: 1.0\n"
                  "Content-Type: text/plain; charset=UTF-8\n"
                  "Content-Transfer-Encoding: 8bit\n";
  return header;
}

// Puts a run of edge characters into words: a blank and a line feed give "a blank, then a line
// feed". Whatever is not a blank, tab or line feed is called a carriage return, so callers may
// pass only these four characters.
std::string EdgeWords(std::u16string_view edge) {
  std::string words;
  for (char16_t c : edge) {
    const char* word = c == u' '    ? "a blank"
                       : c == u'\t' ? "a tab"
                       : c == u'\n' ? "a line feed"
                                    : "a carriage return";
    words += (words.empty() ? "" : ", then ") + std::string(word);
  }
  return words;
}

// The languages whose code page cannot hold every character of a text,
// and the characters one of them lacks.
struct CodePageGap {
  std::string languages;   // PO codes: "cs, el, ja"
  std::string characters;  // "U+00C5 (Å)"
};

// Merges the gaps of all languages into one note, so a character it lists may be missing from the
// code pages of only some of the languages it names.
CodePageGap FindCodePageGap(std::u16string_view text) {
  CodePageGap gap;
  // The set sorts the codes and folds languages that share one into a single mention.
  std::set<std::string_view> codes;
  std::u16string lacking;
  for (const Language& language : Languages()) {
    const auto outside = CharactersOutside(text, language.codePage);
    if (outside.empty()) continue;
    codes.insert(language.poCode);
    for (char16_t c : outside)
      if (lacking.find(c) == lacking.npos) lacking += c;
  }
  for (std::string_view code : codes)
    gap.languages += (gap.languages.empty() ? "" : ", ") + std::string(code);
  for (char16_t c : lacking)
    gap.characters += (gap.characters.empty() ? "" : ", ") + DescribeCharacter(c);
  return gap;
}

// Serves both the comment in words and the max-length flag, so the two cannot disagree. A number
// outside every table gets the general limit.
size_t LongestFor(uint16_t number) {
  const TextTable* table = TableOf(number);
  return table ? table->longest : corvmsg_rules::kLongestText;
}

// Comments stand in the order they are pushed, and the limit comes last for every text.
std::vector<std::string> CommentsFor(const reader::StringLibrary& english, uint16_t number,
                                     std::u16string_view text) {
  std::vector<std::string> comments;
  // First, so a translator of those languages sees it before anything else.
  if (const CodePageGap gap = FindCodePageGap(text); !gap.languages.empty())
    comments.push_back("must be translated for " + gap.languages + ": their code pages lack " +
                       gap.characters + ", so the English text cannot stay");
  const TextTable* table = TableOf(number);
  if (table) comments.push_back(std::string(table->Name()) + " (" + table->range.Span() + ")");
  // DescribedName sets this only when it returns true; the name's number is then the text's own
  // number less the table's fixed distance.
  uint16_t nameNumber = 0;
  if (table && DescribedName(*table, number, nameNumber))
    comments.push_back(std::string(table->describes->pairedKind) + " of the " +
                       std::string(table->describes->kind) + " " + english.Utf8(nameNumber));

  const auto placeholders = PlaceholdersOf(text);
  // The index passed on counts from 0, the number shown to the translator from 1.
  for (size_t i = 0; i < placeholders.size(); ++i) {
    const std::string fill = PlaceholderFill(number, text, i);
    comments.push_back("placeholder " + std::to_string(i + 1) + ": " + placeholders[i].spec +
                       " takes " + DescribePlaceholder(placeholders[i]) +
                       (fill.empty() ? "" : ": " + fill));
  }
  if (!placeholders.empty())
    comments.push_back("keep every placeholder exactly as written and in this order");

  if (text.find(u'&') != text.npos)
    comments.push_back(
        "\"&\" marks the menu mnemonic: keep one before the letter to underline; \"&&\" shows one \"&\"");
  if (IsFileFilter(text))
    comments.push_back(
        "file filter: translate the descriptions only; keep every pattern and every \"|\"");

  for (std::string& note : ContextNotes(english, number, text)) comments.push_back(std::move(note));

  // In "  Name:\n" lead is 2 and last is 6, so the notes say "begins with a blank, then a blank"
  // and "ends with a line feed". A text of nothing but edge characters gives npos for both and
  // gets neither note.
  const size_t lead = text.find_first_not_of(u" \t\r\n");
  const size_t last = text.find_last_not_of(u" \t\r\n");
  if (lead != 0 && lead != text.npos)
    comments.push_back("begins with " + EdgeWords(text.substr(0, lead)) + ": keep it");
  if (last != text.npos && last + 1 < text.size())
    comments.push_back("ends with " + EdgeWords(text.substr(last + 1)) + ": keep it");

  // The limit in words as well as in the max-length flag, which msginit and
  // other tools drop.
  comments.push_back("at most " + std::to_string(LongestFor(number)) + " characters" +
                     (table && table->oneLine ? ", one line, no tab" : ""));
  return comments;
}

// Tells whether anything is left to translate once the placeholders are gone: "%d: %s" leaves ": "
// and has no words, "%d of %d" leaves " of " and has.
bool HasWords(std::u16string_view text) {
  std::u16string rest(text);
  const auto placeholders = PlaceholdersOf(text);
  // Erasing from the last placeholder to the first keeps the offsets of those still to be erased
  // valid.
  for (auto it = placeholders.rbegin(); it != placeholders.rend(); ++it)
    rest.erase(it->offset, it->spec.size());
  for (char16_t c : rest)
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c >= 0xC0) return true;
  return false;
}

}  // namespace

std::string OtherLanguageThanEnglish(const reader::StringLibrary& library) {
  return OtherLanguageThan(library, EnglishLanguage().languageId);
}

// Names the first block that is not in the given language. An empty result means that no block
// differs, which is also the answer for a library without blocks.
std::string OtherLanguageThan(const reader::StringLibrary& library, uint16_t languageId) {
  for (const reader::StringBlock& block : library.StringBlocks()) {
    if (block.language == languageId) continue;
    const std::string id = common::Hex(block.language, 4);
    // A language missing from the known ones is still reported, by its id alone.
    for (const Language& language : Languages())
      if (language.languageId == block.language)
        return std::string(language.englishName) + " (language " + id + ")";
    return "language " + id;
  }
  return {};
}

std::string NumberReference(uint16_t number) {
  return std::string(kReferenceFile) + ":" + std::to_string(number);
}

std::optional<uint16_t> NumberFromReference(std::string_view reference) {
  // Translate Toolkit's csv2po writes the reference of an English text that
  // several entries share into msgctxt, once per such entry and run
  // together: "corvmsg.dll:20609corvmsg.dll:20609". Every copy must agree.
  std::optional<uint16_t> number;
  while (!reference.empty()) {
    // The size test comes before the index and asks for at least one character after the colon, so
    // "corvmsg.dll:" is refused.
    if (!reference.starts_with(kReferenceFile) || reference.size() <= kReferenceFile.size() + 1 ||
        reference[kReferenceFile.size()] != ':')
      return std::nullopt;
    reference.remove_prefix(kReferenceFile.size() + 1);
    // The digits run up to the next copy of the file name, or to the end of the reference when
    // there is none.
    const std::string_view digits = reference.substr(0, reference.find(kReferenceFile));
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars takes no sign or blank for an unsigned value, so "+5" and " 5" fail. 70000 parses
    // but is refused here, before the cast could cut it down to 16 bits.
    if (error != std::errc() || end != digits.data() + digits.size() || value > 0xFFFF ||
        (number && *number != value))
      return std::nullopt;
    number = static_cast<uint16_t>(value);
    reference.remove_prefix(digits.size());
  }
  // Still without a value if the reference was empty, as the loop then never ran.
  return number;
}

// Accepts "corvmsg.dll:20609" as well as the plain "20609" that TemplateEntries writes as context.
std::optional<uint16_t> NumberFromContext(std::string_view context) {
  if (const auto number = NumberFromReference(context)) return number;
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(context.data(), context.data() + context.size(), value);
  if (context.empty() || error != std::errc() || end != context.data() + context.size() ||
      value > 0xFFFF)
    return std::nullopt;
  return static_cast<uint16_t>(value);
}

// Decides which numbers enter the template: the text must exist, lie outside the protected ranges
// and hold words besides its placeholders.
bool Translatable(uint16_t number, std::u16string_view english) {
  return !english.empty() && !corvmsg_rules::FindProtectedRange(number) && HasWords(english);
}

std::vector<PoEntry> TemplateEntries(const reader::StringLibrary& english) {
  std::vector<PoEntry> entries = {HeaderEntry(english)};
  // The counter is wider than the numbers: a 16-bit one would wrap from 0xFFFF to 0 and the loop
  // would never end.
  for (uint32_t n = 0; n <= 0xFFFF; ++n) {
    const uint16_t number = static_cast<uint16_t>(n);
    const std::u16string_view text = english.View(number);
    if (!Translatable(number, text)) continue;
    PoEntry entry;
    entry.extractedComments = CommentsFor(english, number, text);
    // This flag makes gettext's msgfmt compare the placeholders of msgid and msgstr when it checks
    // formats.
    if (!PlaceholdersOf(text).empty()) entry.flags.push_back("c-format");
    // The limit in the form Weblate reads as the entry's maximum length.
    entry.flags.push_back("max-length:" + std::to_string(LongestFor(number)));
    // The context also keeps two numbers with the same English text apart, since gettext
    // identifies an entry by msgctxt and msgid together.
    entry.context = std::to_string(number);
    // The number again as the entry's location: tools that key entries on
    // their reference (Translate Toolkit's CSV and XLIFF converters) keep
    // it where they drop msgctxt, and po-import reads it back.
    entry.references.push_back(NumberReference(number));
    entry.msgid = common::Utf16ToUtf8(text);
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace corvmsg_translation
