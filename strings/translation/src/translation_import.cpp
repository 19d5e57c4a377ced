#include "corvmsg_translation/translation_import.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>

#include "common/input_error.h"
#include "corvmsg_translation/code_pages.h"
#include "corvmsg_translation/template_export.h"

namespace corvmsg_translation {
namespace {

uint16_t numberOf(const PoEntry& entry, const std::string& poName) {
  if (!entry.context)
    throw PoError(poName, entry.line,
                  "entry without msgctxt: each text is keyed by its string number");
  const std::string& context = *entry.context;
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(context.data(), context.data() + context.size(), value);
  if (context.empty() || error != std::errc() || end != context.data() + context.size() ||
      value > 0xFFFF)
    throw PoError(poName, entry.line,
                  "msgctxt \"" + context + "\" is not a string number (0 to 65535)");
  return static_cast<uint16_t>(value);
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

// Takes the translation of `entry` for text `number` into `result` when it is
// given and safe; else notes or refuses it.
void applyEntry(ImportResult& result, const PoEntry& entry, uint16_t number,
                const EnglishHabits& habits, const Language& language, const std::string& poName) {
  const std::u16string msgid = utf16(entry.msgid, poName, entry.line);
  const std::u16string msgstr = utf16(entry.msgstr, poName, entry.line);
  const auto keep = [&](const std::string& why) {
    result.notes.push_back(
        {entry.line, "number " + std::to_string(number) + " keeps its English text: " + why});
  };
  const auto found = result.texts.find(number);
  if (found == result.texts.end()) {
    keep("the English table has no text there (an entry from an older template?)");
    return;
  }
  if (const corvmsg_rules::ProtectedRange* p = corvmsg_rules::protectedRange(number)) {
    if (!msgstr.empty() && msgstr != found->second)
      keep("not for translation: " + std::string(p->range.content) + ", " + std::string(p->why));
    return;
  }
  if (msgstr.empty() || entry.hasFlag("fuzzy")) return;
  if (msgid != found->second) {
    keep("its English text has changed since this translation; update the file with msgmerge");
    return;
  }
  auto problems = checkTranslation(number, found->second, msgstr, habits, language.codePage);
  if (!problems.empty()) {
    result.refusals.push_back({entry.line, number, found->second, msgstr, std::move(problems)});
    return;
  }
  found->second = msgstr;
  ++result.translated;
}

// Counts the translatable texts that stay English. Such a text must fit the
// language's code page too, or the 8-bit LoadString of that language's users
// would garble it: one that does not is refused. `lines` gives each number's
// line in the PO file.
void checkTextsLeftInEnglish(ImportResult& result, const reader::StringLibrary& english,
                             const std::map<uint16_t, size_t>& lines, const Language& language) {
  std::set<uint16_t> refused;
  for (const Refusal& refusal : result.refusals) refused.insert(refusal.number);
  size_t translatableTexts = 0;
  for (auto& [number, text] : result.texts) {
    if (!translatable(number, english.view(number))) continue;
    ++translatableTexts;
    if (text != english.view(number) || refused.count(number)) continue;
    std::string outside;
    for (char16_t c : charactersOutside(text, language.codePage))
      outside += (outside.empty() ? "" : ", ") + describeCharacter(c);
    if (!outside.empty()) {
      const auto entry = lines.find(number);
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
  result.untranslated = translatableTexts - std::min(translatableTexts, result.translated);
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
  return result;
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
