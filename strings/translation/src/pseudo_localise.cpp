#include "corvmsg_translation/pseudo_localise.h"

#include <algorithm>

#include "common/text_codec.h"
#include "corvmsg_translation/code_pages.h"
#include "corvmsg_translation/languages.h"
#include "corvmsg_translation/template_export.h"
#include "corvmsg_translation/text_tables.h"
#include "corvmsg_translation/translation_checks.h"
#include "placeholders.h"
#include "translator_context.h"

namespace corvmsg_translation {
namespace {

// Plain letters and their accented look-alikes, all in code page 1252.
constexpr std::u16string_view kPlain = u"aceinosuyzACEINOSUYZ";
constexpr std::u16string_view kAccented =
    u"\u00E1\u00E7\u00E9\u00EE\u00F1\u00F6\u0161\u00FC\u00FD\u017E"
    u"\u00C5\u00C7\u00C9\u00CE\u00D1\u00D6\u0160\u00DC\u00DD\u017D";
constexpr char16_t kFiller = u'\u00B7';  // middle dot
constexpr std::u16string_view kEdges = u" \t\r\n";

char16_t Accented(char16_t c) {
  const size_t at = kPlain.find(c);
  return at == kPlain.npos ? c : kAccented[at];
}

// The words of `keep` that stand in `text` at `at` as a word of its own:
// its length, or 0.
size_t KeptWordAt(std::u16string_view text, size_t at, const std::vector<std::u16string>& keep) {
  const auto letter = [&](size_t i) {
    return i < text.size() &&
           ((text[i] >= u'a' && text[i] <= u'z') || (text[i] >= u'A' && text[i] <= u'Z'));
  };
  for (const std::u16string& word : keep)
    if (text.substr(at).starts_with(word) && !(at > 0 && letter(at - 1)) &&
        !letter(at + word.size()))
      return word.size();
  return 0;
}

// Accents the letters of `text`, leaving placeholders, the character a
// mnemonic mark underlines and the words of `keep` as they are.
std::u16string AccentLetters(std::u16string_view text, const std::vector<std::u16string>& keep) {
  const auto placeholders = PlaceholdersOf(text);
  std::u16string out;
  size_t next = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (const size_t kept = KeptWordAt(text, i, keep)) {
      out += text.substr(i, kept);
      i += kept - 1;
    } else if (next < placeholders.size() && i == placeholders[next].offset) {
      const size_t length = placeholders[next++].spec.size();
      out += text.substr(i, length);
      i += length - 1;
    } else if (text[i] == u'&' && i + 1 < text.size()) {
      out += text.substr(i, 2);
      ++i;
    } else {
      out += Accented(text[i]);
    }
  }
  return out;
}

// "[" + accented core + filler + "]" inside the text's own leading and
// trailing breaks and blanks, shortened to fit `longest`.
std::u16string Bracketed(std::u16string_view text, size_t longest,
                         const std::vector<std::u16string>& keep) {
  const size_t first = text.find_first_not_of(kEdges);
  if (first == text.npos) return std::u16string(text);
  const size_t last = text.find_last_not_of(kEdges);
  const std::u16string_view core = text.substr(first, last + 1 - first);
  const std::u16string accentedCore = AccentLetters(core, keep);
  if (text.size() + 2 > longest)
    return std::u16string(text.substr(0, first)) + accentedCore +
           std::u16string(text.substr(last + 1));
  const size_t wanted = (core.size() + 2) / 3;
  const size_t filler = std::min(wanted, longest - text.size() - 2);
  return std::u16string(text.substr(0, first)) + u"[" + accentedCore +
         std::u16string(filler, kFiller) + u"]" + std::u16string(text.substr(last + 1));
}

// Replaces the value of one "Name: value" line of a PO header.
void SetHeaderField(std::string& header, std::string_view name, std::string_view value) {
  const std::string key = std::string(name) + ": ";
  const size_t start = header.find(key);
  if (start == std::string::npos) return;
  const size_t end = header.find('\n', start);
  header.replace(start, end - start, key + std::string(value));
}

}  // namespace

std::u16string PseudoLocalise(std::u16string_view english, size_t longest,
                              const std::vector<std::u16string>& keep) {
  if (!IsFileFilter(english)) return Bracketed(english, longest, keep);
  // Descriptions and patterns alternate, each ended by "|": only the
  // descriptions change, and they share the room that is left.
  std::u16string out;
  size_t start = 0, field = 0;
  const size_t fields = static_cast<size_t>(std::count(english.begin(), english.end(), u'|'));
  const size_t room = longest > english.size() ? longest - english.size() : 0;
  while (start < english.size()) {
    const size_t bar = english.find(u'|', start);
    const std::u16string_view part = english.substr(start, bar - start);
    if (field % 2 == 0) {
      const size_t share = room / ((fields + 1) / 2);
      out += Bracketed(part, part.size() + share, keep);
    } else {
      out += part;
    }
    out += u'|';
    start = bar + 1;
    ++field;
  }
  return out;
}

std::vector<PoEntry> PseudoTranslation(const reader::StringLibrary& english,
                                       std::vector<PoEntry> entries) {
  for (PoEntry& entry : entries) {
    if (entry.IsHeader()) {
      SetHeaderField(entry.msgstr, "Last-Translator", "strtable pseudo");
      SetHeaderField(entry.msgstr, "Language-Team", "none");
      SetHeaderField(entry.msgstr, "Language", PseudoLanguage().poCode);
      entry.flags.clear();
      continue;
    }
    const auto number = entry.context ? NumberFromContext(*entry.context) : std::nullopt;
    if (!number) continue;
    const TextTable* table = TableOf(*number);
    const auto text = Utf16FromUtf8(entry.msgid);
    if (!text) continue;
    std::vector<std::u16string> keep;
    for (EnglishWord& word : WordsThatStayEnglish(english, *number, *text))
      keep.push_back(std::move(word.word));
    entry.msgstr = common::Utf16ToUtf8(
        PseudoLocalise(*text, table ? table->longest : corvmsg_rules::kLongestText, keep));
  }
  return entries;
}

}  // namespace corvmsg_translation
