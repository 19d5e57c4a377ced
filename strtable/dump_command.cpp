// strtable dump [--format=tsv|json|rc] <dll>: prints every text in number order.
//   tsv:  number TAB text, with \n \r \t \\ escaped; UTF-8.
//   json: an array of {"number": n, "text": "..."}; UTF-8.
//   rc:   a STRINGTABLE script that windres compiles back into the same
//         table: ASCII, with characters beyond it as octal escapes of their
//         code page 1252 bytes.
#include <cstdio>
#include <iostream>

#include "command.h"
#include "common/text_codec.h"
#include "reader/string_library.h"

namespace strtable {
namespace {

std::string escapeJson(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char code[8];
          std::snprintf(code, sizeof code, "\\u%04x", c);
          out += code;
        } else {
          out += c;
        }
    }
  }
  return out;
}

std::string escapeRc(std::u16string_view text) {
  std::string out;
  for (char16_t unit : text) {
    switch (unit) {
      case u'"':
        out += "\"\"";
        break;
      case u'\\':
        out += "\\\\";
        break;
      case u'\n':
        out += "\\n";
        break;
      case u'\r':
        out += "\\r";
        break;
      case u'\t':
        out += "\\t";
        break;
      default:
        if (unit >= 0x20 && unit < 0x7F) {
          out += static_cast<char>(unit);
        } else {
          char code[8];
          std::snprintf(code, sizeof code, "\\%03o",
                        static_cast<unsigned char>(
                            common::CharToCp1252(unit, common::Cp1252Fallback::kBestFit)));
          out += code;
        }
    }
  }
  return out;
}

}  // namespace

int runDump(const Invocation& call) {
  const std::string format = call.option("format", "tsv");
  if (format != "tsv" && format != "json" && format != "rc")
    return usageError(call.command, "unknown format '" + format + "' (tsv, json or rc)");
  const reader::StringLibrary library = reader::StringLibrary::openFile(call.operands[0]);
  bool first = true;
  if (format == "json") std::cout << "[";
  if (format == "rc") std::cout << "#pragma code_page(1252)\nLANGUAGE 9, 1\n\nSTRINGTABLE\nBEGIN\n";
  for (uint32_t number = 0; number <= 0xFFFF; ++number) {
    const auto text = library.view(static_cast<uint16_t>(number));
    if (text.empty()) continue;
    if (format == "tsv")
      std::cout << number << "\t" << escapeTsv(common::Utf16ToUtf8(text)) << "\n";
    else if (format == "json")
      std::cout << (first ? "\n" : ",\n") << "  {\"number\": " << number << ", \"text\": \""
                << escapeJson(common::Utf16ToUtf8(text)) << "\"}";
    else
      std::cout << "  " << number << ", \"" << escapeRc(text) << "\"\n";
    first = false;
  }
  if (format == "json") std::cout << (first ? "]\n" : "\n]\n");
  if (format == "rc") std::cout << "END\n";
  return kOk;
}

}  // namespace strtable
