#include "registry/registry.h"

namespace {

// Removes blanks (character 32 only) from both ends.
std::string TrimBlanks(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace

platform::RootHandle Registry::RootFromName(std::string_view name) {
  for (const auto& [rootName, handle] : platform::kRootNames) {
    if (name == rootName) return handle;
  }
  return 0;
}

void Registry::SplitKeyPath(std::string& path, platform::RootHandle& root) {
  if (!path.starts_with("HKEY_") || path.ends_with('\\')) {
    root = 0;
    return;
  }
  const auto backslash = path.find('\\');
  if (backslash == std::string::npos) {
    root = RootFromName(path);
    path.clear();
    return;
  }
  root = RootFromName(std::string_view(path).substr(0, backslash));
  path.erase(0, backslash + 1);
}

std::string Registry::ReadTextValue(const std::string& path, const std::string& name) {
  std::string subkey = path;
  SplitKeyPath(subkey, root_);
  if (root_ == 0) return {};

  lastStatus_ = calls_.OpenKeyEx(root_, subkey.c_str(), 0, platform::kKeyRead, &key_);
  if (lastStatus_ != platform::kSuccess) return {};

  // The query writes only the bytes of the data; the blanks it leaves in
  // place are trimmed off below together with any the data itself begins with.
  buffer_.assign(kBufferSize, ' ');
  bufferLength_ = kBufferSize;
  std::uint32_t type = 0;
  lastStatus_ = calls_.QueryValueEx(
      key_, name.c_str(), &type, reinterpret_cast<unsigned char*>(buffer_.data()), &bufferLength_);
  if (lastStatus_ != platform::kSuccess) {
    lastStatus_ = calls_.CloseKey(key_);
    return "Error";
  }
  lastStatus_ = calls_.CloseKey(key_);

  std::string text = TrimBlanks(buffer_);
  if (text.empty()) return {};
  text.pop_back();  // the data's terminating NUL
  return text;
}

void Registry::EnsureKey(const std::string& path) {
  std::string subkey = path;
  SplitKeyPath(subkey, root_);
  if (root_ == 0) return;

  lastStatus_ = calls_.CreateKey(root_, subkey.c_str(), &key_);
  if (lastStatus_ == platform::kSuccess) lastStatus_ = calls_.CloseKey(key_);
}

void Registry::WriteTextValue(const std::string& path, const std::string& name,
                              const std::string& text) {
  std::string subkey = path;
  SplitKeyPath(subkey, root_);
  if (root_ == 0) return;

  lastStatus_ = calls_.OpenKeyEx(root_, subkey.c_str(), 0, platform::kKeyWrite, &key_);
  if (lastStatus_ != platform::kSuccess) return;

  // Texts are already in the system code page; the count includes the NUL
  // that std::string keeps after the last character.
  lastStatus_ = calls_.SetValueEx(key_, name.c_str(), platform::kRegSz,
                                  reinterpret_cast<const unsigned char*>(text.c_str()),
                                  static_cast<std::uint32_t>(text.size() + 1));
  lastStatus_ = calls_.CloseKey(key_);
}
