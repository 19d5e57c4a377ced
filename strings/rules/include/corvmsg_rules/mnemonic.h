// The one rule of what a menu mnemonic may underline: the character after a
// single "&". The English texts are ASCII and underline only an ASCII letter
// or digit; a translation is read in its own code page and may underline a
// letter of any script (any character beyond ASCII but the no-break space).
// Never a blank, a control character or ASCII punctuation.
#pragma once

namespace corvmsg_rules {

enum class MnemonicLetters {
  kAscii,      // the English texts
  kAnyScript,  // a translation's texts
};

bool CanUnderline(char16_t c, MnemonicLetters letters);

}  // namespace corvmsg_rules
