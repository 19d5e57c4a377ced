// strtable language [<code> [<english.dll>]]: prints the languages a
// translated library can be built for, or one of them, as
// "po-code TAB locale-name TAB 0xLANGID TAB code-page TAB name". With the
// English library it then lists the texts that language must translate
// because its code page cannot hold them, one
// "must-translate TAB number TAB characters" line each.
#include <cstdio>
#include <iostream>

#include "command.h"
#include "languages.h"
#include "string_library.h"
#include "substitutes.h"
#include "template_export.h"

namespace strtable {
namespace {

void print(const translation::Language& language) {
  char id[8];
  std::snprintf(id, sizeof id, "0x%04X", static_cast<unsigned>(language.languageId));
  std::cout << language.poCode << "\t" << language.localeName << "\t" << id << "\t"
            << language.codePage << "\t" << language.englishName << "\n";
}

}  // namespace

// The translatable texts of `english` that `language`'s code page cannot hold.
void printMustTranslate(const reader::StringLibrary& english,
                        const translation::Language& language) {
  for (uint32_t n = 0; n <= 0xFFFF; ++n) {
    const auto number = static_cast<uint16_t>(n);
    const auto text = english.view(number);
    if (!translation::translatable(number, text)) continue;
    const std::string lacking = translation::describeCharactersOutside(text, language.codePage);
    if (!lacking.empty()) std::cout << "must-translate\t" << number << "\t" << lacking << "\n";
  }
}

int runLanguage(const std::vector<std::string>& args) {
  if (args.size() > 2) return usageError("language", "expected [<code> [<english.dll>]]");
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
  if (args.size() == 2) {
    try {
      printMustTranslate(reader::StringLibrary::openFile(args[1]), *language);
    } catch (const reader::ReadError& e) {
      return usageError("language", e.what());
    }
  }
  return kOk;
}

}  // namespace strtable
