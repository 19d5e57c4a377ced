// Describes a string library as Windows sees it: loads it, fetches every
// string number with LoadStringW and LoadStringA at several buffer sizes, and
// reads its version block with GetFileVersionInfoW.
// Usage: corvmsg_dump [--load] <library> <output file>
// Without --load the library is loaded as a data file. With --load it is
// loaded as the application loads it, with LoadLibraryW: its load entry runs
// (and must succeed), threads start and end while it is loaded, each
// fetching every number, and it is freed at the end; a last line says what
// the threads found and whether the library was freed.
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

constexpr int kThreads = 4;

// How many numbers have a text, through LoadStringW's pointer form.
DWORD WINAPI CountTexts(void* library) {
  DWORD count = 0;
  for (UINT id = 0; id <= 0xFFFF; ++id) {
    const wchar_t* text = nullptr;
    if (LoadStringW(static_cast<HMODULE>(library), id, reinterpret_cast<LPWSTR>(&text), 0) > 0) {
      ++count;
    }
  }
  return count;
}

// Starts threads that fetch from the loaded library, one after another, and
// says how many texts each found. One at a time: 32-bit Wine under qemu-user,
// the only way these machines run it, crashes with threads that run side by
// side, whatever they call.
std::string ThreadsLine(HMODULE library) {
  std::string line = "threads texts=";
  for (int i = 0; i < kThreads; ++i) {
    HANDLE thread = CreateThread(nullptr, 0, CountTexts, library, 0, nullptr);
    if (thread == nullptr) return "threads not started\n";
    WaitForSingleObject(thread, INFINITE);
    DWORD count = 0;
    GetExitCodeThread(thread, &count);
    CloseHandle(thread);
    line += std::to_string(count) + (i + 1 < kThreads ? "," : "");
  }
  return line + "\n";
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const bool asCode = argc == 4 && std::wstring(argv[1]) == L"--load";
  if (argc != 3 && !asCode) {
    std::fprintf(stderr, "usage: corvmsg_dump [--load] <library> <output file>\n");
    return 2;
  }
  const wchar_t* path = argv[argc - 2];
  HMODULE library =
      asCode ? LoadLibraryW(path) : LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (library == nullptr) {
    std::fprintf(stderr, "corvmsg_dump: cannot load %ls%s (error %lu)\n", path,
                 asCode ? "" : " as a data file", GetLastError());
    return 1;
  }
  FILE* out = _wfopen(argv[argc - 1], L"wb");
  if (out == nullptr) {
    std::fprintf(stderr, "corvmsg_dump: cannot write %ls\n", argv[argc - 1]);
    return 1;
  }

  std::fprintf(out, "acp=%u\n", GetACP());
  const std::string threads = asCode ? ThreadsLine(library) : "";
  for (UINT id = 0; id <= 0xFFFF; ++id) {
    const std::string line =
        std::to_string(id) + WideFields(library, id) + AnsiFields(library, id) + "\n";
    std::fputs(line.c_str(), out);
  }
  const bool freed = FreeLibrary(library) != 0;
  std::fputs(VersionLines(path).c_str(), out);
  if (asCode) std::fprintf(out, "%sfreed=%d\n", threads.c_str(), freed ? 1 : 0);
  return std::fclose(out) == 0 ? 0 : 1;
}
