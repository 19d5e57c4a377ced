// The PO template of corvmsg.dll: one entry per text a translator may
// translate, keyed by its number in msgctxt, with extracted comments that say
// what the text is and what a translation must keep.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "corvmsg_translation/po_file.h"
#include "reader/string_library.h"

namespace corvmsg_translation {

// Whether the text of `number` goes into the template: it is not protected
// and has words to translate (not just placeholders and punctuation).
bool Translatable(uint16_t number, std::u16string_view english);

// When a string block of `library` is in another language than English
// (United States), that language in words ("Czech (language 0x0405)");
// else empty. The template and the pseudo-translation are made from the
// English library only: their msgids are its texts.
std::string OtherLanguageThanEnglish(const reader::StringLibrary& library);
// The same for any language: a string block of `library` in another
// language than `languageId`, in words; else empty.
std::string OtherLanguageThan(const reader::StringLibrary& library, uint16_t languageId);

// The reference ("#:") that names the entry of text `number`:
// "corvmsg.dll:4144".
std::string NumberReference(uint16_t number);
// The number such a reference names, also when it is written several times
// in a row; nullopt for any other text.
std::optional<uint16_t> NumberFromReference(std::string_view reference);
// The number a msgctxt names: the number itself (0 to 65535, decimal), or
// the reference form "corvmsg.dll:N" that Translate Toolkit writes back when
// two entries share an English text; nullopt for any other text.
std::optional<uint16_t> NumberFromContext(std::string_view context);

// The header entry first, then one entry per translatable text in number
// order, each with an empty msgstr.
std::vector<PoEntry> TemplateEntries(const reader::StringLibrary& english);

}  // namespace corvmsg_translation
