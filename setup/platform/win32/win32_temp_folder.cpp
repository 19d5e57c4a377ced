#include <windows.h>

#include "platform/win32/win32_platform.h"

namespace platform {

std::uint32_t Win32TempFolder::TempPath(std::uint32_t size, char* buffer) {
  return ::GetTempPathA(size, buffer);
}

}  // namespace platform
