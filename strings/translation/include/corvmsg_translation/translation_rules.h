// The rules a translated text must keep, each under a stable id: the id
// names the rule in a refusal, in the "check" of po-import's JSON report
// and in verify-translation's lines, and docs/translation.md's table of the
// checks is this table, row for row (a test holds the two together).
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace corvmsg_translation {

enum class TranslationRule {
  kPlaceholders,
  kMenuMarks,
  kEdges,
  kCodePage,
  kCharacters,
  kLength,
  kLineBreaks,
  kEnglishWords,
  kFileFilter,
};

struct TranslationRuleRow {
  TranslationRule rule;
  std::string_view id;       // "placeholders", as reports and scripts read it
  std::string_view refuses;  // what it refuses, in the docs' words (Markdown)
};

// Every rule, in the order the docs list them.
std::span<const TranslationRuleRow> TranslationRules();

std::string RuleId(TranslationRule rule);

// Every finding of these rules refuses the translation: its severity in
// po-import's JSON report.
inline constexpr const char* kRefusalSeverity = "error";

}  // namespace corvmsg_translation
