// strtable language [<code> [<english.dll>]]: prints the languages a
// translated library can be built for, or one of them, as
// "po-code TAB locale-name TAB 0xLANGID TAB code-page TAB name". With the
// English library it then lists the texts that language must translate
// because its code page cannot hold them, one
// "must-translate TAB number TAB characters" line each.
#include <iostream>

#include "command_table.h"
#include "common/hex.h"
#include "corvmsg_translation/languages.h"
#include "corvmsg_translation/substitutes.h"
#include "corvmsg_translation/template_export.h"
#include "english_library.h"
#include "exit_status.h"
#include "reader/string_library.h"

namespace strtable {
namespace {

void Print(const corvmsg_translation::Language& language) {
  std::cout << language.poCode << "\t" << language.localeName << "\t"
            << common::Hex(language.languageId, 4) << "\t" << language.codePage << "\t"
            << language.englishName << "\n";
}

// The translatable texts of `english` that `language`'s code page cannot hold.
void PrintMustTranslate(const reader::StringLibrary& english,
                        const corvmsg_translation::Language& language) {
  for (uint32_t n = 0; n <= 0xFFFF; ++n) {
    const auto number = static_cast<uint16_t>(n);
    const auto text = english.View(number);
    if (!corvmsg_translation::Translatable(number, text)) continue;
    const std::string lacking =
        corvmsg_translation::DescribeCharactersOutside(text, language.codePage);
    if (!lacking.empty()) std::cout << "must-translate\t" << number << "\t" << lacking << "\n";
  }
}

}  // namespace

int RunLanguage(const Invocation& call) {
  const std::vector<std::string>& args = call.operands;
  if (args.empty()) {
    for (const corvmsg_translation::Language& language : corvmsg_translation::Languages())
      Print(language);
    return kOk;
  }
  const corvmsg_translation::Language* language = corvmsg_translation::FindLanguage(args[0]);
  if (!language) {
    std::cerr << "strtable language: " << corvmsg_translation::WhyNoLanguage(args[0]) << "\n";
    return kFailed;
  }
  Print(*language);
  if (args.size() == 2)
    PrintMustTranslate(OpenEnglishLibrary(args[1], "the texts to translate are found in"),
                       *language);
  return kOk;
}

}  // namespace strtable
