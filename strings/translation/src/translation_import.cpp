#include "corvmsg_translation/translation_import.h"

#include <algorithm>
#include <cctype>
#include <charconv>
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

// The number msgctxt gives: the number itself, or the reference form
// "corvmsg.dll:N" that Translate Toolkit writes back when two entries share
// an English text; nullopt without msgctxt.
std::optional<uint16_t> numberFromContext(const PoEntry& entry, const std::string& poName) {
  if (!entry.context) return std::nullopt;
  const std::string& context = *entry.context;
  if (const auto number = numberFromReference(context)) return number;
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(context.data(), context.data() + context.size(), value);
  if (context.empty() || error != std::errc() || end != context.data() + context.size() ||
      value > 0xFFFF)
    throw PoError(poName, entry.line,
                  "msgctxt \"" + context + "\" is not a string number (0 to 65535)");
  return static_cast<uint16_t>(value);
}

// The number the entry's references name ("#: corvmsg.dll:N"), which tools
// that drop msgctxt keep; nullopt when they name none.
std::optional<uint16_t> numberFromReferences(const PoEntry& entry, const std::string& poName) {
  std::optional<uint16_t> found;
  for (const std::string& line : entry.references) {
    size_t start = 0;
    while ((start = line.find_first_not_of(" \t", start)) != std::string::npos) {
      const size_t end = std::min(line.find_first_of(" \t", start), line.size());
      const auto number = numberFromReference(std::string_view(line).substr(start, end - start));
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

// Each entry is keyed by its string number: msgctxt, else a reference.
uint16_t numberOf(const PoEntry& entry, const std::string& poName) {
  const auto fromContext = numberFromContext(entry, poName);
  const auto fromReferences = numberFromReferences(entry, poName);
  if (fromContext && fromReferences && *fromContext != *fromReferences)
    throw PoError(poName, entry.line,
                  "msgctxt names number " + std::to_string(*fromContext) + ", the reference " +
                      numberReference(*fromReferences));
  if (fromContext) return *fromContext;
  if (fromReferences) return *fromReferences;
  throw PoError(poName, entry.line,
                "entry without a string number: neither a msgctxt nor a reference such as \"#: " +
                    numberReference(4096) + "\"");
}

std::u16string utf16(const std::string& text, const std::string& poName, size_t line) {
  auto converted = utf16FromUtf8(text);
  if (!converted) throw PoError(poName, line, "the text is not valid UTF-8");
  return std::move(*converted);
}

void requireUtf8(const PoFile& po, const std::string& poName) {
  const std::string contentType = po.headerField("Content-Type");
  const size_t charset = contentType.find("charset=");
  if (charset == std::string::npos) return;
  std::string name = contentType.substr(charset + 8);
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (name != "UTF-8" && name != "CHARSET" && name != "ASCII" && name != "US-ASCII")
    throw PoError(poName, po.header()->line,
                  "charset " + contentType.substr(charset + 8) +
                      ": convert the file first with msgconv --to-code=UTF-8");
}

std::map<uint16_t, std::u16string> englishTexts(const reader::StringLibrary& english) {
  std::map<uint16_t, std::u16string> texts;
  for (uint32_t n = 0; n <= 0xFFFF; ++n) {
    const auto text = english.view(static_cast<uint16_t>(n));
    if (!text.empty()) texts.emplace(static_cast<uint16_t>(n), std::u16string(text));
  }
  return texts;
}

void keep(ImportResult& result, size_t line, uint16_t number, Kept why, const std::string& reason) {
  result.notes.push_back(
      {line, number, why,
       "number " + std::to_string(number) + " keeps its English text: " + reason});
  ++result.kept[why];
}

std::string problemList(const std::vector<Problem>& problems) {
  std::string list;
  for (const Problem& problem : problems)
    list += (list.empty() ? "" : "; ") + problem.rule + ": " + problem.detail;
  return list;
}

// Takes the translation of `entry` for text `number` into `result` when it is
// given and safe; else notes why the text keeps its English, or refuses it.
void applyEntry(ImportResult& result, const PoEntry& entry, uint16_t number,
                const EnglishHabits& habits, const Language& language, const std::string& poName) {
  const std::u16string msgid = utf16(entry.msgid, poName, entry.line);
  const std::u16string msgstr = utf16(entry.msgstr, poName, entry.line);
  const auto found = result.texts.find(number);
  if (found == result.texts.end()) {
    keep(result, entry.line, number, Kept::kUnknown,
         "the English table has no text there (an entry from an older template?)");
    return;
  }
  if (const corvmsg_rules::ProtectedRange* p = corvmsg_rules::protectedRange(number)) {
    if (!msgstr.empty() && msgstr != found->second)
      keep(result, entry.line, number, Kept::kProtected,
           "not for translation: " + std::string(p->range.content) + ", " + std::string(p->why));
    return;
  }
  if (msgid != found->second) {
    keep(result, entry.line, number, Kept::kStale,
         "its English text has changed since this translation; update the file with msgmerge");
    return;
  }
  if (msgstr.empty()) {
    keep(result, entry.line, number, Kept::kUntranslated, "no translation");
    return;
  }
  auto problems = checkTranslation(number, found->second, msgstr, habits, language.codePage);
  if (entry.hasFlag("fuzzy")) {
    keep(result, entry.line, number, Kept::kFuzzy,
         "marked fuzzy: review the translation and remove the mark" +
             (problems.empty() ? std::string()
                               : "; as it stands it would be refused: " + problemList(problems)));
    return;
  }
  if (!problems.empty()) {
    result.refusals.push_back({entry.line, number, found->second, msgstr, std::move(problems)});
    return;
  }
  found->second = msgstr;
  ++result.translated;
}

// Notes the translatable texts the file has no entry for, and refuses every
// translatable text left English that the language's code page cannot hold:
// the 8-bit LoadString of that language's users would garble it. `lines`
// gives each number's line in the PO file.
void checkTextsLeftInEnglish(ImportResult& result, const reader::StringLibrary& english,
                             const std::map<uint16_t, size_t>& lines, const Language& language) {
  std::set<uint16_t> refused;
  for (const Refusal& refusal : result.refusals) refused.insert(refusal.number);
  for (auto& [number, text] : result.texts) {
    if (!translatable(number, english.view(number)) || refused.count(number)) continue;
    const auto entry = lines.find(number);
    if (entry == lines.end())
      keep(result, 0, number, Kept::kUntranslated, "the file has no entry for it");
    if (text != english.view(number)) continue;
    const std::string outside = describeCharactersOutside(text, language.codePage);
    if (!outside.empty())
      result.refusals.push_back(
          {entry == lines.end() ? 0 : entry->second,
           number,
           text,
           u"",
           {{"code-page", "no translation is given and the English text has characters code page " +
                              std::to_string(language.codePage) + " cannot hold (" + outside +
                              "): translate it"}}});
  }
}

}  // namespace

ImportResult importTranslation(const reader::StringLibrary& english, const PoFile& po,
                               const std::string& poName, const Language& language) {
  requireUtf8(po, poName);
  ImportResult result;
  result.texts = englishTexts(english);
  const EnglishHabits habits(english);
  std::map<uint16_t, size_t> seen;  // number -> line of its entry
  for (const PoEntry& entry : po.entries) {
    if (entry.isHeader()) continue;
    const uint16_t number = numberOf(entry, poName);
    const auto [previous, fresh] = seen.emplace(number, entry.line);
    if (!fresh)
      throw PoError(poName, entry.line,
                    "number " + std::to_string(number) + " again (first at line " +
                        std::to_string(previous->second) + ")");
    applyEntry(result, entry, number, habits, language, poName);
  }
  checkTextsLeftInEnglish(result, english, seen, language);
  std::stable_sort(result.notes.begin(), result.notes.end(),
                   [](const Note& a, const Note& b) { return a.number < b.number; });
  return result;
}

const char* keptName(Kept why) {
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
  }
  return "";
}

bool keptFromName(std::string_view name, Kept& why) {
  for (Kept each : kEveryKept)
    if (name == keptName(each)) {
      why = each;
      return true;
    }
  return false;
}

std::string describeRefusal(const Refusal& refusal, const std::string& poName) {
  std::string text;
  for (const Problem& problem : refusal.problems)
    text += common::Located(poName, refusal.line,
                            "number " + std::to_string(refusal.number) + ": " + problem.rule +
                                ": " + problem.detail) +
            "\n";
  text += "    English:     " + quoted(refusal.english) + "\n";
  text += "    translation: " + quoted(refusal.translation) + "\n";
  return text;
}

}  // namespace corvmsg_translation
