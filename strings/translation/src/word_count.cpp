#include "corvmsg_translation/word_count.h"

#include <set>

#include "placeholders.h"

namespace corvmsg_translation {
namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// Letters of any script: ASCII letters and everything from U+00C0 on but
// the general punctuation block and the East Asian symbols and punctuation.
bool IsLetter(char16_t c) {
  if (c < 0x80) return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
  return c >= 0xC0 && !(c >= 0x2000 && c <= 0x2BFF) && !(c >= 0x3000 && c <= 0x303F) && c != 0xD7 &&
         c != 0xF7;
}

size_t WordsOf(const std::u16string& text) {
  const auto placeholders = PlaceholdersOf(text);
  size_t words = 0, next = 0;
  bool inWord = false, hasLetter = false;
  for (size_t i = 0; i <= text.size(); ++i) {
    // A placeholder ends a word, as a blank does.
    const bool placeholder = next < placeholders.size() && i == placeholders[next].offset;
    if (i == text.size() || placeholder || IsBlank(text[i])) {
      words += inWord && hasLetter ? 1 : 0;
      inWord = hasLetter = false;
      if (placeholder) i += placeholders[next++].spec.size() - 1;
      continue;
    }
    inWord = true;
    hasLetter = hasLetter || IsLetter(text[i]);
  }
  return words;
}

}  // namespace

WordCount CountWords(const std::vector<std::u16string>& texts) {
  WordCount count;
  std::set<std::u16string> seen;
  for (const std::u16string& text : texts) {
    if (!seen.insert(text).second) {
      ++count.repeats;
      continue;
    }
    ++count.texts;
    count.words += WordsOf(text);
  }
  return count;
}

}  // namespace corvmsg_translation
