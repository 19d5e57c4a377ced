// language_options_check CODE [OPTION...]: run when the build is configured,
// before any tool is built, so that a language the kit cannot build or a
// malformed option stops the configure step in one line instead of the
// build. Prints the locale name of the language (the name of its folder)
// and exits 0; else prints what is wrong in one line and exits 1.
// The options are those the build passes to po-import for that language:
// --substitute, --fail-on=REASONS and --list=REASONS.
#include <iostream>
#include <string>
#include <string_view>

#include "corvmsg_translation/kept.h"
#include "corvmsg_translation/languages.h"

namespace {

// What is wrong with one option, "" when nothing is.
std::string OptionProblem(std::string_view option) {
  if (option == "--substitute") return {};
  for (std::string_view name : {"--fail-on=", "--list="})
    if (option.starts_with(name)) {
      const std::string_view words = option.substr(name.size());
      if (!words.empty() && corvmsg_translation::ParseKeptList(words)) return {};
      return std::string(name.substr(0, name.size() - 1)) + " names " +
             corvmsg_translation::KeptWords() + ", separated by commas, not \"" +
             std::string(words) + "\"";
    }
  return "\"" + std::string(option) +
         "\" is not an option the build gives po-import (--substitute, --fail-on=REASONS, "
         "--list=REASONS)";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cout << "usage: language_options_check CODE [OPTION...]\n";
    return 1;
  }
  const std::string code = argv[1];
  const corvmsg_translation::Language* language = corvmsg_translation::FindLanguage(code);
  if (!language) {
    std::cout << "CORVANE_LANGUAGES: " << corvmsg_translation::WhyNoLanguage(code) << "\n";
    return 1;
  }
  for (int i = 2; i < argc; ++i)
    if (const std::string problem = OptionProblem(argv[i]); !problem.empty()) {
      std::cout << "CORVANE_LANGUAGE_OPTIONS_" << code << ": " << problem << "\n";
      return 1;
    }
  std::cout << language->localeName << "\n";
  return 0;
}
