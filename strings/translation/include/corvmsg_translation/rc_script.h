// The resource script a translated corvmsg.dll is compiled from: the
// language's macros for the shared version block and the string table, in
// wide strings with every character beyond ASCII as an escape, so the script
// is plain ASCII whatever the language's code page.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "corvmsg_translation/languages.h"

namespace corvmsg_translation {

// A text as a wide string literal of a resource script, quotes included:
// ASCII as it is, everything else as a four-digit \x escape, so the
// script compiles to the same UTF-16 text under any code page.
std::string WideRcLiteral(std::u16string_view text);

std::string FormatLanguageScript(const std::map<uint16_t, std::u16string>& texts,
                                 const Language& language, const std::string& source);

}  // namespace corvmsg_translation
