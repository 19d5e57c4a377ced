#include "corvmsg_translation/languages.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <utility>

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
    {"he", "he-IL", "Hebrew", 0x040D, 1255},
    {"ar", "ar-SA", "Arabic (Saudi Arabia)", 0x0401, 1256},
    {"fa", "fa-IR", "Persian", 0x0429, 1256},
    {"ur", "ur-PK", "Urdu", 0x0420, 1256},
    {"th", "th-TH", "Thai", 0x041E, 874},
    {"et", "et-EE", "Estonian", 0x0425, 1257},
    {"lv", "lv-LV", "Latvian", 0x0426, 1257},
    {"lt", "lt-LT", "Lithuanian", 0x0427, 1257},
    {"vi", "vi-VN", "Vietnamese", 0x042A, 1258},
    // Regional and script variants with a folder of their own. The
    // application looks for the user's locale folder first, then the one
    // FolderFallbacks gives ("de-AT", then "de-DE"), then English.
    {"de_AT", "de-AT", "German (Austria)", 0x0C07, 1252},
    {"de_CH", "de-CH", "German (Switzerland)", 0x0807, 1252},
    {"en_GB", "en-GB", "English (United Kingdom)", 0x0809, 1252},
    {"es_MX", "es-MX", "Spanish (Mexico)", 0x080A, 1252},
    {"fr_BE", "fr-BE", "French (Belgium)", 0x080C, 1252},
    {"fr_CA", "fr-CA", "French (Canada)", 0x0C0C, 1252},
    {"fr_CH", "fr-CH", "French (Switzerland)", 0x100C, 1252},
    {"it_CH", "it-CH", "Italian (Switzerland)", 0x0810, 1252},
    {"nl_BE", "nl-BE", "Dutch (Belgium)", 0x0813, 1252},
    {"sr", "sr-Cyrl-RS", "Serbian (Cyrillic)", 0x281A, 1251},
    {"sr@latin", "sr-Latn-RS", "Serbian (Latin)", 0x241A, 1250},
    {"zh_HK", "zh-HK", "Chinese (Hong Kong)", 0x0C04, 950},
    {"zh_SG", "zh-SG", "Chinese (Singapore)", 0x1004, 936},
    {"qps-ploc", "qps-ploc", "Pseudo-locale", 0x0501, 1252},
};

// Other names of a row, as translation platforms write them (Weblate's
// "zh_Hans", gettext's "sr@cyrillic"), normalised.
const std::pair<std::string_view, std::string_view> kAliases[] = {
    {"zh-hans", "zh_CN"},
    {"zh-hans-cn", "zh_CN"},
    {"zh-hans-sg", "zh_SG"},
    {"zh-hant", "zh_TW"},
    {"zh-hant-tw", "zh_TW"},
    {"zh-hant-hk", "zh_HK"},
    {"sr-cyrl", "sr"},
    {"sr-rs", "sr"},
    {"sr-latn", "sr@latin"},
    {"sr-rs-latn", "sr@latin"},
    {"sr-rs-cyrl", "sr"},
    {"nb-no", "nb"},
    {"no", "nb"},
    {"ja-jp", "ja"},
    {"iw", "he"},  // Hebrew's former code, as Java still writes it
};

// The fallbacks that a row's language code alone does not give: Chinese by
// its script, which Windows names in the region for Hong Kong, Macao and
// Singapore, and Serbian by the script subtag its names always carry.
const FolderFallback kScriptFallbacks[] = {
    {"zh", "zh-CN"},    {"zh-Hans", "zh-CN"},      {"zh-Hant", "zh-TW"},      {"zh-HK", "zh-TW"},
    {"zh-MO", "zh-TW"}, {"sr-Latn", "sr-Latn-RS"}, {"sr-Cyrl", "sr-Cyrl-RS"},
};

