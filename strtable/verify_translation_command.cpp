// strtable verify-translation --language=CODE <english.dll> <dll>: checks a
// translated library as verify checks the English one, for its language and
// code page, and every text against its English text.
#include <iostream>

#include "command.h"
#include "languages.h"
#include "string_library.h"
#include "translated_library_checks.h"

namespace strtable {

// Failed rules list at most this many numbers.
constexpr size_t kListedNumbers = 20;

int runVerifyTranslation(const std::vector<std::string>& args) {
  std::string languageCode;
  std::vector<std::string> files;
  for (const std::string& arg : args) {
    if (arg.rfind("--language=", 0) == 0)
      languageCode = arg.substr(11);
    else
      files.push_back(arg);
  }
  if (files.size() != 2 || languageCode.empty())
    return usageError("verify-translation", "expected --language=CODE <english.dll> <dll>");
  const translation::Language* language = translation::findLanguage(languageCode);
  if (!language)
    return usageError("verify-translation",
                      "unknown language \"" + languageCode + "\" (see strtable language)");
  try {
    const reader::StringLibrary english = reader::StringLibrary::openFile(files[0]);
    const reader::StringLibrary translated = reader::StringLibrary::openFile(files[1]);
    const auto checks = translation::translatedLibraryChecks(english, *language);
    size_t failedChecks = 0;
    for (const translation::LibraryCheck& check : checks) {
      corvmsg_rules::Failures failures;
      check.run(translated, failures);
      if (!failures.empty()) ++failedChecks;
      for (const corvmsg_rules::Failure& f : failures) {
        std::cout << "FAIL " << check.name << ": " << f.message;
        if (!f.numbers.empty())
          std::cout << " (" << f.numbers.size()
                    << "): " << corvmsg_rules::listNumbers(f.numbers, kListedNumbers);
        std::cout << "\n";
      }
    }
    std::cout << files[1] << " (" << language->localeName << "): " << checks.size() - failedChecks
              << " of " << checks.size() << " checks passed"
              << (failedChecks ? ", " + std::to_string(failedChecks) + " failed" : "") << "\n";
    return failedChecks ? kFailed : kOk;
  } catch (const reader::ReadError& e) {
    return usageError("verify-translation", e.what());
  } catch (const std::runtime_error& e) {  // a code page iconv does not know
    return usageError("verify-translation", e.what());
  }
}

}  // namespace strtable
