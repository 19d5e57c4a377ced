// The kit's table of rules is the one docs/translation.md prints: the ids
// that refusals and the JSON report carry, and what each rule refuses.
#include "corvmsg_translation/translation_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "translation_fixture.h"

namespace {

// The rows of the docs' table of the checks, as written.
std::vector<std::string> DocsRuleTable() {
  std::istringstream doc(translation_test::ReadFile(TRANSLATION_DOC));
  std::string line;
  while (std::getline(doc, line) && line != "| rule | what is refused |") {
  }
  std::getline(doc, line);  // |---|---|
  std::vector<std::string> rows;
  while (std::getline(doc, line) && line.starts_with("|")) rows.push_back(line);
  return rows;
}

// The code's table as a Markdown table's rows.
std::vector<std::string> CodeRuleTable() {
  std::vector<std::string> rows;
  for (const corvmsg_translation::TranslationRuleRow& row :
       corvmsg_translation::TranslationRules()) {
    std::string refuses;
    for (char c : row.refuses) refuses += c == '|' ? std::string("\\|") : std::string(1, c);
    rows.push_back("| " + std::string(row.id) + " | " + refuses + " |");
  }
  return rows;
}

TEST(TranslationRules, TheDocsTableIsTheKitsTable) {
  const std::vector<std::string> docs = DocsRuleTable(), code = CodeRuleTable();
  EXPECT_EQ(docs.size(), code.size()) << "rows in docs/translation.md and in the code";
  for (size_t i = 0; i < std::min(docs.size(), code.size()); ++i)
    EXPECT_EQ(docs[i], code[i]) << "row " << i + 1;
}

}  // namespace
