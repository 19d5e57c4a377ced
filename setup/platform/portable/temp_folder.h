// The temporary folder of the portable build: TMPDIR, else /tmp, with a
// closing "/" as the Windows call ends with a backslash, in the ANSI code
// page. A folder of more than 255 characters does not fit and nothing is
// written. A folder whose name the code page cannot hold has no 8-bit name
// to write, and no short form stands in for it here: the call fails, and
// the folder values are written empty.
#pragma once

#include "platform/platform.h"

namespace platform {

class PortableTempFolder final : public TempFolder {
 public:
  std::uint32_t TempPath(std::uint32_t size, char* buffer) override;
};

}  // namespace platform
