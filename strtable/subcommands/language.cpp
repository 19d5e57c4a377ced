// strtable language [<code> [<english.dll>]]: prints the languages a
// translated library can be built for, or one of them, as
// "po-code TAB locale-name TAB 0xLANGID TAB code-page TAB name". With the
// English library it then lists the texts that language must translate
// because its code page cannot hold them, one
// "must-translate TAB number TAB characters" line each. --c-header=FILE
// writes, instead, the C header the application's loader reads: every
// language's folder and language id, and the fallbacks of the folder rule.
#include <iostream>
#include <sstream>

#include "command_table.h"
#include "common/hex.h"
#include "corvmsg_translation/languages.h"
#include "corvmsg_translation/substitutes.h"
#include "corvmsg_translation/template_export.h"
#include "english_library.h"
#include "exit_status.h"
#include "print_or_write.h"
#include "reader/string_library.h"
#include "usage.h"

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

// The header: plain C, so that a C or C++ application compiles it as it
// stands; the folder rule itself is told in its comment.
std::string FoldersHeader() {
  std::ostringstream out;
  out << "/* corvmsg.dll's language folders, written by strtable language --c-header\n"
         "   from the kit's table of languages; corvmsg_loader.c reads it.\n\n"
         "   The rule: a user whose locale name (GetUserDefaultUILanguage through\n"
         "   LCIDToLocaleName) names an installed folder reads that folder's library;\n"
         "   else the folder of the longest fallback whose name begins the locale name\n"
         "   and ends where one of its subtags ends, when that folder is installed;\n"
         "   else the English corvmsg.dll. */\n"
         "#ifndef CORVMSG_LANGUAGES_H\n"
         "#define CORVMSG_LANGUAGES_H\n\n"
         "#include <wchar.h>\n\n"
         "/* Every folder a language library can be built in, by the language id of\n"
         "   its resources: also the name of a language Windows cannot name\n"
         "   (LCIDToLocaleName fails for the pseudo-locale 0x0501). */\n"
         "static const struct CorvmsgLanguageFolder {\n"
         "  unsigned short languageId;\n"
         "  const wchar_t* folder;\n"
         "} kCorvmsgLanguageFolders[] = {\n";
  for (const corvmsg_translation::Language& language : corvmsg_translation::Languages())
    if (&language != &corvmsg_translation::EnglishLanguage())
      out << "    {" << common::Hex(language.languageId, 4) << ", L\"" << language.localeName
          << "\"}, /* " << language.englishName << " */\n";
  out << "};\n\n"
         "/* The folder a locale without a folder of its own reads. */\n"
         "static const struct CorvmsgFolderFallback {\n"
         "  const wchar_t* localeName;\n"
         "  const wchar_t* folder;\n"
         "} kCorvmsgFolderFallbacks[] = {\n";
  for (const corvmsg_translation::FolderFallback& fallback : corvmsg_translation::FolderFallbacks())
    out << "    {L\"" << fallback.localeName << "\", L\"" << fallback.folder << "\"},\n";
  out << "};\n\n"
         "#endif\n";
  return out.str();
}

}  // namespace

int RunLanguage(const Invocation& call) {
  const std::vector<std::string>& args = call.operands;
  if (const std::string header = call.Option("c-header"); !header.empty()) {
    if (!args.empty()) return UsageError(call.command, "--c-header takes no <code>");
    return PrintOrWrite(call.command, &header, FoldersHeader());
  }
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
