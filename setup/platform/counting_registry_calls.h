// The per-user writes that did not last, counted on either side of the seam:
// the registry calls of one implementation passed on unchanged, with a count
// of the creates and writes below HKEY_CURRENT_USER that failed or will not
// last. The Registry module reports none of them to its callers (a failed
// create or write is silent); the count lets the exit status say that the
// user's settings are incomplete.
#pragma once

#include <cstdint>
#include <set>

#include "platform/platform.h"

namespace platform {

class CountingRegistryCalls final : public RegistryCalls {
 public:
  explicit CountingRegistryCalls(RegistryCalls& calls) : calls_(calls) {}

  long OpenKeyEx(RootHandle root, const char* subkey, std::uint32_t options, std::uint32_t access,
                 KeyHandle* key) override;
  long CreateKey(RootHandle root, const char* subkey, KeyHandle* key) override;
  long QueryValueEx(KeyHandle key, const char* name, std::uint32_t* type, unsigned char* data,
                    std::uint32_t* size) override;
  long SetValueEx(KeyHandle key, const char* name, std::uint32_t type, const unsigned char* data,
                  std::uint32_t size) override;
  long CloseKey(KeyHandle key) override;
  bool KeyLasts(KeyHandle key) override { return calls_.KeyLasts(key); }

  // The failures so far: a key of HKEY_CURRENT_USER not created, not opened
  // for writing, or opened for writing but not lasting (what is stored there
  // is gone at the next logon), and a value not stored in a key of
  // HKEY_CURRENT_USER opened for writing. Reads never count.
  std::uint32_t FailedUserWrites() const { return failedUserWrites_; }

 private:
  RegistryCalls& calls_;
  // Keys of HKEY_CURRENT_USER open for writing, whose failed stores count.
  std::set<KeyHandle> userKeysForWriting_;
  std::uint32_t failedUserWrites_ = 0;
};

}  // namespace platform
