// The one rule of what a menu mnemonic may underline: the character after a
// single "&". The English texts are ASCII and underline only an ASCII letter
// or digit; a translation is read in its own code page and may underline a
// letter or decimal digit of any script (Unicode's letters and digits, as
// ICU's character data gives them). Never a blank, a control character or
// punctuation, nor a combining mark (a Thai tone mark, a Hebrew point: it
// has no key of its own, and Windows would underline the mark alone) or an
// invisible character such as the right-to-left mark.
#pragma once

namespace corvmsg_rules {

enum class MnemonicLetters {
  kAscii,      // the English texts
  kAnyScript,  // a translation's texts
};

bool CanUnderline(char16_t c, MnemonicLetters letters);

}  // namespace corvmsg_rules
