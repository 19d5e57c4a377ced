// Describes a string library as Windows sees it: loads it as a data file,
// fetches every string number with LoadStringW and LoadStringA at several
// buffer sizes, and reads its version block with GetFileVersionInfoW.
// Usage: corvmsg_dump <library> <output file>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "string_dump_format.h"

namespace {

using string_dump::Field;
using string_dump::Hex;

std::string WideFields(HMODULE library, UINT id) {
  std::string line;
  const char16_t* resource = nullptr;
  const int length = LoadStringW(library, id, reinterpret_cast<LPWSTR>(&resource), 0);
  line += Field("W", 0, length,
                resource != nullptr && length > 0 ? string_dump::Escape(resource, length) : "");
  for (const int size : string_dump::kBufferSizes) {
    std::vector<char16_t> buffer(size, string_dump::kWideSentinel);
    const int result = LoadStringW(library, id, reinterpret_cast<LPWSTR>(buffer.data()), size);
    line += Field("W", size, result,
                  string_dump::TouchedPart(buffer.data(), size, string_dump::kWideSentinel));
  }
  return line;
}

std::string AnsiFields(HMODULE library, UINT id) {
  std::string line;
  for (const int size : string_dump::kBufferSizes) {
    std::vector<char> buffer(size, string_dump::kByteSentinel);
    const int result = LoadStringA(library, id, buffer.data(), size);
    line += Field("A", size, result,
                  string_dump::TouchedPart(buffer.data(), size, string_dump::kByteSentinel));
  }
  return line;
}

std::wstring Widen(const char* text) {
  return std::wstring(text, text + std::char_traits<char>::length(text));
}

std::string VersionLines(const wchar_t* path) {
  const DWORD size = GetFileVersionInfoSizeW(path, nullptr);
  std::vector<unsigned char> block(size);
  if (size == 0 || !GetFileVersionInfoW(path, 0, size, block.data())) return "version absent\n";

  std::string lines;
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) &&
      fixed != nullptr) {
    lines += "version signature=" + Hex(fixed->dwSignature) +
             " struct=" + Hex(fixed->dwStrucVersion) + " file=" + Hex(fixed->dwFileVersionMS) +
             "," + Hex(fixed->dwFileVersionLS) + " product=" + Hex(fixed->dwProductVersionMS) +
             "," + Hex(fixed->dwProductVersionLS) + " flagsmask=" + Hex(fixed->dwFileFlagsMask) +
             " flags=" + Hex(fixed->dwFileFlags) + " os=" + Hex(fixed->dwFileOS) +
             " type=" + Hex(fixed->dwFileType) + " subtype=" + Hex(fixed->dwFileSubtype) +
             " date=" + Hex(fixed->dwFileDateMS) + "," + Hex(fixed->dwFileDateLS) + "\n";
  } else {
    lines += "version fixed absent\n";
  }

  for (const char* key : string_dump::kVersionKeys) {
    const std::wstring query =
        L"\\StringFileInfo\\" + Widen(string_dump::kStringTableKey) + L"\\" + Widen(key);
    wchar_t* value = nullptr;
    lines += std::string("version ") + key + "=";
    if (VerQueryValueW(block.data(), query.c_str(), reinterpret_cast<void**>(&value), &length) &&
        value != nullptr) {
      lines += string_dump::Escape(reinterpret_cast<const char16_t*>(value), wcslen(value));
    } else {
      lines += "<absent>";
    }
    lines += "\n";
  }

  WORD* words = nullptr;
  lines += "version Translation=";
  if (VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&words),
                     &length) &&
      words != nullptr) {
    for (UINT i = 0; i < length / sizeof(WORD); ++i) {
      if (i) lines += " ";
      lines += Hex(words[i]);
    }
  } else {
    lines += "<absent>";
  }
  return lines + "\n";
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: corvmsg_dump <library> <output file>\n");
    return 2;
  }
  HMODULE library = LoadLibraryExW(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (library == nullptr) {
    std::fprintf(stderr, "corvmsg_dump: cannot load %ls as a data file (error %lu)\n", argv[1],
                 GetLastError());
    return 1;
  }
  FILE* out = _wfopen(argv[2], L"wb");
  if (out == nullptr) {
    std::fprintf(stderr, "corvmsg_dump: cannot write %ls\n", argv[2]);
    return 1;
  }

  std::fprintf(out, "acp=%u\n", GetACP());
  for (UINT id = 0; id <= 0xFFFF; ++id) {
    const std::string line =
        std::to_string(id) + WideFields(library, id) + AnsiFields(library, id) + "\n";
    std::fputs(line.c_str(), out);
  }
  FreeLibrary(library);
  std::fputs(VersionLines(argv[1]).c_str(), out);
  return std::fclose(out) == 0 ? 0 : 1;
}
