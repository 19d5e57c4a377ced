// The Windows side of the platform seam. The registry calls and the
// temporary folder forward to the real API; the message boxes come from
// SystemDialogs(), defined in a source file of its own so that another build
// can link a different dialog with the rest of the program.
#pragma once

#include <cstdint>
#include <set>

#include "platform/platform.h"

namespace platform {

class Win32RegistryCalls final : public RegistryCalls {
 public:
  long OpenKeyEx(RootHandle root, const char* subkey, std::uint32_t options, std::uint32_t access,
                 KeyHandle* key) override;
  long CreateKey(RootHandle root, const char* subkey, KeyHandle* key) override;
  long QueryValueEx(KeyHandle key, const char* name, std::uint32_t* type, unsigned char* data,
                    std::uint32_t* size) override;
  long SetValueEx(KeyHandle key, const char* name, std::uint32_t type, const unsigned char* data,
                  std::uint32_t size) override;
  long CloseKey(KeyHandle key) override;

  // The creates and writes below HKEY_CURRENT_USER that the registry
  // refused so far, or that will not last: a key not created, a key not
  // opened for writing, a key opened for writing that is volatile (what is
  // stored there is gone at the next logon), a value not stored. The
  // Registry module reports none of them to its callers; the count lets the
  // exit status say that the user's settings are incomplete.
  std::uint32_t FailedUserWrites() const { return failedUserWrites_; }

 private:
  // Keys of HKEY_CURRENT_USER open for writing, whose failed stores count.
  std::set<KeyHandle> userKeysForWriting_;
  std::uint32_t failedUserWrites_ = 0;
};

class Win32TempFolder final : public TempFolder {
 public:
  std::uint32_t TempPath(std::uint32_t size, char* buffer) override;
};

// The program's message boxes.
Dialogs& SystemDialogs();

}  // namespace platform
