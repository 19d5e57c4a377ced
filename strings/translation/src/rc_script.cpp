/*
 * Turns one language's numbered texts into the source of a Windows resource script.
 * FormatLanguageScript writes comment lines and #define lines from the language's ids, then a
 * single STRINGTABLE with one line per text, each put through WideRcLiteral. That step leaves only
 * printable ASCII of a text, whatever its script, because every other UTF-16 unit becomes a \x
 * escape.
 */
#include "corvmsg_translation/rc_script.h"

#include "common/hex.h"

namespace corvmsg_translation {

std::string WideRcLiteral(std::u16string_view text) {
  std::string out = "L\"";
  for (char16_t unit : text) {
    if (unit == u'"')
      out += "\"\"";
    else if (unit == u'\\')
      out += "\\\\";
    else if (unit >= 0x20 && unit < 0x7F)
      out += static_cast<char>(unit);
    else
      out += "\\x" +
             common::Hex(unit, 4, "");  // exactly four digits: a following hex letter is not eaten
  }
  return out + "\"";
}

std::string FormatLanguageScript(const std::map<uint16_t, std::u16string>& texts,
                                 const Language& language, const std::string& source) {
  // A Windows language id keeps the primary language in its low 10 bits and the sublanguage above
  // them: 0x0407 splits into 0x07 and 0x01.
  const unsigned primary = language.languageId & 0x3FFu, sub = language.languageId >> 10;
  std::string out =
      "// Written by strtable po-import from " + source + ": corvmsg.dll in " +
      std::string(language.englishName) + " (" + std::string(language.localeName) +
      ").\n"
      "// Language 0x" +
      common::Hex(language.languageId, 4, "") + ", code page " + std::to_string(language.codePage) +
      ".\n"
      "#define CORVMSG_LANGUAGE 0x" +
      common::Hex(primary, 2, "") + ", 0x" + common::Hex(sub, 2, "") +
      "\n"
      "#define CORVMSG_VERSION_KEY \"" +
      common::Hex(language.languageId, 4, "") + common::Hex(language.codePage, 4, "") +
      "\"\n"
      "#define CORVMSG_TRANSLATION 0x" +
      common::Hex(language.languageId, 4, "") + ", 0x" + common::Hex(language.codePage, 4, "") +
      "\n\n"
      "STRINGTABLE\n"
      "LANGUAGE CORVMSG_LANGUAGE\n"
      "BEGIN\n";
  // The map yields its numbers in ascending order, so the lines come out sorted.
  for (const auto& [number, text] : texts)
    out += "  " + std::to_string(number) + ", " + WideRcLiteral(text) + "\n";
  return out + "END\n";
}

}  // namespace corvmsg_translation
