// Registry: usernest's only door to the registry. Callers name a key by a
// path text ("HKEY_LOCAL_MACHINE\SOFTWARE\..."); each operation splits the
// path, opens or creates one key, makes its single call and closes the key
// again before it returns. Failures are never reported as codes: a read
// returns the empty text (no root, key cannot be opened) or "Error" (value
// cannot be read); a failed create or write is silent.
//
// These two texts are the module's answer, not a stand-in for an error type:
// the setup sequence tells a missing setting by them ("" or "Error"), and a
// value that really holds "Error" counts as missing too. Keep them as they
// are rather than turning them into codes or exceptions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/platform.h"

class Registry {
 public:
  explicit Registry(platform::RegistryCalls& calls) : calls_(calls) {}

  // The predefined root handle of a root name (exact match, case included),
  // or 0 for any other text.
  static platform::RootHandle RootFromName(std::string_view name);

  // Separates a path into its root handle and subkey path; on return `path`
  // holds the subkey path. A path that does not begin with "HKEY_" or ends
  // with a backslash gets root 0 and is left as it is.
  static void SplitKeyPath(std::string& path, platform::RootHandle& root);

  std::string ReadTextValue(const std::string& path, const std::string& name);
  void EnsureKey(const std::string& path);
  // The key must exist already: the write does not create it.
  void WriteTextValue(const std::string& path, const std::string& name, const std::string& text);

  static constexpr std::uint32_t kBufferSize = 255;

 private:
  platform::RegistryCalls& calls_;
  // The working state of an operation: the key it opened, its root, the
  // status of its last call, and the read buffer with its byte count. They
  // are members by design, as the module has always held them; each
  // operation sets them afresh, so nothing a caller sees passes from one
  // operation to the next.
  platform::KeyHandle key_ = 0;
  platform::RootHandle root_ = 0;
  long lastStatus_ = 0;
  std::string buffer_;
  std::uint32_t bufferLength_ = 0;
};
