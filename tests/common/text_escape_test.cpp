// The escapes of a text in each format the tools write: what a JSON reader,
// msgfmt and a reader of tab-separated lines take back as the text.
#include "common/text_escape.h"

#include <gtest/gtest.h>

namespace {

TEST(Escaped, EachFormatEscapesWhatItsReadersNeed) {
  // A double quote, a backslash, LF, CR, tab, two other control characters
  // (0x01 and DEL) and a letter beyond ASCII in UTF-8.
  const std::string text = "\"\\\n\r\t\x01\x7F\xC3\xA9";
  const struct {
    const char* format;
    common::Escaping escaping;
    std::string escaped;
  } cases[] = {
      {"tsv", common::kTsvField, "\"\\\\\\n\\r\\t\x01\x7F\xC3\xA9"},
      {"json", common::kJsonString, "\\\"\\\\\\n\\r\\t\\u0001\x7F\xC3\xA9"},
      {"po", common::kPoString, "\\\"\\\\\\n\\r\\t\\001\\177\xC3\xA9"},
      {"quoted", common::kQuotedText, "\\\"\\\\\\n\\r\\t\x01\x7F\xC3\xA9"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.escaped, common::Escaped(text, c.escaping)) << c.format;
}

}  // namespace
