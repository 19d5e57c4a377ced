// strtable verify-translation --language=CODE <english.dll> <dll>: checks a
// translated library as verify checks the English one, for its language and
// code page, and every text against its English text. A library in another
// language than --language is refused in one line, unchecked.
#include <iostream>

#include "check_output.h"
#include "command_table.h"
#include "corvmsg_rules/check.h"
#include "corvmsg_translation/languages.h"
#include "corvmsg_translation/template_export.h"
#include "corvmsg_translation/translated_library_checks.h"
#include "exit_status.h"
#include "reader/string_library.h"
#include "usage.h"

namespace strtable {

int RunVerifyTranslation(const Invocation& call) {
  const std::vector<std::string>& files = call.operands;
  const std::string languageCode = call.Option("language");
  if (languageCode.empty()) return UsageError(call);
  const corvmsg_translation::Language* language = corvmsg_translation::FindLanguage(languageCode);
  if (!language)
    return UsageError(call.command,
                      "--language: " + corvmsg_translation::WhyNoLanguage(languageCode));
  const reader::StringLibrary english = reader::StringLibrary::OpenFile(files[0]);
  const reader::StringLibrary translated = reader::StringLibrary::OpenFile(files[1]);
  // A library of another language would fail most checks, hundreds of lines
  // for one cause: say that cause in one line and check nothing more.
  if (const std::string other =
          corvmsg_translation::OtherLanguageThan(translated, language->languageId);
      !other.empty()) {
    std::cout << files[1] << ": holds texts in " << other << ", not in " << language->englishName
              << " (" << language->localeName
              << ") as --language asks; give the --language of its texts (nothing else was "
                 "checked)\n";
    return kFailed;
  }
  const auto checks = corvmsg_translation::TranslatedLibraryChecks(english, *language);
  size_t failedChecks = 0;
  for (const corvmsg_rules::Check& check : checks) {
    corvmsg_rules::Findings findings;
    corvmsg_rules::RunCheck(check, translated, findings, nullptr);
    if (!findings.empty()) ++failedChecks;
    PrintFindings(std::cout, check.name, findings);
  }
  PrintSummary(std::cout, files[1] + " (" + std::string(language->localeName) + ")", checks.size(),
               failedChecks);
  return failedChecks ? kFailed : kOk;
}

}  // namespace strtable
