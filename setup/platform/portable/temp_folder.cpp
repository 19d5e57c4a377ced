#include "platform/portable/temp_folder.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/portable/code_page.h"

std::uint32_t PortableTempFolder::TempPath(std::uint32_t size, char* buffer) {
  const char* variable = std::getenv("TMPDIR");
  std::string folder = variable != nullptr && *variable != '\0' ? variable : "/tmp";
  if (!folder.ends_with('/')) folder += '/';
  const std::string ansi = Utf16ToAnsi(Utf8ToUtf16(folder));
  const auto needed = static_cast<std::uint32_t>(ansi.size() + 1);
  if (needed > size) return needed;
  std::memcpy(buffer, ansi.c_str(), needed);
  return needed - 1;
}
