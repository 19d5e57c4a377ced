#include "corvmsg_rules/mnemonic.h"

namespace corvmsg_rules {

bool CanUnderline(char16_t c, MnemonicLetters letters) {
  if (c >= 0x80) return letters == MnemonicLetters::kAnyScript && c != 0xA0;
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

}  // namespace corvmsg_rules
