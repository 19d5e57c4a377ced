// The C header of corvmsg.dll's string numbers for the application's
// developer: one macro per text, named after its table or message, the bands
// as constants, the numbers computed from a code as function-like macros, and
// the texts that stay English in every language marked.
#pragma once

#include <string>

#include "reader/string_library.h"

namespace strtable {

// The header for the English library `english`. Throws common::InputError
// when two texts would get the same name.
std::string IdsHeader(const reader::StringLibrary& english);

}  // namespace strtable
