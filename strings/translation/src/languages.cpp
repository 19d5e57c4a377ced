#include "corvmsg_translation/languages.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace corvmsg_translation {
namespace {

// One row per language: the ANSI code page is the one Windows uses for that
// language's locale, so LoadStringA gives the same text as LoadStringW.
const std::vector<Language> kLanguages = {
    {"en", "en-US", "English (United States)", 0x0409, 1252},
    {"de", "de-DE", "German", 0x0407, 1252},
    {"fr", "fr-FR", "French", 0x040C, 1252},
    {"es", "es-ES", "Spanish", 0x0C0A, 1252},
    {"it", "it-IT", "Italian", 0x0410, 1252},
    {"nl", "nl-NL", "Dutch", 0x0413, 1252},
    {"pt_BR", "pt-BR", "Portuguese (Brazil)", 0x0416, 1252},
    {"pt", "pt-PT", "Portuguese (Portugal)", 0x0816, 1252},
    {"da", "da-DK", "Danish", 0x0406, 1252},
    {"sv", "sv-SE", "Swedish", 0x041D, 1252},
    {"nb", "nb-NO", "Norwegian (Bokmal)", 0x0414, 1252},
    {"fi", "fi-FI", "Finnish", 0x040B, 1252},
    {"pl", "pl-PL", "Polish", 0x0415, 1250},
    {"cs", "cs-CZ", "Czech", 0x0405, 1250},
    {"hu", "hu-HU", "Hungarian", 0x040E, 1250},
    {"ru", "ru-RU", "Russian", 0x0419, 1251},
    {"uk", "uk-UA", "Ukrainian", 0x0422, 1251},
    {"el", "el-GR", "Greek", 0x0408, 1253},
    {"tr", "tr-TR", "Turkish", 0x041F, 1254},
    {"ja", "ja-JP", "Japanese", 0x0411, 932},
    {"zh_CN", "zh-CN", "Chinese (Simplified)", 0x0804, 936},
    {"ko", "ko-KR", "Korean", 0x0412, 949},
    {"zh_TW", "zh-TW", "Chinese (Traditional)", 0x0404, 950},
    {"qps-ploc", "qps-ploc", "Pseudo-locale", 0x0501, 1252},
};

// "de_DE", "de-de" and "DE-DE" all become "de-de".
std::string normalised(std::string_view code) {
  std::string out;
  for (char c : code)
    out += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

const std::vector<Language>& languages() { return kLanguages; }

const Language* findLanguage(std::string_view code) {
  const std::string wanted = normalised(code);
  for (const Language& language : kLanguages)
    if (normalised(language.poCode) == wanted || normalised(language.localeName) == wanted)
      return &language;
  return nullptr;
}

const Language& englishLanguage() { return kLanguages.front(); }

const Language& pseudoLanguage() { return kLanguages.back(); }

}  // namespace corvmsg_translation
