// Reads a text value of HKEY_CURRENT_USER as an 8-bit program does (the
// application reads its folder values so) and says whether it names a folder.
// Usage: ansi_folder_value <key below HKEY_CURRENT_USER> <value name>
// (8-bit text in the system code page). Prints one line:
//   bytes=<hex of the value as RegQueryValueExA gives it, without its NUL>
//   folder=<1 when GetFileAttributesA finds a folder of that name, else 0>
//   long=<the folder's long name from GetLongPathNameW, in UTF-8>
// Exits 1 when the value cannot be read.
#include <windows.h>

#include <cstdio>
#include <string>

#include "utf8_text.h"

namespace {

std::wstring FromAnsi(const std::string& text) {
  if (text.empty()) return {};
  const int size =
      MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out.data(), size);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, argv[1], 0, KEY_READ, &key) != ERROR_SUCCESS) return 1;
  char data[1024] = {};
  DWORD size = sizeof data - 1;
  DWORD type = 0;
  const LONG read =
      RegQueryValueExA(key, argv[2], nullptr, &type, reinterpret_cast<BYTE*>(data), &size);
  RegCloseKey(key);
  if (read != ERROR_SUCCESS || type != REG_SZ) return 1;
  const std::string value(data);  // up to its NUL

  std::printf("bytes=");
  for (const char c : value) std::printf("%02x", static_cast<unsigned char>(c));
  const DWORD attributes = GetFileAttributesA(value.c_str());
  const bool folder = !value.empty() && attributes != INVALID_FILE_ATTRIBUTES &&
                      (attributes & FILE_ATTRIBUTE_DIRECTORY);
  wchar_t longName[1024] = {};
  const std::wstring wide = FromAnsi(value);
  if (!folder || GetLongPathNameW(wide.c_str(), longName, 1024) == 0) longName[0] = L'\0';
  std::printf(" folder=%d long=%s\n", folder ? 1 : 0, Utf8(longName).c_str());
  return 0;
}
