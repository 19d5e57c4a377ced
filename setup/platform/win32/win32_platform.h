// The Windows side of the platform seam. The registry calls and the
// temporary folder forward to the real API (the count of failed per-user
// writes is the seam's own, in counting_registry_calls.h); the message boxes come from
// SystemDialogs(), defined in a source file of its own so that another build
// can link a different dialog with the rest of the program.
#pragma once

#include <cstdint>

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

  // The probe of a volatile key: see win32_registry.cpp.
  bool KeyLasts(KeyHandle key) override;
};

class Win32TempFolder final : public TempFolder {
 public:
  std::uint32_t TempPath(std::uint32_t size, char* buffer) override;
};

// The program's message boxes.
Dialogs& SystemDialogs();

}  // namespace platform