// Languages whose Windows locales have no ANSI code page (Unicode-only
// locales): corvmsg.dll's texts must fit one, as the application reads them
// with the 8-bit LoadString, so no library can be built for them.
const std::pair<std::string_view, std::string_view> kWithoutCodePage[] = {
    {"am", "Amharic"},  {"as", "Assamese"},  {"bn", "Bengali"},  {"bo", "Tibetan"},
    {"dv", "Divehi"},   {"gu", "Gujarati"},  {"hi", "Hindi"},    {"hy", "Armenian"},
    {"ka", "Georgian"}, {"km", "Khmer"},     {"kn", "Kannada"},  {"kok", "Konkani"},
    {"lo", "Lao"},      {"ml", "Malayalam"}, {"mr", "Marathi"},  {"ne", "Nepali"},
    {"or", "Odia"},     {"pa", "Punjabi"},   {"sa", "Sanskrit"}, {"si", "Sinhala"},
    {"syr", "Syriac"},  {"ta", "Tamil"},     {"te", "Telugu"},
};

// "de_DE", "de-de" and "DE-DE" all become "de-de"; gettext's script
// modifiers become script subtags ("sr@latin" and "sr_Latn" are "sr-latn"),
// and a charset suffix is dropped ("de_DE.UTF-8").
std::string Normalised(std::string_view code) {
  code = code.substr(0, code.find('.'));
  std::string out;
  for (char c : code)
    out += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& [modifier, subtag] : {std::pair{"@latin", "-latn"}, {"@cyrillic", "-cyrl"}})
    if (const size_t at = out.find(modifier); at != std::string::npos)
      out.replace(at, std::string_view(modifier).size(), subtag);
  return out;
}

const Language* FindExactly(const std::string& wanted) {
  for (const Language& language : kLanguages)
    if (Normalised(language.poCode) == wanted || Normalised(language.localeName) == wanted)
      return &language;
  return nullptr;
}

}  // namespace

const std::vector<Language>& Languages() { return kLanguages; }

const Language* FindLanguage(std::string_view code) {
  const std::string wanted = Normalised(code);
  if (const Language* language = FindExactly(wanted)) return language;
  for (const auto& [alias, poCode] : kAliases)
    if (alias == wanted) return FindExactly(Normalised(poCode));
  return nullptr;
}

std::string WhyNoLanguage(std::string_view code) {
  const std::string wanted = Normalised(code);
  const std::string primary = wanted.substr(0, wanted.find('-'));
  const std::string quoted = "\"" + std::string(code) + "\"";
  for (const auto& [language, name] : kWithoutCodePage)
    if (language == primary)
      return quoted + " is " + std::string(name) +
             ", which Windows gives no ANSI code page (its locales are Unicode-only); "
             "corvmsg.dll's texts must fit one for the 8-bit LoadString, so the kit cannot build "
             "it: its users get the English library";
  // The language's main row ("ar" for "ar_EG"), else a regional one.
  const Language* sameLanguage = FindExactly(primary);
  for (const Language& language : kLanguages)
    if (!sameLanguage && Normalised(language.poCode).starts_with(primary + "-"))
      sameLanguage = &language;
  if (sameLanguage)
    return "no row for " + quoted + ": the table has " + std::string(sameLanguage->englishName) +
           " as " + std::string(sameLanguage->poCode) + " (" +
           std::string(sameLanguage->localeName) +
           "); a region it lacks is not built as another one, whose language id it would carry "
           "(strtable language lists the rows)";
  return "no language " + quoted + " in the table (strtable language lists the codes it builds)";
}

const std::vector<FolderFallback>& FolderFallbacks() {
  static const std::vector<FolderFallback> kFallbacks = [] {
    std::vector<FolderFallback> fallbacks;
    // A row whose code is a language alone ("pt", not "pt_BR") is its
    // language's main folder.
    for (const Language& language : kLanguages)
      if (&language != &EnglishLanguage() &&
          std::all_of(language.poCode.begin(), language.poCode.end(),
                      [](char c) { return c >= 'a' && c <= 'z'; }))
        fallbacks.push_back({language.poCode, language.localeName});
    fallbacks.insert(fallbacks.end(), std::begin(kScriptFallbacks), std::end(kScriptFallbacks));
    return fallbacks;
  }();
  return kFallbacks;
}

const Language& EnglishLanguage() { return kLanguages.front(); }

const Language& PseudoLanguage() { return kLanguages.back(); }

}  // namespace corvmsg_translation
