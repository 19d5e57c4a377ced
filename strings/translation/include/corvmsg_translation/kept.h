// Why a text keeps its English text in a translated library, and the words
// that name each reason on po-import's command line and in its reports.
// Standard C++ only: the build's configure step compiles it into its check
// of the language options (strings/translation/language_options_check.cpp).
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace corvmsg_translation {

enum class Kept {
  kFuzzy,         // the entry is marked fuzzy: its translation awaits review
  kUntranslated,  // no translation: an empty msgstr, or no entry for the number
  kStale,         // the entry's msgid is not the English text any more
  kProtected,     // a translation of a text that stays English in every language
  kUnknown,       // the English table has no text of that number
  kSkipped,       // an entry without a string number (po2csv's row of an obsolete "#~" entry)
};

inline constexpr Kept kEveryKept[] = {Kept::kFuzzy,     Kept::kUntranslated, Kept::kStale,
                                      Kept::kProtected, Kept::kUnknown,      Kept::kSkipped};

// The word for each reason, as the summary line and --fail-on write it.
const char* KeptName(Kept why);
// The reason a word names; false when it names none.
bool KeptFromName(std::string_view name, Kept& why);

// The reasons a --fail-on or --list value names ("fuzzy,stale", "all" for
// every one; "" for none); nullopt when a word names none.
std::optional<std::set<Kept>> ParseKeptList(std::string_view list);

// The words such a value may hold, as usage and errors say them: "fuzzy,
// untranslated, ..., skipped or all".
std::string KeptWords();

}  // namespace corvmsg_translation
