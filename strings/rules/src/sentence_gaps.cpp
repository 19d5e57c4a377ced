#include "corvmsg_rules/sentence_gaps.h"

namespace corvmsg_rules {

const char* const kSentenceGapDefinition =
    "a gap is the blanks after '.', '?' or '!' (and an optional closing ' or )) when an upper-case letter, "
    "digit or % follows them; not after 'etc.' or a dotted abbreviation (a.u., e.g.), not before '(', "
    "not after a line feed or a colon";

namespace {

bool IsLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

bool StartsSentence(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'%';
}

// Whether the full stop at `dot` closes an abbreviation: "etc." or a word
// with a full stop inside it ("a.u.", "e.g.").
bool ClosesAbbreviation(std::u16string_view text, size_t dot) {
  size_t start = dot;
  while (start > 0 && (IsLetter(text[start - 1]) || text[start - 1] == u'.')) --start;
  const std::u16string_view word = text.substr(start, dot - start);
  return word == u"etc" || word.find(u'.') != word.npos;
}

}  // namespace

std::vector<size_t> SentenceGaps(std::u16string_view text) {
  std::vector<size_t> gaps;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c != u'.' && c != u'?' && c != u'!') continue;
    if (c == u'.' && ClosesAbbreviation(text, i)) continue;
    size_t j = i + 1;
    while (j < text.size() && (text[j] == u'.' || text[j] == u'\'' || text[j] == u')'))
      ++j;  // an ellipsis, a closing quote or parenthesis
    size_t blanks = 0;
    while (j + blanks < text.size() && text[j + blanks] == u' ') ++blanks;
    if (blanks > 0 && j + blanks < text.size() && StartsSentence(text[j + blanks]))
      gaps.push_back(blanks);
    i = j - 1;
  }
  return gaps;
}

}  // namespace corvmsg_rules
