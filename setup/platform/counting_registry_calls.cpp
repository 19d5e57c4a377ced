/*
 * Forwards each registry call and hands back its status unchanged, counting the per-user failures
 * on the way. Opening a user key for writing records its handle, SetValueEx looks the handle up to
 * decide whether a failure counts, and CloseKey forgets it.
 */
#include "platform/counting_registry_calls.h"

namespace platform {

long CountingRegistryCalls::OpenKeyEx(RootHandle root, const char* subkey, std::uint32_t options,
                                      std::uint32_t access, KeyHandle* key) {
  const long status = calls_.OpenKeyEx(root, subkey, options, access, key);
  // kKeyWrite (0x20006) contains the kKeySetValue bit and kKeyRead (0x20019) does not, so a failed
  // open for reading is not counted.
  if (root == kCurrentUser && (access & kKeySetValue) != 0) {
    if (status == kSuccess) {
      userKeysForWriting_.insert(*key);
      // What is stored in a key that does not last is gone at the next logon.
      if (!calls_.KeyLasts(*key)) ++failedUserWrites_;
    } else {
      ++failedUserWrites_;
    }
  }
  return status;
}

long CountingRegistryCalls::CreateKey(RootHandle root, const char* subkey, KeyHandle* key) {
  const long status = calls_.CreateKey(root, subkey, key);
  if (status != kSuccess && root == kCurrentUser) ++failedUserWrites_;
  return status;
}

long CountingRegistryCalls::QueryValueEx(KeyHandle key, const char* name, std::uint32_t* type,
                                         unsigned char* data, std::uint32_t* size) {
  return calls_.QueryValueEx(key, name, type, data, size);
}

long CountingRegistryCalls::SetValueEx(KeyHandle key, const char* name, std::uint32_t type,
                                       const unsigned char* data, std::uint32_t size) {
  const long status = calls_.SetValueEx(key, name, type, data, size);
  if (status != kSuccess && userKeysForWriting_.contains(key)) ++failedUserWrites_;
  return status;
}

long CountingRegistryCalls::CloseKey(KeyHandle key) {
  // Forgotten at close, because a later key may get the same handle value.
  userKeysForWriting_.erase(key);
  return calls_.CloseKey(key);
}

}  // namespace platform
