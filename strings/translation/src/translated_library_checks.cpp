#include "corvmsg_translation/translated_library_checks.h"

#include <set>

#include "common/hex.h"
#include "corvmsg_translation/code_pages.h"
#include "corvmsg_translation/translation_checks.h"

namespace corvmsg_translation {
namespace {

// English rules that hold for every language as they stand.
const std::set<std::string> kSharedStructure = {
    "machine",           "subsystem",
    "os-version",        "dll",
    "no-exports",        "resource-types",
    "resource-names",    "block-layout",
    "block-has-text",    "no-nul",
    "no-quotes",         "text-length",
    "no-crlf",           "no-trailing-blank",
    "no-double-percent", "version-fixed",
    "manifest-encoding", "manifest-content",
};
// Figures that depend on which numbers hold texts and on their placeholders,
// which a translation keeps.
const std::set<std::string> kSharedFigures = {"figures-table", "figures-allocation",
                                              "figures-placeholders"};

void CompareWithEnglish(const reader::StringLibrary& english,
                        const reader::StringLibrary& translated, const Language& language,
                        corvmsg_rules::Failures& failures) {
  const EnglishHabits habits(english);
  std::vector<uint32_t> missing, extra, changedProtected;
  for (uint32_t n = 0; n <= 0xFFFF; ++n) {
    const uint16_t number = static_cast<uint16_t>(n);
    const auto want = english.View(number), got = translated.View(number);
    if (want.empty() != got.empty()) {
      (want.empty() ? extra : missing).push_back(n);
      continue;
    }
    if (want.empty()) continue;
    if (corvmsg_rules::FindProtectedRange(number)) {
      if (want != got) changedProtected.push_back(n);
      continue;
    }
    for (const Finding& problem : CheckTranslation(number, want, got, habits, language.codePage))
      failures.push_back(
          {"number " + std::to_string(n) + ": " + problem.rule + ": " + problem.message, {n}});
  }
  if (!missing.empty()) failures.push_back({"numbers with an English text but none here", missing});
  if (!extra.empty()) failures.push_back({"numbers with a text here but none in English", extra});
  if (!changedProtected.empty())
    failures.push_back(
        {"texts not for translation that differ from the English ones", changedProtected});
}

// A check of the English library that a translated one meets as it is.
LibraryCheck Shared(const corvmsg_rules::Check& check) {
  return {check.name, check.rule,
          [&check](const reader::StringLibrary& l, corvmsg_rules::Failures& f) {
            corvmsg_rules::RunCheck(check, l, f, nullptr);
          }};
}

}  // namespace

std::vector<LibraryCheck> TranslatedLibraryChecks(const reader::StringLibrary& english,
                                                  const Language& language) {
  std::vector<LibraryCheck> checks;
  for (const corvmsg_rules::Check& check : corvmsg_rules::StructuralChecks())
    if (kSharedStructure.count(check.name)) checks.push_back(Shared(check));
  const uint16_t id = language.languageId, codePage = language.codePage;
  const std::string languageText =
      std::to_string(id) + " (" + std::string(language.localeName) + ")";
  checks.push_back({"languages", "every resource in language " + languageText,
                    [id](const reader::StringLibrary& l, corvmsg_rules::Failures& f) {
                      corvmsg_rules::CheckLanguagesAre(l, f, id);
                    }});
  checks.push_back({"code-pages",
                    "every resource data entry marked with code page " + std::to_string(codePage),
                    [codePage](const reader::StringLibrary& l, corvmsg_rules::Failures& f) {
                      corvmsg_rules::CheckCodePagesAre(l, f, codePage);
                    }});
  const std::u16string key = [&] {
    const std::string ascii = common::Hex(id, 4, "") + common::Hex(codePage, 4, "");
    return std::u16string(ascii.begin(), ascii.end());
  }();
  checks.push_back({"version-strings",
                    "version block string table " + common::Hex(id, 4, "") +
                        common::Hex(codePage, 4, "") + " and its nine entries",
                    [key](const reader::StringLibrary& l, corvmsg_rules::Failures& f) {
                      corvmsg_rules::CheckVersionStringsKeyed(l, f, key);
                    }});
  checks.push_back(
      {"version-translation",
       "version block Translation " + common::Hex(id, 4) + " " + common::Hex(codePage, 4),
       [id, codePage](const reader::StringLibrary& l, corvmsg_rules::Failures& f) {
         corvmsg_rules::CheckVersionTranslationIs(l, f, id, codePage);
       }});
  checks.push_back(
      {"translation",
       "the same numbers as the English table, every text safe against its English one, "
       "texts not for translation unchanged, all in code page " +
           std::to_string(codePage),
       [&english, &language](const reader::StringLibrary& l, corvmsg_rules::Failures& f) {
         CompareWithEnglish(english, l, language, f);
       }});
  for (const corvmsg_rules::Check& check : corvmsg_rules::FigureChecks())
    if (kSharedFigures.count(check.name)) checks.push_back(Shared(check));
  return checks;
}

}  // namespace corvmsg_translation
