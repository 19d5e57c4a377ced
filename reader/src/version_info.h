// Parses a VS_VERSIONINFO resource: the fixed part, the StringFileInfo
// tables and VarFileInfo\Translation.
#pragma once

#include <cstdint>
#include <string>

#include "reader/string_library.h"

namespace reader {

VersionBlock ParseVersionBlock(const uint8_t* data, uint32_t size, uint32_t rva,
                               const std::string& fileName);

}  // namespace reader
