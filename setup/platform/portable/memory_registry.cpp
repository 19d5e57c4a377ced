#include "platform/portable/memory_registry.h"

#include <algorithm>
#include <optional>

#include "common/little_endian.h"
#include "platform/portable/code_page.h"

namespace platform {

namespace {

// The levels of a subkey path; an empty path is the root itself, a closing
// backslash is allowed, any other empty level makes the path unusable.
std::optional<std::vector<std::u16string>> SplitLevels(const char* subkey) {
  std::vector<std::u16string> levels;
  if (subkey == nullptr || *subkey == '\0') return levels;
  std::string_view rest(subkey);
  while (!rest.empty()) {
    const auto backslash = rest.find('\\');
    const auto level = rest.substr(0, backslash);
    // A leading or doubled backslash ends up here, as does a path that is just one backslash.
    if (level.empty()) return std::nullopt;
    levels.push_back(AnsiToUtf16(level));
    rest = backslash == std::string_view::npos ? std::string_view{} : rest.substr(backslash + 1);
  }
  return levels;
}

std::u16string ValueName(const char* name) {
  return name == nullptr ? std::u16string{} : AnsiToUtf16(name);
}

}  // namespace

MemoryRegistry::MemoryRegistry() {
  for (RootHandle root = kClassesRoot; root <= kDynData; ++root) roots_.try_emplace(root);
}

RegKey* MemoryRegistry::Root(RootHandle root) {
  const auto found = roots_.find(root);
  return found == roots_.end() ? nullptr : &found->second;
}

KeyHandle MemoryRegistry::Register(RegKey* key, bool writable) {
  const KeyHandle handle = nextHandle_;
  nextHandle_ += 4;
  open_[handle] = {key, writable};
  return handle;
}

long MemoryRegistry::OpenKeyEx(RootHandle root, const char* subkey, std::uint32_t /*options*/,
                               std::uint32_t access, KeyHandle* key) {
  RegKey* node = Root(root);
  if (node == nullptr) return kInvalidHandle;
  const auto levels = SplitLevels(subkey);
  if (!levels) return kBadPathname;
  for (const auto& level : *levels) {
    node = node->FindSubkey(level);
    if (node == nullptr) return kFileNotFound;
  }
  const bool wantsWrite = (access & kKeySetValue) != 0;
  if (wantsWrite && root != kCurrentUser) return kAccessDenied;
  *key = Register(node, wantsWrite);
  return kSuccess;
}

long MemoryRegistry::CreateKey(RootHandle root, const char* subkey, KeyHandle* key) {
  RegKey* node = Root(root);
  if (node == nullptr) return kInvalidHandle;
  const auto levels = SplitLevels(subkey);
  if (!levels) return kBadPathname;
  const bool writable = root == kCurrentUser;
  for (const auto& level : *levels) {
    RegKey* next = node->FindSubkey(level);
    if (next == nullptr) {
      if (!writable) return kAccessDenied;
      next = &node->Subkey(level);
    }
    node = next;
  }
  *key = Register(node, writable);
  return kSuccess;
}

long MemoryRegistry::QueryValueEx(KeyHandle key, const char* name, std::uint32_t* type,
                                  unsigned char* data, std::uint32_t* size) {
  const auto open = open_.find(key);
  if (open == open_.end()) return kInvalidHandle;
  const RegValue* value = open->second.key->FindValue(ValueName(name));
  if (value == nullptr) return kFileNotFound;

  const std::string ansi = IsStringType(value->type)
                               ? Utf16ToAnsi(common::ReadUtf16Le(value->data))
                               : std::string(value->data.begin(), value->data.end());
  if (type != nullptr) *type = value->type;
  if (data == nullptr) {
    if (size != nullptr) *size = static_cast<std::uint32_t>(ansi.size());
    return kSuccess;
  }
  if (size == nullptr) return kInvalidHandle;
  const bool fits = ansi.size() <= *size;
  *size = static_cast<std::uint32_t>(ansi.size());
  if (!fits) return kMoreData;
  std::copy(ansi.begin(), ansi.end(), data);  // registry data: no NUL added
  return kSuccess;
}

long MemoryRegistry::SetValueEx(KeyHandle key, const char* name, std::uint32_t type,
                                const unsigned char* data, std::uint32_t size) {
  const auto open = open_.find(key);
  if (open == open_.end()) return kInvalidHandle;
  if (!open->second.writable) return kAccessDenied;
  std::vector<std::uint8_t> bytes(data, data + size);
  if (IsStringType(type)) {
    const std::u16string text =
        AnsiToUtf16(std::string_view(reinterpret_cast<const char*>(data), size));
    bytes = StringData(text);
    bytes.resize(bytes.size() -
                 2);  // StringData adds a NUL; the caller's count already says whether there is one
  }
  open->second.key->SetValue(ValueName(name), type, std::move(bytes));
  return kSuccess;
}

long MemoryRegistry::CloseKey(KeyHandle key) {
  return open_.erase(key) > 0 ? kSuccess : kInvalidHandle;
}

}  // namespace platform
