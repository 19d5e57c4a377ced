// Prints a key of HKEY_CURRENT_USER and everything below it byte for byte,
// in the format of the portable reader's dump (reg_file_dump): one line per
// key, "K\t<path>", and one per value, "V\t<path>\t<name>\t<type>\t<hex
// bytes>", with paths from below HKEY_CURRENT_USER and names in UTF-8.
// Exits 1 when the key does not exist.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "utf8_text.h"

namespace {

void Dump(HKEY key, const std::wstring& path) {
  std::printf("K\t%s\n", Utf8(path).c_str());
  DWORD subkeyCount = 0, longestSubkey = 0, valueCount = 0, longestName = 0, longestData = 0;
  if (RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subkeyCount, &longestSubkey, nullptr,
                       &valueCount, &longestName, &longestData, nullptr,
                       nullptr) != ERROR_SUCCESS) {
    return;
  }
  for (DWORD i = 0; i < valueCount; ++i) {
    std::vector<wchar_t> name(longestName + 1);
    std::vector<BYTE> data(longestData + 1);
    DWORD nameSize = static_cast<DWORD>(name.size());
    DWORD dataSize = static_cast<DWORD>(data.size());
    DWORD type = 0;
    if (RegEnumValueW(key, i, name.data(), &nameSize, nullptr, &type, data.data(), &dataSize) !=
        ERROR_SUCCESS) {
      continue;
    }
    std::printf("V\t%s\t%s\t%lu\t", Utf8(path).c_str(),
                Utf8(std::wstring(name.data(), nameSize)).c_str(),
                static_cast<unsigned long>(type));
    for (DWORD b = 0; b < dataSize; ++b) std::printf("%02x", data[b]);
    std::printf("\n");
  }
  for (DWORD i = 0; i < subkeyCount; ++i) {
    std::vector<wchar_t> name(longestSubkey + 1);
    DWORD nameSize = static_cast<DWORD>(name.size());
    if (RegEnumKeyExW(key, i, name.data(), &nameSize, nullptr, nullptr, nullptr, nullptr) !=
        ERROR_SUCCESS)
      continue;
    const std::wstring subkeyName(name.data(), nameSize);
    HKEY subkey = nullptr;
    if (RegOpenKeyExW(key, subkeyName.c_str(), 0, KEY_READ, &subkey) != ERROR_SUCCESS) continue;
    Dump(subkey, path + L"\\" + subkeyName);
    RegCloseKey(subkey);
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: registry_dump KEY-BELOW-HKEY_CURRENT_USER\n", stderr);
    return 2;
  }
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, argv[1], 0, KEY_READ, &key) != ERROR_SUCCESS) return 1;
  Dump(key, argv[1]);
  RegCloseKey(key);
  return 0;
}
