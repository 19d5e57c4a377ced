// Writes a whole output file through the shared atomic replacement, so a
// failed run never leaves half a file for the build to use.
#pragma once

#include <string>
#include <string_view>

namespace translation {

// Returns an empty text on success, else what failed.
std::string writeFileAtomically(const std::string& path, std::string_view content);

// Reads the whole file; false with `error` set when it cannot be read.
bool readWholeFile(const std::string& path, std::string& content, std::string& error);

}  // namespace translation
