// Opening the English library, which the translator's kit takes its English
// texts from.
#pragma once

#include <string>
#include <string_view>

#include "reader/string_library.h"

namespace strtable {

// The English library at `path`, for the translator's kit, whose templates
// and checks take its texts as the English ones. Throws common::InputError
// naming the file and its language when its texts are in another language;
// `need` says what needs the English one ("a template is made from").
reader::StringLibrary OpenEnglishLibrary(const std::string& path, std::string_view need);

}  // namespace strtable
