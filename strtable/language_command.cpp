// strtable language [<code>]: prints the languages a translated library can
// be built for, or one of them, as
// "po-code TAB locale-name TAB 0xLANGID TAB code-page TAB name".
#include <cstdio>
#include <iostream>

#include "command.h"
#include "languages.h"

namespace strtable {
namespace {

void print(const translation::Language& language) {
  char id[8];
  std::snprintf(id, sizeof id, "0x%04X", static_cast<unsigned>(language.languageId));
  std::cout << language.poCode << "\t" << language.localeName << "\t" << id << "\t"
            << language.codePage << "\t" << language.englishName << "\n";
}

}  // namespace

int runLanguage(const std::vector<std::string>& args) {
  if (args.size() > 1) return usageError("language", "expected [<code>]");
  if (args.empty()) {
    for (const translation::Language& language : translation::languages()) print(language);
    return kOk;
  }
  const translation::Language* language = translation::findLanguage(args[0]);
  if (!language) {
    std::cerr << "strtable language: no language \"" << args[0]
              << "\" (strtable language lists them)\n";
    return kFailed;
  }
  print(*language);
  return kOk;
}

}  // namespace strtable
