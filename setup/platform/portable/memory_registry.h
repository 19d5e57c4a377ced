// The portable registry: the predefined roots with their key trees in memory,
// reached through the 8-bit registry calls with Windows semantics. Names
// compare without regard to case; a missing key or value gives 2; data that
// does not fit the caller's buffer gives 234. Strings are kept as UTF-16 and
// converted to and from the ANSI code page at the call, as the 8-bit calls do.
// Only HKEY_CURRENT_USER is writable, as for an ordinary user; the other
// roots answer writes with 5 (access denied).
#pragma once

#include <map>

#include "platform/platform.h"
#include "platform/portable/reg_key.h"

namespace platform {

class MemoryRegistry final : public RegistryCalls {
 public:
  MemoryRegistry();

  // The tree of a predefined root, for loading and saving; null for others.
  RegKey* Root(RootHandle root);

  long OpenKeyEx(RootHandle root, const char* subkey, std::uint32_t options, std::uint32_t access,
                 KeyHandle* key) override;
  long CreateKey(RootHandle root, const char* subkey, KeyHandle* key) override;
  long QueryValueEx(KeyHandle key, const char* name, std::uint32_t* type, unsigned char* data,
                    std::uint32_t* size) override;
  long SetValueEx(KeyHandle key, const char* name, std::uint32_t type, const unsigned char* data,
                  std::uint32_t size) override;
  long CloseKey(KeyHandle key) override;

  // Keys opened or created and not closed yet.
  std::size_t OpenKeyCount() const { return open_.size(); }

 private:
  struct OpenKey {
    RegKey* key;
    bool writable;
  };

  KeyHandle Register(RegKey* key, bool writable);

  std::map<RootHandle, RegKey> roots_;
  std::map<KeyHandle, OpenKey> open_;
  KeyHandle nextHandle_ = 0x100;
};

}  // namespace platform
