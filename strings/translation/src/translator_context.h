// What a translator needs to know about a text beyond its table's rules:
// what fills a placeholder where the table says so, texts that are fragments
// of a sentence, words inside a text that must stay English, and line
// breaks of an unusual form. Each becomes an extracted comment of the
// text's template entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "reader/string_library.h"

namespace corvmsg_translation {

// What fills placeholder `index` (from 0) of the text of `number`, in words
// ("the name of an atom"); empty where the table does not say.
std::string PlaceholderFill(uint16_t number, std::u16string_view text, size_t index);

// A word of a text that must stay English, because the application or the
// user types or parses it as it stands.
struct EnglishWord {
  enum Kind { kName, kValue, kKeyword };
  std::u16string word;
  Kind kind = kName;
  std::string what;  // "the name of a command", "a value of the script language", ...
};

// The words of the text of `number` that must stay English: command, script
// variable and reserved named-selection names, the script values "True" and
// "False" in a description, the record keywords of the molecule file and file
// name extensions. The template marks each of them, and a translation must
// keep them.
std::vector<EnglishWord> WordsThatStayEnglish(const reader::StringLibrary& english, uint16_t number,
                                              std::u16string_view text);

// Whether `word` stands in `text` as a word of its own, not inside a longer
// word.
bool HasWord(std::u16string_view text, std::u16string_view word);

// The word whose first letter ends placeholder 1 of the text of `number`
// ("Distance" for 4528), which the text continues; empty for other texts.
std::string_view WordFragmentOf(uint16_t number);

// The notes on fragments, must-stay-English words and line breaks of the
// text of `number`, in the English library `english`.
std::vector<std::string> ContextNotes(const reader::StringLibrary& english, uint16_t number,
                                      std::u16string_view text);

}  // namespace corvmsg_translation
