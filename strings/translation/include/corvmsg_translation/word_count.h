// The words a translator writes, counted as a translation vendor quotes
// them: placeholders are not words, and a text that repeats one already
// counted costs nothing again.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace corvmsg_translation {

struct WordCount {
  size_t texts = 0;    // texts counted
  size_t repeats = 0;  // texts left out as repeats of an earlier one
  size_t words = 0;    // the words to quote
};

// Counts `texts` (English texts, in any order): a word is a run of
// characters between blanks that holds a letter once its placeholders are
// taken out; a text equal to an earlier one adds no words.
WordCount CountWords(const std::vector<std::u16string>& texts);

}  // namespace corvmsg_translation
