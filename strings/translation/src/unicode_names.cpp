/*
 * Asks ICU for a character's Unicode name and turns an ICU failure or a missing name into an empty
 * string.
 */
#include "unicode_names.h"

#include <unicode/uchar.h>

namespace corvmsg_translation {

std::string UnicodeName(char16_t c) {
  char name[128];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = u_charName(c, U_UNICODE_CHAR_NAME, name, sizeof name, &status);
  if (U_FAILURE(status) || length <= 0) return {};
  return std::string(name, static_cast<size_t>(length));
}

}  // namespace corvmsg_translation
