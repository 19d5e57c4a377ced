// Pseudo-translation for localisation testing (language qps-ploc): every
// translatable text with its letters accented, lengthened by about a third
// where its table's limit leaves room, and bracketed, with its placeholders,
// menu marks, leading and trailing breaks, file patterns and the words that
// stay English intact. A tester
// sees at once a text cut short (no closing bracket) and English the
// application did not take from the library (no accents, no brackets).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "corvmsg_translation/po_file.h"
#include "reader/string_library.h"

namespace corvmsg_translation {

// The pseudo-translation of one text that may hold at most `longest`
// characters; the words of `keep` stay as they are wherever they stand as
// words of their own.
std::u16string PseudoLocalise(std::u16string_view english, size_t longest,
                              const std::vector<std::u16string>& keep = {});

// The template entries of the English library `english` with every msgstr
// filled with its pseudo-translation and the header set for qps-ploc. An
// entry whose msgctxt names no string number (see NumberFromContext) names
// no text to pseudo-translate: its msgstr stays as it is.
std::vector<PoEntry> PseudoTranslation(const reader::StringLibrary& english,
                                       std::vector<PoEntry> templateEntries);

}  // namespace corvmsg_translation
