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

// The notes on fragments, must-stay-English words and line breaks of the
// text of `number`, in the English library `english`.
std::vector<std::string> ContextNotes(const reader::StringLibrary& english, uint16_t number,
                                      std::u16string_view text);

}  // namespace corvmsg_translation
