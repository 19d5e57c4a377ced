// A key of the portable registry: its subkeys and values, found by name
// without regard to case in constant time and kept in the order in which
// their names were first given; a name keeps the spelling it was first given.
// Value data are the registry's raw bytes (strings as UTF-16LE).
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/portable/named_list.h"

namespace platform {

// REG_SZ, REG_EXPAND_SZ and REG_MULTI_SZ: data that is text (UTF-16 in the
// registry, the ANSI code page across the 8-bit calls).
inline bool IsStringType(std::uint32_t type) {
  return type == kRegSz || type == kRegExpandSz || type == kRegMultiSz;
}

struct RegValue {
  std::u16string name;  // empty: the key's default value
  std::uint32_t type = 0;
  std::vector<std::uint8_t> data;
};

class RegKey {
 public:
  explicit RegKey(std::u16string name = {}) : name_(std::move(name)) {}

  const std::u16string& Name() const { return name_; }

  RegKey* FindSubkey(std::u16string_view name);
  const RegKey* FindSubkey(std::u16string_view name) const;
  // Finds the subkey or adds it.
  RegKey& Subkey(std::u16string_view name);
  bool RemoveSubkey(std::u16string_view name);
  const std::list<RegKey>& Subkeys() const { return subkeys_.All(); }

  const RegValue* FindValue(std::u16string_view name) const;
  // Replaces the data of an existing value (keeping its name) or adds it.
  void SetValue(std::u16string_view name, std::uint32_t type, std::vector<std::uint8_t> data);
  bool RemoveValue(std::u16string_view name);
  const std::list<RegValue>& Values() const { return values_.All(); }

  void Clear();

 private:
  std::u16string name_;
  NamedList<RegKey> subkeys_;  // stable addresses for open handles
  NamedList<RegValue> values_;
};

inline const std::u16string& NameOf(const RegKey& key) { return key.Name(); }
inline const std::u16string& NameOf(const RegValue& value) { return value.name; }

// Raw bytes of a REG_SZ holding `text` and its terminating NUL.
std::vector<std::uint8_t> StringData(std::u16string_view text);

}  // namespace platform
