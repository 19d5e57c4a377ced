#include "platform/portable/reg_key.h"

#include <algorithm>

#include "platform/portable/code_page.h"

RegKey* RegKey::FindSubkey(std::u16string_view name) {
  for (auto& key : subkeys_) {
    if (NamesEqual(key->name_, name)) return key.get();
  }
  return nullptr;
}

const RegKey* RegKey::FindSubkey(std::u16string_view name) const {
  return const_cast<RegKey*>(this)->FindSubkey(name);
}

RegKey& RegKey::Subkey(std::u16string_view name) {
  if (RegKey* existing = FindSubkey(name)) return *existing;
  subkeys_.push_back(std::make_unique<RegKey>(std::u16string(name)));
  return *subkeys_.back();
}

bool RegKey::RemoveSubkey(std::u16string_view name) {
  return std::erase_if(subkeys_, [&](const auto& key) { return NamesEqual(key->name_, name); }) > 0;
}

const RegValue* RegKey::FindValue(std::u16string_view name) const {
  for (const auto& value : values_) {
    if (NamesEqual(value.name, name)) return &value;
  }
  return nullptr;
}

void RegKey::SetValue(std::u16string_view name, std::uint32_t type, std::vector<std::uint8_t> data) {
  for (auto& value : values_) {
    if (NamesEqual(value.name, name)) {
      value.type = type;
      value.data = std::move(data);
      return;
    }
  }
  values_.push_back({std::u16string(name), type, std::move(data)});
}

bool RegKey::RemoveValue(std::u16string_view name) {
  return std::erase_if(values_, [&](const auto& value) { return NamesEqual(value.name, name); }) > 0;
}

void RegKey::Clear() {
  subkeys_.clear();
  values_.clear();
}

std::vector<std::uint8_t> StringData(std::u16string_view text) {
  std::vector<std::uint8_t> data;
  data.reserve(text.size() * 2 + 2);
  for (const char16_t c : text) {
    data.push_back(static_cast<std::uint8_t>(c & 0xFF));
    data.push_back(static_cast<std::uint8_t>(c >> 8));
  }
  data.push_back(0);
  data.push_back(0);
  return data;
}
