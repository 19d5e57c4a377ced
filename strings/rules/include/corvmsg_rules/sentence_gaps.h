// The blanks between two sentences of one text.
//
// A sentence ends with ".", "?" or "!", optionally followed by a closing
// quote or parenthesis ("'%s.'  Missing"). The blanks after it separate two
// sentences when the next sentence begins right after them: an upper-case
// letter, a digit or a placeholder ("%s is read-only."). Not counted:
// - an opening parenthesis after the blanks: a bracketed note such as
//   " (Must model build for effect.)" brings its own leading blank;
// - a lower-case word after the blanks ("(a.u.) of the field");
// - a full stop that closes an abbreviation: "etc." and dotted ones such
//   as "a.u." or "e.g.";
// - a line feed, even when blanks follow it;
// - a colon ("basis set:  Basis-set count" is no sentence end).
#pragma once

#include <string_view>
#include <vector>

namespace corvmsg_rules {

// The width in blanks of every gap between sentences, in text order.
std::vector<size_t> SentenceGaps(std::u16string_view text);

// How the figures read the gaps, printed beside them.
extern const char* const kSentenceGapDefinition;

}  // namespace corvmsg_rules
