// Pseudo-translation for localisation testing (language qps-ploc): every
// translatable text with its letters accented, lengthened by about a third
// where its table's limit leaves room, and bracketed, with its placeholders,
// menu marks, leading and trailing breaks and file patterns intact. A tester
// sees at once a text cut short (no closing bracket) and English the
// application did not take from the library (no accents, no brackets).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "corvmsg_translation/po_file.h"

namespace corvmsg_translation {

// The pseudo-translation of one text that may hold at most `longest`
// characters.
std::u16string PseudoLocalise(std::u16string_view english, size_t longest);

// The template entries with every msgstr filled with its pseudo-translation
// and the header set for qps-ploc.
std::vector<PoEntry> PseudoTranslation(std::vector<PoEntry> templateEntries);

}  // namespace corvmsg_translation
