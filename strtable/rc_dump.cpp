/*
 * Builds the script in two passes. The first walks the string numbers in ascending order and
 * appends each non-empty text to the table of its block's language, so entries stay in number
 * order within a table. The second prints the tables by ascending language id, each under a
 * comment whose code pages CodePagesOf gathers from the resource entries.
 */
#include "rc_dump.h"

#include <map>
#include <set>

#include "common/hex.h"
#include "corvmsg_translation/rc_script.h"

namespace strtable {
namespace {

// The code pages the string blocks of `language` are marked with, for the
// script's comment ("1250", "0 (not marked)", "1250 and 1252").
std::string CodePagesOf(const reader::StringLibrary& library, uint32_t language) {
  // A set, so a code page shared by many blocks is named once, in ascending order.
  std::set<uint32_t> pages;
  // Resource type 6 is RT_STRING, the string table blocks.
  for (const reader::ResourceEntry& entry : library.Resources())
    if (entry.type == 6 && entry.language == language) pages.insert(entry.codePage);
  std::string text;
  for (uint32_t page : pages)
    text += (text.empty() ? "" : " and ") + std::to_string(page) + (page ? "" : " (not marked)");
  return text;
}

}  // namespace

std::string FormatRcDump(const reader::StringLibrary& library) {
  std::map<uint32_t, std::string> tables;  // language -> its entries
  std::map<uint16_t, uint32_t> blockLanguage;
  for (const reader::StringBlock& block : library.StringBlocks())
    blockLanguage[block.number] = block.language;
  // The counter is wider than 16 bits so that it can pass 0xFFFF and end the loop.
  for (uint32_t number = 0; number <= 0xFFFF; ++number) {
    const auto text = library.View(static_cast<uint16_t>(number));
    if (text.empty()) continue;
    // A block holds 16 strings and blocks are numbered from 1: string 20 is in block 20 / 16 + 1 =
    // 2.
    const uint32_t language = blockLanguage[static_cast<uint16_t>(number / 16 + 1)];
    tables[language] +=
        "  " + std::to_string(number) + ", " + corvmsg_translation::WideRcLiteral(text) + "\n";
  }
  std::string out = "// The string table of " + library.DisplayName() +
                    ". Texts are wide strings with every character beyond ASCII\n"
                    "// escaped, so the script compiles to the same table under any code page.\n";
  // LANGUAGE takes the two parts of the id separately, the low 10 bits and the 6 above them:
  // 0x0415 gives "LANGUAGE 21, 1".
  for (const auto& [language, entries] : tables)
    out += "\n// Language " + common::Hex(language, 4) + ", resource data marked with code page " +
           CodePagesOf(library, language) + ".\nLANGUAGE " + std::to_string(language & 0x3FF) +
           ", " + std::to_string((language >> 10) & 0x3F) + "\nSTRINGTABLE\nBEGIN\n" + entries +
           "END\n";
  return out;
}

}  // namespace strtable
