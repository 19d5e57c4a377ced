// The PO template of corvmsg.dll: one entry per text a translator may
// translate, keyed by its number in msgctxt, with extracted comments that say
// what the text is and what a translation must keep.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "corvmsg_translation/po_file.h"
#include "reader/string_library.h"

namespace corvmsg_translation {

// Whether the text of `number` goes into the template: it is not protected
// and has words to translate (not just placeholders and punctuation).
bool translatable(uint16_t number, std::u16string_view english);

// The header entry first, then one entry per translatable text in number
// order, each with an empty msgstr.
std::vector<PoEntry> templateEntries(const reader::StringLibrary& english);

}  // namespace corvmsg_translation
