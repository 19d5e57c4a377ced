/*
 * Decides which characters can be underlined as a mnemonic: ASCII letters and digits always,
 * others only under kAnyScript.
 */
#include "corvmsg_rules/mnemonic.h"

#include <unicode/uchar.h>

namespace corvmsg_rules {

bool CanUnderline(char16_t c, MnemonicLetters letters) {
  if (c >= 0x80) return letters == MnemonicLetters::kAnyScript && u_isalnum(c);
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

}  // namespace corvmsg_rules
