#include "platform/portable/reg_key.h"

#include "common/little_endian.h"

namespace platform {

RegKey* RegKey::FindSubkey(std::u16string_view name) { return subkeys_.Find(name); }

const RegKey* RegKey::FindSubkey(std::u16string_view name) const { return subkeys_.Find(name); }

RegKey& RegKey::Subkey(std::u16string_view name) {
  if (RegKey* existing = subkeys_.Find(name)) return *existing;
  return subkeys_.Add(RegKey(std::u16string(name)));
}

bool RegKey::RemoveSubkey(std::u16string_view name) { return subkeys_.Remove(name); }

const RegValue* RegKey::FindValue(std::u16string_view name) const { return values_.Find(name); }

void RegKey::SetValue(std::u16string_view name, std::uint32_t type,
                      std::vector<std::uint8_t> data) {
  if (RegValue* existing = values_.Find(name)) {
    // Only type and data change: setting "PATH" over an existing "Path" keeps the name "Path".
    existing->type = type;
    existing->data = std::move(data);
    return;
  }
  values_.Add({std::u16string(name), type, std::move(data)});
}

bool RegKey::RemoveValue(std::u16string_view name) { return values_.Remove(name); }

void RegKey::Clear() {
  // Destroys the whole subtree, so pointers to keys below this one dangle afterwards.
  subkeys_.Clear();
  values_.Clear();
}

std::vector<std::uint8_t> StringData(std::u16string_view text) {
  const std::string bytes = common::Utf16LeBytes(text);
  std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
  // Two zero bytes make one UTF-16 NUL: u"A" gives 41 00 00 00, empty text 00 00.
  data.push_back(0);
  data.push_back(0);
  return data;
}

}  // namespace platform
