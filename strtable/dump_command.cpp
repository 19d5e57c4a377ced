// strtable dump [--format=tsv|json|rc] <dll>: prints every text in number order.
//   tsv:  number TAB text, with \n \r \t \\ escaped; UTF-8.
//   json: an array of {"number": n, "text": "..."}; UTF-8.
//   rc:   a resource script that windres and llvm-rc compile back into the
//         same table (see rc_dump.h).
#include <cstdio>
#include <iostream>

#include "command.h"
#include "common/text_codec.h"
#include "rc_dump.h"
#include "reader/string_library.h"

namespace strtable {
namespace {

std::string EscapeJson(const std::string& text) {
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

}  // namespace

int RunDump(const Invocation& call) {
  const std::string format = call.Option("format", "tsv");
  if (format != "tsv" && format != "json" && format != "rc")
    return UsageError(call.command, "unknown format '" + format + "' (tsv, json or rc)");
  const reader::StringLibrary library = reader::StringLibrary::OpenFile(call.operands[0]);
  if (format == "rc") {
    std::cout << FormatRcDump(library);
    return kOk;
  }
  bool first = true;
  if (format == "json") std::cout << "[";
  for (uint32_t number = 0; number <= 0xFFFF; ++number) {
    const auto text = library.View(static_cast<uint16_t>(number));
    if (text.empty()) continue;
    if (format == "tsv")
      std::cout << number << "\t" << EscapeTsv(common::Utf16ToUtf8(text)) << "\n";
    else
      std::cout << (first ? "\n" : ",\n") << "  {\"number\": " << number << ", \"text\": \""
                << EscapeJson(common::Utf16ToUtf8(text)) << "\"}";
    first = false;
  }
  if (format == "json") std::cout << (first ? "]\n" : "\n]\n");
  return kOk;
}

}  // namespace strtable
