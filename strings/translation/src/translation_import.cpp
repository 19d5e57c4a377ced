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
  const std::string contentType = po.HeaderField("Content-Type");
  const size_t charset = contentType.find("charset=");
  if (charset == std::string::npos) return;
  std::string name = contentType.substr(charset + 8);
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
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

void Keep(ImportResult& result, size_t line, uint16_t number, Kept why, const std::string& reason) {
  result.notes.push_back(
      {line, number, why,
       "number " + std::to_string(number) + " keeps its English text: " + reason});
  ++result.kept[why];
}

std::string ProblemList(const std::vector<Finding>& problems) {
  std::string list;
  for (const Finding& problem : problems)
    list += (list.empty() ? "" : "; ") + problem.rule + ": " + problem.message;
  return list;
}

// Takes the translation of `entry` for text `number` into `result` when it is
// given and safe; else notes why the text keeps its English, or refuses it.
void ApplyEntry(ImportResult& result, const PoEntry& entry, uint16_t number,
                const EnglishHabits& habits, const Language& language, const std::string& poName) {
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
         "its English text has changed since this translation; update the file with msgmerge");
    return;
  }
  if (msgstr.empty()) {
    Keep(result, entry.line, number, Kept::kUntranslated, "no translation");
    return;
  }
  // The checks judge the text as the library stores it: code page 1258
  // writes a Vietnamese letter with its tone mark as two characters, and the
  // length limit counts both.
  const std::u16string stored = StoredForm(msgstr, language.codePage);
  auto problems = CheckTranslation(number, found->second, stored, habits, language.codePage);
  if (stored.size() != msgstr.size())
    for (Finding& problem : problems)
      if (problem.rule == "length")
        problem.message += " as code page " + std::to_string(language.codePage) +
                           " stores it (a letter with a mark it lacks as one character is a base "
                           "letter and a combining mark)";
  if (entry.HasFlag("fuzzy")) {
    Keep(result, entry.line, number, Kept::kFuzzy,
         "marked fuzzy: review the translation and remove the mark" +
             (problems.empty() ? std::string()
                               : "; as it stands it would be refused: " + ProblemList(problems)));
    return;
  }
  if (!problems.empty()) {
    result.refusals.push_back({entry.line, number, found->second, msgstr, std::move(problems)});
    return;
  }
  found->second = stored;
  ++result.translated;
}

// Notes the translatable texts the file has no entry for, and refuses every
// translatable text left English that the language's code page cannot hold:
// the 8-bit LoadString of that language's users would garble it. `lines`
// gives each number's line in the PO file.
void CheckTextsLeftInEnglish(ImportResult& result, const reader::StringLibrary& english,
                             const std::map<uint16_t, size_t>& lines, const Language& language) {
  std::set<uint16_t> refused;
  for (const Refusal& refusal : result.refusals) refused.insert(refusal.number);
  for (auto& [number, text] : result.texts) {
    if (!Translatable(number, english.View(number)) || refused.count(number)) continue;
    const auto entry = lines.find(number);
    if (entry == lines.end())
      Keep(result, 0, number, Kept::kUntranslated, "the file has no entry for it");
    if (text != english.View(number)) continue;
    const std::string outside = DescribeCharactersOutside(text, language.codePage);
    if (!outside.empty())
      result.refusals.push_back(
          {entry == lines.end() ? 0 : entry->second,
           number,
           text,
           u"",
           {{.message = "no translation is given and the English text has characters code page " +
                        std::to_string(language.codePage) + " cannot hold (" + outside +
                        "): translate it",
             .rule = "code-page"}}});
  }
}

}  // namespace

ImportResult ImportTranslation(const reader::StringLibrary& english, const PoFile& po,
                               const std::string& poName, const Language& language) {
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
           "entry without a string number skipped: neither a msgctxt nor a reference such as "
           "\"#: " +
               NumberReference(4096) +
               "\" (po2csv writes obsolete \"#~\" entries so; msgattrib --no-obsolete "
               "leaves them out)"});
      ++result.kept[Kept::kSkipped];
      continue;
    }
    const uint16_t number = *numbered;
    const auto [previous, fresh] = seen.emplace(number, entry.line);
    if (!fresh)
      throw PoError(poName, entry.line,
                    "number " + std::to_string(number) + " again (first at line " +
                        std::to_string(previous->second) + ")");
    ApplyEntry(result, entry, number, habits, language, poName);
  }
  CheckTextsLeftInEnglish(result, english, seen, language);
  std::stable_sort(result.notes.begin(), result.notes.end(),
                   [](const Note& a, const Note& b) { return a.number < b.number; });
  return result;
}

const char* KeptName(Kept why) {
  switch (why) {
    case Kept::kFuzzy:
      return "fuzzy";
    case Kept::kUntranslated:
      return "untranslated";
    case Kept::kStale:
      return "stale";
    case Kept::kProtected:
      return "protected";
    case Kept::kUnknown:
      return "unknown";
    case Kept::kSkipped:
      return "skipped";
  }
  return "";
}

bool KeptFromName(std::string_view name, Kept& why) {
  for (Kept each : kEveryKept)
    if (name == KeptName(each)) {
      why = each;
      return true;
    }
  return false;
}

std::string DescribeRefusal(const Refusal& refusal, const std::string& poName) {
  std::string text;
  for (const Finding& problem : refusal.problems)
    text += common::Located(poName, refusal.line,
                            "number " + std::to_string(refusal.number) + ": " + problem.rule +
                                ": " + problem.message) +
            "\n";
  text += "    English:     " + Quoted(refusal.english) + "\n";
  text += "    translation: " + Quoted(refusal.translation) + "\n";
  return text;
}

}  // namespace corvmsg_translation
