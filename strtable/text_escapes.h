// Escaping a text for one field of tab-separated output or for a JSON string.
#pragma once

#include <string>

namespace strtable {

// Escapes line breaks, tabs and backslashes as \n \r \t \\, so a text fits one
// tab-separated field.
std::string EscapeTsv(const std::string& text);
// Escapes a UTF-8 text for the inside of a JSON string.
std::string EscapeJson(const std::string& text);

}  // namespace strtable
