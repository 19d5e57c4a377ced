// Runs the application's reference loader (strings/loader) on Windows' own
// locale functions, for the suite of the language rule:
//   language_folder_choice names                  every locale Windows knows:
//                                                 "name TAB langid TAB the name its langid gives"
//   language_folder_choice choose <dir> <name>... "name TAB folder" for each locale name
//   language_folder_choice langid <dir> <hex>...  "langid TAB name TAB folder TAB Windows' name"
//                                                 for each language id (Windows' name is
//                                                 LCIDToLocaleName's, or "error N")
//   language_folder_choice user <dir>             the same for GetUserDefaultUILanguage
//   language_folder_choice load <dir> <name>|- <number>
//                                                 the text LoadStringW gives from the library
//                                                 loaded for the locale ("-": the user's)
// A folder is printed "" for the English library. Text is UTF-8.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "corvmsg_loader.h"
#include "programs/utf8_text.h"

namespace {

void PrintLine(const std::wstring& line) {
  const std::string text = Utf8(line) + "\n";
  std::fwrite(text.data(), 1, text.size(), stdout);
}

std::wstring Hex(LANGID id) {
  wchar_t text[8];
  std::swprintf(text, 8, L"0x%04X", static_cast<unsigned>(id));
  return text;
}

std::vector<std::wstring> gNames;

BOOL CALLBACK AddName(LPWSTR name, DWORD, LPARAM) {
  gNames.emplace_back(name);
  return TRUE;
}

// "langid TAB name TAB folder TAB what LCIDToLocaleName itself gives": its
// name, or "error N".
std::wstring LanguageLine(const wchar_t* folderRoot, LANGID id) {
  wchar_t name[LOCALE_NAME_MAX_LENGTH];
  wchar_t folder[LOCALE_NAME_MAX_LENGTH];
  CorvmsgLocaleNameOf(id, name);
  CorvmsgChooseFolder(folderRoot, name, folder);
  wchar_t windows[LOCALE_NAME_MAX_LENGTH];
  const std::wstring windowsName =
      LCIDToLocaleName(MAKELCID(id, SORT_DEFAULT), windows, LOCALE_NAME_MAX_LENGTH, 0) > 0
          ? std::wstring(windows)
          : L"error " + std::to_wstring(GetLastError());
  return Hex(id) + L"\t" + name + L"\t" + folder + L"\t" + windowsName;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring command = argc > 1 ? argv[1] : L"";
  if (command == L"names") {
    if (!EnumSystemLocalesEx(AddName, LOCALE_ALL, 0, nullptr)) return 1;
    for (const std::wstring& name : gNames) {
      const LANGID id = LANGIDFROMLCID(LocaleNameToLCID(name.c_str(), 0));
      wchar_t named[LOCALE_NAME_MAX_LENGTH] = L"";
      LCIDToLocaleName(MAKELCID(id, SORT_DEFAULT), named, LOCALE_NAME_MAX_LENGTH, 0);
      PrintLine(name + L"\t" + Hex(id) + L"\t" + named);
    }
    return 0;
  }
  if (argc < 3) return 2;
  const wchar_t* folderRoot = argv[2];
  if (command == L"choose") {
    for (int i = 3; i < argc; ++i) {
      wchar_t folder[LOCALE_NAME_MAX_LENGTH];
      CorvmsgChooseFolder(folderRoot, argv[i], folder);
      PrintLine(std::wstring(argv[i]) + L"\t" + folder);
    }
    return 0;
  }
  if (command == L"langid") {
    for (int i = 3; i < argc; ++i)
      PrintLine(LanguageLine(folderRoot, static_cast<LANGID>(std::wcstoul(argv[i], nullptr, 16))));
    return 0;
  }
  if (command == L"user") {
    PrintLine(LanguageLine(folderRoot, GetUserDefaultUILanguage()));
    return 0;
  }
  if (command == L"load" && argc == 5) {
    const std::wstring locale = argv[3];
    HMODULE library = CorvmsgLoadLibrary(folderRoot, locale == L"-" ? nullptr : locale.c_str());
    if (!library) return 3;
    const wchar_t* text = nullptr;
    const int length = LoadStringW(library, static_cast<UINT>(std::wcstoul(argv[4], nullptr, 10)),
                                   reinterpret_cast<LPWSTR>(&text), 0);
    PrintLine(std::wstring(text ? text : L"", static_cast<size_t>(length > 0 ? length : 0)));
    FreeLibrary(library);
    return 0;
  }
  return 2;
}
