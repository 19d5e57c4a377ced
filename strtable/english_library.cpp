/*
 * Passes a library on only when OtherLanguageThanEnglish returns an empty string; a non-empty
 * answer is the language named in the InputError, and `need` completes that message's sentence.
 */
#include "english_library.h"

#include "common/input_error.h"
#include "corvmsg_translation/template_export.h"

namespace strtable {

reader::StringLibrary OpenEnglishLibrary(const std::string& path, std::string_view need) {
  reader::StringLibrary library = reader::StringLibrary::OpenFile(path);
  const std::string other = corvmsg_translation::OtherLanguageThanEnglish(library);
  if (!other.empty())
    throw common::InputError(
        path, 0,
        "holds texts in " + other + ", not English: " + std::string(need) + " the English library");
  return library;
}

}  // namespace strtable
