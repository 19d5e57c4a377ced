// What each placeholder of a text takes, in words a translator can use.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "corvmsg_rules/printf_scanner.h"

namespace corvmsg_translation {

// "a text", "an integer, decimal", ... for one conversion as written.
std::string DescribePlaceholder(const corvmsg_rules::Conversion& conversion);

// The conversions of a text, in order.
std::vector<corvmsg_rules::Conversion> PlaceholdersOf(std::u16string_view text);

}  // namespace corvmsg_translation
