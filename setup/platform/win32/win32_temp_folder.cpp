#include <windows.h>

#include <cstring>
#include <optional>
#include <string>

#include "platform/win32/win32_platform.h"

namespace platform {

namespace {

// A wide text through one of the wide calls that take a buffer and return
// the size they need, with or without the NUL: the text, or nothing when
// the call fails.
template <typename Call>
std::optional<std::wstring> WideResult(Call call) {
  const DWORD needed = call(nullptr, 0);
  if (needed == 0) return std::nullopt;
  std::wstring text(needed, L'\0');
  const DWORD written = call(text.data(), needed);
  if (written == 0 || written >= needed) return std::nullopt;
  text.resize(written);
  return text;
}

// The text in the system code page when it comes back from it unchanged;
// nothing when a character has no byte of its own there (the conversion
// would put '?' or a best-fit look-alike in its place). The round trip is
// the test, so it holds for every code page, double-byte ones included.
std::optional<std::string> LosslessAnsi(const std::wstring& wide) {
  if (wide.empty()) return std::string();
  const int wideSize = static_cast<int>(wide.size());
  const int bytes =
      WideCharToMultiByte(CP_ACP, 0, wide.data(), wideSize, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return std::nullopt;
  std::string ansi(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), wideSize, ansi.data(), bytes, nullptr, nullptr);
  const int back = MultiByteToWideChar(CP_ACP, 0, ansi.data(), bytes, nullptr, 0);
  std::wstring roundTrip(static_cast<std::size_t>(back > 0 ? back : 0), L'\0');
  MultiByteToWideChar(CP_ACP, 0, ansi.data(), bytes, roundTrip.data(), back);
  if (roundTrip != wide) return std::nullopt;
  return ansi;
}

// The folder that an 8-bit program can open: the temporary folder as the
// system code page spells it when the code page holds its every character
// (then exactly what GetTempPathA reports); otherwise its short form, which
// a volume that keeps short names spells in plain ASCII. GetTempPathA alone
// would put '?' for each character the code page lacks and name a folder
// that does not exist. Nothing when neither form survives the code page.
std::optional<std::string> OpenableTempFolder() {
  const auto folder =
      WideResult([](wchar_t* buffer, DWORD size) { return GetTempPathW(size, buffer); });
  if (!folder) return std::nullopt;
  if (auto ansi = LosslessAnsi(*folder)) return ansi;
  const auto shortForm = WideResult([&folder](wchar_t* buffer, DWORD size) {
    return GetShortPathNameW(folder->c_str(), buffer, size);
  });
  if (!shortForm) return std::nullopt;
  return LosslessAnsi(*shortForm);
}

}  // namespace

std::uint32_t Win32TempFolder::TempPath(std::uint32_t size, char* buffer) {
  const auto folder = OpenableTempFolder();
  if (!folder) return 0;
  const auto needed = static_cast<std::uint32_t>(folder->size() + 1);
  if (needed > size) return needed;
  std::memcpy(buffer, folder->c_str(), needed);
  return needed - 1;
}

}  // namespace platform
