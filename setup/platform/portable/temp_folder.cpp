#include "platform/portable/temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/portable/code_page.h"

namespace platform {

std::uint32_t PortableTempFolder::TempPath(std::uint32_t size, char* buffer) {
  const char* variable = std::getenv("TMPDIR");
  std::string folder = variable != nullptr && *variable != '\0' ? variable : "/tmp";
  if (!folder.ends_with('/')) folder += '/';
  const std::u16string wide = Utf8ToUtf16(folder);
  // Malformed UTF-8 decodes to U+FFFD, which the code page lacks too.
  if (!std::all_of(wide.begin(), wide.end(), common::InCp1252)) return 0;
  const std::string ansi = Utf16ToAnsi(wide);
  const auto needed = static_cast<std::uint32_t>(ansi.size() + 1);
  // For "/tmp/" `needed` is 6: size 5 returns 6 and leaves the buffer untouched, size 6 copies the
  // NUL too and returns 5.
  if (needed > size) return needed;
  std::memcpy(buffer, ansi.c_str(), needed);
  return needed - 1;
}

}  // namespace platform
