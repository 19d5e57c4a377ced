// The checks of a translated corvmsg.dll: the English library's frame rules
// for its language and code page, the figures a translation keeps (texts,
// blocks, placeholders), and every text against its English text.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "corvmsg_rules/check.h"
#include "corvmsg_translation/languages.h"
#include "reader/string_library.h"

namespace corvmsg_translation {

struct LibraryCheck {
  std::string name;
  std::string rule;
  std::function<void(const reader::StringLibrary&, corvmsg_rules::Failures&)> run;
};

std::vector<LibraryCheck> TranslatedLibraryChecks(const reader::StringLibrary& english,
                                                  const Language& language);

}  // namespace corvmsg_translation
