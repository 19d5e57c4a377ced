// The string table of a library as a resource script that windres and
// llvm-rc compile back to the same table, whatever its language and code
// page.
#pragma once

#include <string>

#include "reader/string_library.h"

namespace strtable {

// One STRINGTABLE per language the fetches see, in number order, each
// after the LANGUAGE statement of its language; texts as wide strings.
std::string FormatRcDump(const reader::StringLibrary& library);

}  // namespace strtable
