#include "corvmsg_translation/translation_import.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <string_view>

#include "common/input_error.h"
#include "corvmsg_rules/table_layout.h"
#include "corvmsg_translation/code_pages.h"
#include "corvmsg_translation/substitutes.h"
#include "corvmsg_translation/template_export.h"
#include "corvmsg_translation/translation_rules.h"

namespace corvmsg_translation {
namespace {

// The number msgctxt gives (see NumberFromContext); nullopt without
// msgctxt. A msgctxt that names no number is malformed.
std::optional<uint16_t> NumberFromMsgctxt(const PoEntry& entry, const std::string& poName) {
  if (!entry.context) return std::nullopt;
  if (const auto number = NumberFromContext(*entry.context)) return number;
  throw PoError(poName, entry.line,
                "msgctxt \"" + *entry.context + "\" is not a string number (0 to 65535)");
}

// The number the entry's references name ("#: corvmsg.dll:N"), which tools
// that drop msgctxt keep; nullopt when they name none.
std::optional<uint16_t> NumberFromReferences(const PoEntry& entry, const std::string& poName) {
  std::optional<uint16_t> found;
  for (const std::string& line : entry.references) {
    size_t start = 0;
    while ((start = line.find_first_not_of(" \t", start)) != std::string::npos) {
      const size_t end = std::min(line.find_first_of(" \t", start), line.size());
      const auto number = NumberFromReference(std::string_view(line).substr(start, end - start));
      if (number && found && *number != *found)
        throw PoError(poName, entry.line,
                      "the references name two numbers, " + std::to_string(*found) + " and " +
                          std::to_string(*number));
      if (number) found = number;
      start = end;
    }
  }
  return found;
}

// Each entry is keyed by its string number: msgctxt, else a reference;
// nullopt when it has neither.
std::optional<uint16_t> NumberOf(const PoEntry& entry, const std::string& poName) {
  const auto fromContext = NumberFromMsgctxt(entry, poName);
  const auto fromReferences = NumberFromReferences(entry, poName);
  if (fromContext && fromReferences && *fromContext != *fromReferences)
    throw PoError(poName, entry.line,
                  "msgctxt names number " + std::to_string(*fromContext) + ", the reference " +
                      NumberReference(*fromReferences));
  if (fromContext) return *fromContext;
  return fromReferences;
}

std::u16string Utf16(const std::string& text, const std::string& poName, size_t line) {
  auto converted = Utf16FromUtf8(text);
  if (!converted) throw PoError(poName, line, "the text is not valid UTF-8");
  return std::move(*converted);
}

void RequireUtf8(const PoFile& po, const std::string& poName) {
  // A MIME parameter: its name and value are read without regard to case.
  const std::string contentType = po.HeaderField("Content-Type");
  std::string upper = contentType;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const size_t charset = upper.find("CHARSET=");
  if (charset == std::string::npos) return;
  const std::string name = upper.substr(charset + 8);
  if (name != "UTF-8" && name != "CHARSET" && name != "ASCII" && name != "US-ASCII")
    throw PoError(poName, po.Header()->line,
                  "charset " + contentType.substr(charset + 8) +
                      ": convert the file first with msgconv --to-code=UTF-8");
}

std::map<uint16_t, std::u16string> EnglishTexts(const reader::StringLibrary& english) {
  std::map<uint16_t, std::u16string> texts;
  for (uint32_t n = 0; n <= 0xFFFF; ++n) {
    const auto text = english.View(static_cast<uint16_t>(n));
    if (!text.empty()) texts.emplace(static_cast<uint16_t>(n), std::u16string(text));
  }
  return texts;
}

void Keep(ImportResult& result, size_t line, uint16_t number, Kept why, const std::string& reason,
          std::u16string translation = {}) {
  result.notes.push_back({line, number, why,
                          "number " + std::to_string(number) + " keeps its English text: " + reason,
                          std::move(translation)});
  ++result.kept[why];
}

// "U+06CC (ی) as U+064A (ي), U+06F1 (۱) as U+0031 (1)"
std::string SubstitutionList(const std::vector<char16_t>& substituted, uint16_t codePage) {
  std::string list;
  for (char16_t c : substituted)
    list += (list.empty() ? "" : ", ") + DescribeCharacter(c) + " as " +
            DescribeCharacter(*SubstituteIn(c, codePage));
  return list;
}

// Whether the code page has a substitute for a character of `text` it lacks.
bool HasSubstitutes(std::u16string_view text, uint16_t codePage) {
  for (char16_t c : CharactersOutside(text, codePage))
    if (SubstituteIn(c, codePage)) return true;
  return false;
}

std::string FindingList(const std::vector<Finding>& findings) {
  std::string list;
  for (const Finding& finding : findings)
    list += (list.empty() ? "" : "; ") + finding.rule + ": " + finding.message;
  return list;
}

// Takes the translation of `entry` for text `number` into `result` when it is
// given and safe; else notes why the text keeps its English, or refuses it.
void ApplyEntry(ImportResult& result, const PoEntry& entry, uint16_t number,
                const EnglishHabits& habits, const Language& language, const std::string& poName,
                const ImportOptions& options) {
  const std::u16string msgid = Utf16(entry.msgid, poName, entry.line);
  const std::u16string msgstr = Utf16(entry.msgstr, poName, entry.line);
  const auto found = result.texts.find(number);
  if (found == result.texts.end()) {
    Keep(result, entry.line, number, Kept::kUnknown,
         "the English table has no text there (an entry from an older template?)");
    return;
  }
  if (const corvmsg_rules::ProtectedRange* p = corvmsg_rules::FindProtectedRange(number)) {
    if (!msgstr.empty() && msgstr != found->second)
      Keep(result, entry.line, number, Kept::kProtected,
           "not for translation: " + std::string(p->range.content) + ", " + std::string(p->why));
    return;
  }
  if (msgid != found->second) {
    Keep(result, entry.line, number, Kept::kStale,
         "its English text has changed since this translation; update the file with msgmerge",
         msgstr);
    return;
  }
  if (msgstr.empty()) {
    Keep(result, entry.line, number, Kept::kUntranslated, "no translation");
    return;
  }
  // The checks judge the text as the library stores it, whatever form it
  // was typed in: with the substitutes when asked for, a letter typed
  // decomposed as the code page's letter, and in code page 1258 a
  // Vietnamese letter with its tone mark as two characters, which the
  // length limit counts both.
  std::vector<char16_t> substituted;
  const std::u16string typed =
      options.substitute ? WithSubstitutes(msgstr, language.codePage, substituted) : msgstr;
  const std::u16string stored = StoredForm(typed, language.codePage);
  auto findings = CheckTranslation(number, found->second, stored, habits, language.codePage);
  for (Finding& finding : findings) {
    if (finding.rule == RuleId(TranslationRule::kLength) && stored.size() > typed.size())
      finding.message += " as code page " + std::to_string(language.codePage) +
                         " stores it (a letter with a mark it lacks as one character is a base "
                         "letter and a combining mark)";
    if (finding.rule == RuleId(TranslationRule::kCodePage) && !options.substitute &&
        HasSubstitutes(stored, language.codePage))
      finding.message += " (po-import --substitute stores the substitutes)";
  }
  if (entry.HasFlag("fuzzy")) {
    Keep(result, entry.line, number, Kept::kFuzzy,
         "marked fuzzy: review the translation and remove the mark" +
             (findings.empty() ? std::string()
                               : "; as it stands it would be refused: " + FindingList(findings)),
         msgstr);
    return;
  }
  if (!findings.empty()) {
    result.refusals.push_back(
        {entry.line, number, found->second, msgstr, std::move(findings), std::nullopt});
    return;
  }
  found->second = stored;
  ++result.translated;
  if (!substituted.empty())
    result.substitutions.push_back(
        {entry.line, number,
         "number " + std::to_string(number) + ": code page " + std::to_string(language.codePage) +
             " lacks " + DescribeCharactersOutside(msgstr, language.codePage) + "; stored " +
             SubstitutionList(substituted, language.codePage),
         msgstr});
}

// Why a text with no usable translation is refused when its English text
// has characters the code page cannot hold, and what to do.
std::string WhyEnglishCannotStay(Kept why, uint16_t codePage, const std::string& outside) {
  const std::string cannot =
      "the English text, which the text would keep, has characters code "
      "page " +
      std::to_string(codePage) + " cannot hold (" + outside + ")";
  switch (why) {
    case Kept::kFuzzy:
      return "the translation is marked fuzzy, and " + cannot +
             ": review the translation and remove the mark";
    case Kept::kStale:
      return "the entry is for an older English text, and " + cannot +
             ": update the file with msgmerge and translate it";
    default:
      return "no translation is given, and " + cannot + ": translate it";
  }
}

// Notes the translatable texts the file has no entry for, and refuses every
// translatable text left English that the language's code page cannot hold
// (the 8-bit LoadString of that language's users would garble it), in
// place of the note that said why it stays English: each number is counted
// once. `lines` gives each number's line in the PO file.
void CheckTextsLeftInEnglish(ImportResult& result, const reader::StringLibrary& english,
                             const std::map<uint16_t, size_t>& lines, const Language& language) {
  std::set<uint16_t> refused;
  for (const Refusal& refusal : result.refusals) refused.insert(refusal.number);
  std::map<uint16_t, size_t> noteOf;  // number -> index of its note
  for (size_t i = 0; i < result.notes.size(); ++i) noteOf.emplace(result.notes[i].number, i);
  std::set<size_t> dropped;  // notes that became refusals
  for (auto& [number, text] : result.texts) {
    if (!Translatable(number, english.View(number)) || refused.count(number)) continue;
    const auto entry = lines.find(number);
    if (entry == lines.end()) {
      Keep(result, 0, number, Kept::kUntranslated, "the file has no entry for it");
      noteOf.emplace(number, result.notes.size() - 1);
    }
    if (text != english.View(number)) continue;
    const std::string outside = DescribeCharactersOutside(text, language.codePage);
    const auto note = noteOf.find(number);
    if (outside.empty() || note == noteOf.end()) continue;
    const Note& kept = result.notes[note->second];
    result.refusals.push_back(
        {kept.line,
         number,
         text,
         kept.translation,
         {{.message = WhyEnglishCannotStay(kept.why, language.codePage, outside),
           .rule = RuleId(TranslationRule::kCodePage)}},
         kept.why});
    if (--result.kept[kept.why] == 0) result.kept.erase(kept.why);
    dropped.insert(note->second);
  }
  std::vector<Note> notes;
  for (size_t i = 0; i < result.notes.size(); ++i)
    if (!dropped.count(i)) notes.push_back(std::move(result.notes[i]));
  result.notes = std::move(notes);
}

// The note of an entry without any string number: what it is, so that the
// translator knows whether a translation is lost.
std::string SkippedEntryNote(const PoEntry& entry, const std::u16string& msgid,
                             const reader::StringLibrary& english) {
  const std::string missing =
      "entry without a string number skipped: neither a msgctxt nor a "
      "reference such as \"#: " +
      NumberReference(4096) + "\"";
  for (uint32_t n = 0; n <= 0xFFFF && !entry.msgstr.empty(); ++n)
    if (const auto number = static_cast<uint16_t>(n);
        english.View(number) == msgid && Translatable(number, msgid))
      return missing + "; its msgid is the English text of number " + std::to_string(number) +
             ", whose translation is not taken: give the entry msgctxt \"" +
             std::to_string(number) + "\"";
  return missing +
         "; its msgid is no English text of the library: an obsolete (\"#~\") entry "
         "loses its mark and its number when it goes through CSV or XLIFF and back "
         "(msgattrib --no-obsolete before the export leaves such entries out)";
}
}  // namespace

ImportResult ImportTranslation(const reader::StringLibrary& english, const PoFile& po,
                               const std::string& poName, const Language& language,
                               const ImportOptions& options) {
  RequireUtf8(po, poName);
  ImportResult result;
  result.texts = EnglishTexts(english);
  const EnglishHabits habits(english);
  std::map<uint16_t, size_t> seen;  // number -> line of its entry
  for (const PoEntry& entry : po.entries) {
    if (entry.IsHeader()) continue;
    const std::optional<uint16_t> numbered = NumberOf(entry, poName);
    if (!numbered) {
      result.notes.push_back(
          {entry.line, 0, Kept::kSkipped,
           SkippedEntryNote(entry, Utf16(entry.msgid, poName, entry.line), english),
           Utf16(entry.msgstr, poName, entry.line)});
      ++result.kept[Kept::kSkipped];
      continue;
    }
    const uint16_t number = *numbered;
    const auto [previous, fresh] = seen.emplace(number, entry.line);
    if (!fresh)
      throw PoError(poName, entry.line,
                    "number " + std::to_string(number) + " again (first at line " +
                        std::to_string(previous->second) + ")");
    ApplyEntry(result, entry, number, habits, language, poName, options);
  }
  CheckTextsLeftInEnglish(result, english, seen, language);
  std::stable_sort(result.notes.begin(), result.notes.end(),
                   [](const Note& a, const Note& b) { return a.number < b.number; });
  return result;
}

std::string DescribeRefusal(const Refusal& refusal, const std::string& poName) {
  std::string text;
  for (const Finding& finding : refusal.findings)
    text += common::Located(poName, refusal.line,
                            "number " + std::to_string(refusal.number) + ": " + finding.rule +
                                ": " + finding.message) +
            "\n";
  text += "    English:     " + Quoted(refusal.english) + "\n";
  text += "    translation: " + Quoted(refusal.translation) + "\n";
  return text;
}

}  // namespace corvmsg_translation
