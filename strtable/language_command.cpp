// strtable language [<code>]: prints the languages a translated library can
// be built for, or one of them, as
// "po-code TAB locale-name TAB 0xLANGID TAB code-page TAB name".
#include <iostream>

#include "command.h"
#include "common/hex.h"
#include "corvmsg_translation/languages.h"

namespace strtable {
namespace {

void print(const corvmsg_translation::Language& language) {
  std::cout << language.poCode << "\t" << language.localeName << "\t"
            << common::Hex(language.languageId, 4) << "\t" << language.codePage << "\t"
            << language.englishName << "\n";
}

}  // namespace

int runLanguage(const Invocation& call) {
  const std::vector<std::string>& args = call.operands;
  if (args.empty()) {
    for (const corvmsg_translation::Language& language : corvmsg_translation::languages())
      print(language);
    return kOk;
  }
  const corvmsg_translation::Language* language = corvmsg_translation::findLanguage(args[0]);
  if (!language) {
    std::cerr << "strtable language: no language \"" << args[0]
              << "\" (strtable language lists them)\n";
    return kFailed;
  }
  print(*language);
  return kOk;
}

}  // namespace strtable
