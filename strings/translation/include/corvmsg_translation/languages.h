// The languages a translated corvmsg.dll can be built for: the PO file's
// language code, the Windows locale name that names the DLL's folder, the
// language id of its resources and the ANSI code page its texts must fit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvmsg_translation {

struct Language {
  std::string_view poCode;       // as the PO header's "Language:" writes it: "de", "pt_BR"
  std::string_view localeName;   // Windows locale name, the DLL's folder: "de-DE"
  std::string_view englishName;  // for messages and comments
  uint16_t languageId = 0;       // LANGID of every resource: 0x0407
  uint16_t codePage = 0;         // ANSI code page of the language: 1252
};

const std::vector<Language>& Languages();

// The language a PO code or a locale name names ("de", "de_DE", "de-DE" all
// give German; "de_AT" Austrian German; "zh_Hans", "sr@latin" and "sr_Latn"
// their script's row); nullptr when the table has none. Case and a charset
// suffix (".UTF-8") are ignored. A region the table does not list is not
// taken for its language's main one: its library would carry another
// language id.
const Language* FindLanguage(std::string_view code);

// Why FindLanguage finds no row for `code`, in one message that names what
// is missing: a language Windows gives no ANSI code page ("hi"), a region
// the table lacks ("ar_EG"), or a code it does not know at all.
std::string WhyNoLanguage(std::string_view code);

// A leading part of a Windows locale name, cut where a subtag ends (a
// language "de", a language and script "zh-Hant", or a language and region
// "zh-HK"), and the folder whose library its users read when the folder of
// their own locale is not installed.
struct FolderFallback {
  std::string_view localeName;
  std::string_view folder;
};

// The kit's fallbacks: each language's main row for the language alone
// ("pt" to pt-PT, "es" to es-ES), and the scripts Windows writes in the
// region or the script subtag (Traditional Chinese for zh-HK and zh-MO,
// Simplified for zh-SG, Serbian by its script). English has none: its
// library is the one every other user reads.
const std::vector<FolderFallback>& FolderFallbacks();

// English (United States), the language of the untranslated library.
const Language& EnglishLanguage();

// The pseudo-locale for localisation testing.
const Language& PseudoLanguage();

}  // namespace corvmsg_translation
