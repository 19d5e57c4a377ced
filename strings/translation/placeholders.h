// What each placeholder of a text takes, in words a translator can use.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "checks/printf_scanner.h"

namespace translation {

// "a text", "an integer, decimal", ... for one conversion as written.
std::string describePlaceholder(const reader::Conversion& conversion);

// The conversions of a text, in order.
std::vector<reader::Conversion> placeholdersOf(std::u16string_view text);

}  // namespace translation
