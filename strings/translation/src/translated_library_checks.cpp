/*
 * Builds the list of checks for a translated string library. The checks that hold in every
 * language are reused, those tied to a language or code page are made anew for the given language,
 * and one more compares the library with the English one number by number. The list only describes
 * the work: the comparison runs when a check's function is called with a library and a list for
 * its findings.
 */
#include "corvmsg_translation/translated_library_checks.h"

#include "corvmsg_translation/code_pages.h"
#include "corvmsg_translation/translation_checks.h"

namespace corvmsg_translation {
namespace {

void CompareWithEnglish(const reader::StringLibrary& english,
                        const reader::StringLibrary& translated, const Language& language,
                        corvmsg_rules::Findings& findings) {
  const EnglishHabits habits(english);
  std::vector<uint32_t> missing, extra, changedProtected;
  // The counter is wider than the numbers it covers; a 16-bit one would wrap from 0xFFFF to 0 and
  // the loop would not end.
  for (uint32_t n = 0; n <= 0xFFFF; ++n) {
    const uint16_t number = static_cast<uint16_t>(n);
    const auto want = english.View(number), got = translated.View(number);
    // An empty view counts as no text. Settling this first means that the steps below always
    // compare two texts that are present.
    if (want.empty() != got.empty()) {
      (want.empty() ? extra : missing).push_back(n);
      continue;
    }
    if (want.empty()) continue;
    // Protected texts need only equality, so they skip CheckTranslation.
    if (corvmsg_rules::FindProtectedRange(number)) {
      if (want != got) changedProtected.push_back(n);
      continue;
    }
    for (const Finding& finding : CheckTranslation(number, want, got, habits, language.codePage))
      findings.push_back(
          {"number " + std::to_string(n) + ": " + finding.rule + ": " + finding.message, {n}});
  }
  // Gathered numbers become one finding per kind, after the findings on single texts.
  if (!missing.empty()) findings.push_back({"numbers with an English text but none here", missing});
  if (!extra.empty()) findings.push_back({"numbers with a text here but none in English", extra});
  if (!changedProtected.empty())
    findings.push_back(
        {"texts not for translation that differ from the English ones", changedProtected});
}

// The checks of `all` that hold in every language, in their order.
void AddThoseOfEveryLanguage(const std::vector<corvmsg_rules::Check>& all,
                             std::vector<corvmsg_rules::Check>& checks) {
  for (const corvmsg_rules::Check& check : all)
    if (check.holds == corvmsg_rules::Holds::kInEveryLanguage) checks.push_back(check);
}

}  // namespace

// The comparison captures `english` and `language` by reference, so both must outlive the returned
// checks.
std::vector<corvmsg_rules::Check> TranslatedLibraryChecks(const reader::StringLibrary& english,
                                                          const Language& language) {
  std::vector<corvmsg_rules::Check> checks;
  AddThoseOfEveryLanguage(corvmsg_rules::StructuralChecks(), checks);
  const uint16_t id = language.languageId, codePage = language.codePage;
  checks.push_back(corvmsg_rules::LanguagesCheck(id));
  // Extends the check pushed just above, so nothing may be pushed between the two lines.
  checks.back().description += " (" + std::string(language.localeName) + ")";
  checks.push_back(corvmsg_rules::CodePagesCheck(codePage));
  checks.push_back(corvmsg_rules::VersionStringsCheck(id, codePage));
  checks.push_back(corvmsg_rules::VersionTranslationCheck(id, codePage));
  checks.push_back(
      {"translation", corvmsg_rules::Holds::kInOneLanguage,
       "the same numbers as the English table, every text safe against its English one, "
       "texts not for translation unchanged, all in code page " +
           std::to_string(codePage),
       [&english, &language](const reader::StringLibrary& l, corvmsg_rules::Findings& f) {
         CompareWithEnglish(english, l, language, f);
       }});
  AddThoseOfEveryLanguage(corvmsg_rules::FigureChecks(), checks);
  return checks;
}

}  // namespace corvmsg_translation
