// A key of the portable registry: its subkeys and values, found by name
// without regard to case; a name keeps the spelling it was first given.
// Value data are the registry's raw bytes (strings as UTF-16LE).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
  const std::vector<std::unique_ptr<RegKey>>& Subkeys() const { return subkeys_; }

  const RegValue* FindValue(std::u16string_view name) const;
  // Replaces the data of an existing value (keeping its name) or adds it.
  void SetValue(std::u16string_view name, std::uint32_t type, std::vector<std::uint8_t> data);
  bool RemoveValue(std::u16string_view name);
  const std::vector<RegValue>& Values() const { return values_; }

  void Clear();

 private:
  std::u16string name_;
  std::vector<std::unique_ptr<RegKey>> subkeys_;  // stable addresses for open handles
  std::vector<RegValue> values_;
};

// Raw bytes of a REG_SZ holding `text` and its terminating NUL.
std::vector<std::uint8_t> StringData(std::u16string_view text);
