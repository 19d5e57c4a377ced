#include <windows.h>

#include "platform/win32/win32_platform.h"

namespace platform {
namespace {

// The predefined keys are 32-bit numbers that the API sign-extends to a
// handle on 64-bit Windows.
HKEY RootKey(RootHandle root) {
  // With 64-bit handles 0x80000001 becomes 0xFFFFFFFF80000001.
  return reinterpret_cast<HKEY>(static_cast<LONG_PTR>(static_cast<LONG>(root)));
}

HKEY OpenedKey(KeyHandle key) { return reinterpret_cast<HKEY>(key); }

KeyHandle FromHkey(HKEY key) { return reinterpret_cast<KeyHandle>(key); }

// The subkey that the probe below creates and deletes again.
constexpr char kProbeSubkey[] = "Usernest lasting-key probe";

}  // namespace

long Win32RegistryCalls::OpenKeyEx(RootHandle root, const char* subkey, std::uint32_t options,
                                   std::uint32_t access, KeyHandle* key) {
  HKEY opened = nullptr;
  const LONG status = RegOpenKeyExA(RootKey(root), subkey, options, access, &opened);
  if (status == ERROR_SUCCESS) *key = FromHkey(opened);
  return status;
}

long Win32RegistryCalls::CreateKey(RootHandle root, const char* subkey, KeyHandle* key) {
  HKEY created = nullptr;
  const LONG status = RegCreateKeyA(RootKey(root), subkey, &created);
  if (status == ERROR_SUCCESS) *key = FromHkey(created);
  return status;
}

long Win32RegistryCalls::QueryValueEx(KeyHandle key, const char* name, std::uint32_t* type,
                                      unsigned char* data, std::uint32_t* size) {
  // DWORD is unsigned long, not std::uint32_t, so locals stand between the API and the caller's
  // pointers; the size is copied back on failure too.
  DWORD valueType = type != nullptr ? *type : 0;
  DWORD byteCount = size != nullptr ? *size : 0;
  const LONG status = RegQueryValueExA(OpenedKey(key), name, nullptr, &valueType, data,
                                       size != nullptr ? &byteCount : nullptr);
  if (type != nullptr) *type = valueType;
  if (size != nullptr) *size = byteCount;
  return status;
}

long Win32RegistryCalls::SetValueEx(KeyHandle key, const char* name, std::uint32_t type,
                                    const unsigned char* data, std::uint32_t size) {
  return RegSetValueExA(OpenedKey(key), name, 0, type, data, size);
}

long Win32RegistryCalls::CloseKey(KeyHandle key) { return RegCloseKey(OpenedKey(key)); }

// The registry refuses a lasting subkey below a volatile key with
// ERROR_CHILD_MUST_BE_VOLATILE, so the probe asks for one; where it gets one
// it deletes it again at once, so the probe leaves nothing behind. When the
// probe cannot tell (the user may not create subkeys there), the key counts
// as lasting, as it did before anyone asked.
bool Win32RegistryCalls::KeyLasts(KeyHandle key) {
  HKEY probe = nullptr;
  DWORD disposition = 0;
  const LONG status =
      RegCreateKeyExA(OpenedKey(key), kProbeSubkey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ,
                      nullptr, &probe, &disposition);
  if (status == ERROR_CHILD_MUST_BE_VOLATILE) return false;
  if (status != ERROR_SUCCESS) return true;
  RegCloseKey(probe);
  if (disposition == REG_CREATED_NEW_KEY) RegDeleteKeyA(OpenedKey(key), kProbeSubkey);
  return true;
}

}  // namespace platform
