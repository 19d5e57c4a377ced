// Creates a key of HKEY_CURRENT_USER as volatile (REG_OPTION_VOLATILE): it
// lives only as long as the loaded registry, and the registry then refuses
// to create a lasting key below it (error 1021, ERROR_CHILD_MUST_BE_VOLATILE).
// Every create and write that usernest makes below it fails, as they would
// for a user whose branch the registry will not store.
//
// Usage: volatile_key SUBKEY. Exits 1, saying why, when the key cannot be
// created or exists already (an existing key would stay as it is).
#include <windows.h>

#include <cstdio>

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: volatile_key SUBKEY\n", stderr);
    return 1;
  }
  HKEY key = nullptr;
  DWORD disposition = 0;
  const LONG status = RegCreateKeyExW(HKEY_CURRENT_USER, argv[1], 0, nullptr, REG_OPTION_VOLATILE,
                                      KEY_WRITE, nullptr, &key, &disposition);
  if (status != ERROR_SUCCESS) {
    std::fprintf(stderr, "RegCreateKeyExW failed with %ld\n", static_cast<long>(status));
    return 1;
  }
  RegCloseKey(key);
  if (disposition != REG_CREATED_NEW_KEY) {
    std::fputs("the key exists already and stays as it is\n", stderr);
    return 1;
  }
  return 0;
}
