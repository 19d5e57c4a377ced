// What an application learns of a language library it loaded, the way
// docs/application.md tells it to: loaded by absolute path as an image
// resource (no search path, no code run); which language its string table is
// in, as its resources and its version block say; the locale of that
// language and its reading order; whether its version block is the English
// library's (the same release); and, for the numbers given, the text through
// LoadStringW, through LoadStringA, and the wide text converted to the
// system's code page and to the library's own.
// Usage: language_library <english library> <library> <output> [<number> ...]
// <output> gets "name=value" lines, then one line per number:
//   text <number> TAB <W> TAB <A> TAB <to the system's code page> TAB <to the library's>
// with the texts escaped as the string dumps escape them.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "string_dump_format.h"

namespace {

using string_dump::Hex;

constexpr int kBuffer = 1024;

std::string Escape(const std::wstring& text) {
  return string_dump::Escape(reinterpret_cast<const char16_t*>(text.data()), text.size());
}

std::string Escape(const std::string& bytes) {
  return string_dump::Escape(bytes.data(), bytes.size());
}

std::wstring Widen(const std::string& text) { return std::wstring(text.begin(), text.end()); }

std::string Version(DWORD high, DWORD low) {
  return std::to_string(HIWORD(high)) + "." + std::to_string(LOWORD(high)) + "." +
         std::to_string(HIWORD(low)) + "." + std::to_string(LOWORD(low));
}

// The fields of a version block that every library of one release shares,
// whatever its language.
struct Release {
  WORD language = 0;
  WORD codePage = 0;
  std::vector<std::pair<std::string, std::wstring>> fields;
  bool read = false;
};

constexpr const char* kReleaseKeys[] = {"CompanyName", "ProductName", "ProductVersion",
                                        "FileVersion", "OriginalFilename"};

Release ReadRelease(const wchar_t* path) {
  Release release;
  const DWORD size = GetFileVersionInfoSizeW(path, nullptr);
  std::vector<unsigned char> block(size);
  if (size == 0 || !GetFileVersionInfoW(path, 0, size, block.data())) return release;
  VS_FIXEDFILEINFO* fixed = nullptr;
  WORD* translation = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) ||
      length < sizeof *fixed ||
      !VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                      reinterpret_cast<void**>(&translation), &length) ||
      length < 2 * sizeof(WORD)) {
    return release;
  }
  release.language = translation[0];
  release.codePage = translation[1];
  release.fields.emplace_back("fixed file",
                              Widen(Version(fixed->dwFileVersionMS, fixed->dwFileVersionLS)));
  release.fields.emplace_back("fixed product",
                              Widen(Version(fixed->dwProductVersionMS, fixed->dwProductVersionLS)));
  // The string table's key is the language and code page of Translation.
  wchar_t table[16];
  std::swprintf(table, 16, L"%04X%04X", release.language, release.codePage);
  for (const char* key : kReleaseKeys) {
    const std::wstring query = std::wstring(L"\\StringFileInfo\\") + table + L"\\" + Widen(key);
    wchar_t* value = nullptr;
    const bool found =
        VerQueryValueW(block.data(), query.c_str(), reinterpret_cast<void**>(&value), &length);
    release.fields.emplace_back(key, found && value != nullptr ? std::wstring(value) : L"<absent>");
  }
  release.read = true;
  return release;
}

// "same", or the first field in which the library's block differs from the
// English one's.
std::string CompareReleases(const Release& english, const Release& library) {
  if (!english.read || !library.read) return "unknown: a version block cannot be read";
  for (size_t i = 0; i < english.fields.size(); ++i) {
    if (english.fields[i].second != library.fields[i].second) {
      return "differs: " + english.fields[i].first + " " + Escape(library.fields[i].second) +
             ", English " + Escape(english.fields[i].second);
    }
  }
  return "same";
}

// The language of the library's string table: the first string block's.
BOOL CALLBACK FirstLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR found) {
  *reinterpret_cast<WORD*>(found) = language;
  return FALSE;
}

std::string LocaleLines(WORD language) {
  wchar_t name[LOCALE_NAME_MAX_LENGTH];
  if (LCIDToLocaleName(MAKELCID(language, SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0) == 0) {
    return "locale=<error " + std::to_string(GetLastError()) + ">\n";
  }
  DWORD layout = 0;
  const bool known =
      GetLocaleInfoEx(name, LOCALE_IREADINGLAYOUT | LOCALE_RETURN_NUMBER,
                      reinterpret_cast<LPWSTR>(&layout), sizeof layout / sizeof(wchar_t)) != 0;
  return "locale=" + Escape(std::wstring(name)) + "\nreading-layout=" +
         (known ? std::to_string(layout) : "<error " + std::to_string(GetLastError()) + ">") + "\n";
}

std::string Converted(const std::wstring& text, UINT codePage) {
  const int size = WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                      nullptr, nullptr);
  return bytes;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 4) {
    std::fprintf(stderr,
                 "usage: language_library <english library> <library> <output> [<number> ...]\n");
    return 2;
  }
  // As an image resource: mapped as Windows maps a library, so that every
  // resource call reads it, but no code of it runs and nothing is searched.
  const HMODULE library =
      LoadLibraryExW(argv[2], nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (library == nullptr) {
    std::fprintf(stderr, "language_library: cannot load %ls as an image resource (error %lu)\n",
                 argv[2], GetLastError());
    return 1;
  }
  FILE* out = _wfopen(argv[3], L"wb");
  if (out == nullptr) {
    std::fprintf(stderr, "language_library: cannot write %ls\n", argv[3]);
    return 1;
  }

  WORD tableLanguage = 0;
  EnumResourceLanguagesW(library, MAKEINTRESOURCEW(6), MAKEINTRESOURCEW(2), FirstLanguage,
                         reinterpret_cast<LONG_PTR>(&tableLanguage));
  const Release release = ReadRelease(argv[2]);
  std::string lines = "acp=" + std::to_string(GetACP()) + "\n";
  lines += "table-language=" + Hex(tableLanguage) + "\n";
  lines += "translation=" + Hex(release.language) + " " + Hex(release.codePage) + "\n";
  lines += LocaleLines(tableLanguage);
  lines += "release=" + CompareReleases(ReadRelease(argv[1]), release) + "\n";
  for (int i = 4; i < argc; ++i) {
    const UINT number = static_cast<UINT>(std::wcstoul(argv[i], nullptr, 10));
    // The wide text through the pointer form, which hands back the text in
    // the library, not ended by a NUL, and its length.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(library, number, reinterpret_cast<LPWSTR>(&text), 0);
    const std::wstring wide = length > 0 ? std::wstring(text, static_cast<size_t>(length)) : L"";
    char ansi[kBuffer] = {};
    LoadStringA(library, number, ansi, kBuffer);
    lines += "text " + std::to_string(number) + "\t" + Escape(wide) + "\t" +
             Escape(std::string(ansi)) + "\t" + Escape(Converted(wide, CP_ACP)) + "\t" +
             Escape(Converted(wide, release.codePage)) + "\n";
  }
  std::fputs(lines.c_str(), out);
  FreeLibrary(library);
  return std::fclose(out) == 0 ? 0 : 1;
}
