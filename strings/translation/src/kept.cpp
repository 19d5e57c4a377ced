/*
 * Converts the reasons a text stays English to words and back; parsing and the listing in messages
 * both take their spellings from KeptName.
 */
#include "corvmsg_translation/kept.h"

#include <algorithm>
#include <iterator>

namespace corvmsg_translation {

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

// Leaves `why` untouched when no name matches.
bool KeptFromName(std::string_view name, Kept& why) {
  for (Kept each : kEveryKept)
    if (name == KeptName(each)) {
      why = each;
      return true;
    }
  return false;
}

std::optional<std::set<Kept>> ParseKeptList(std::string_view list) {
  std::set<Kept> reasons;
  // An empty list is valid and gives an empty set, so a caller that needs a reason must test for
  // emptiness itself.
  if (list.empty()) return reasons;
  size_t start = 0;
  // `<=` also reads the empty word after a trailing comma: "all," has size 4, start becomes 4, and
  // "" is refused.
  while (start <= list.size()) {
    const size_t comma = std::min(list.find(',', start), list.size());
    const std::string_view word = list.substr(start, comma - start);
    Kept why;
    if (word == "all")
      reasons.insert(std::begin(kEveryKept), std::end(kEveryKept));
    else if (KeptFromName(word, why))
      reasons.insert(why);
    else
      return std::nullopt;
    start = comma + 1;
  }
  return reasons;
}

std::string KeptWords() {
  std::string words;
  for (Kept why : kEveryKept) words += std::string(KeptName(why)) + ", ";
  // Drops the last ", ", which relies on kEveryKept having an entry.
  words.resize(words.size() - 2);
  return words + " or all";
}

}  // namespace corvmsg_translation
