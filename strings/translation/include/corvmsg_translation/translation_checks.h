// The checks a translated text must pass before it goes into a DLL: the
// application passes the English text's arguments and parses what the
// English tables promise, so a translation may change the words and nothing
// else that the application relies on.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "corvmsg_rules/check.h"
#include "corvmsg_translation/text_tables.h"
#include "reader/string_library.h"

namespace corvmsg_translation {

// What a translation does wrong, under the rule it breaks: the tree's one
// finding type, with the rule's name as its id.
using corvmsg_rules::Finding;

// What the English texts of each table contain: a table whose English texts
// hold no line break or tab admits none in a translation either. It also
// keeps the English library, whose name tables say which words of a text
// are names that stay English; the library must outlive it.
struct TableHabits {
  bool lineFeed = false;
  bool carriageReturn = false;
  bool tab = false;
};
class EnglishHabits {
 public:
  explicit EnglishHabits(const reader::StringLibrary& english);
  TableHabits Of(uint16_t number) const;
  const reader::StringLibrary& Library() const { return *english_; }

 private:
  const reader::StringLibrary* english_;
  std::map<const TextTable*, TableHabits> habits_;
};

// A file filter ("description|pattern|...|"): the English text contains "|"
// and ends with it. Its patterns stay as they are.
bool IsFileFilter(std::u16string_view english);

// Every finding of `translation` as the text of `number`, whose English text
// is `english`, in a library for code page `codePage`. Empty when it is safe.
std::vector<Finding> CheckTranslation(uint16_t number, std::u16string_view english,
                                      std::u16string_view translation, const EnglishHabits& habits,
                                      uint16_t codePage);

// A text for messages: UTF-8 in double quotes, with \n \r \t \" \\ escaped.
std::string Quoted(std::u16string_view text);

}  // namespace corvmsg_translation
