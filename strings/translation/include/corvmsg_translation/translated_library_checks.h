// The checks of a translated corvmsg.dll: every check of the English library
// that holds in every language, the checks of one language made for its
// language and code page, and every text against its English text.
#pragma once

#include <vector>

#include "corvmsg_rules/check.h"
#include "corvmsg_translation/languages.h"
#include "reader/string_library.h"

namespace corvmsg_translation {

// The checks in the order verify-translation reports them. `english` must
// outlive them.
std::vector<corvmsg_rules::Check> TranslatedLibraryChecks(const reader::StringLibrary& english,
                                                          const Language& language);

}  // namespace corvmsg_translation
