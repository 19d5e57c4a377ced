// strtable dump [--format=tsv|json|rc] <dll>: prints every text in number order.
//   tsv:  number TAB text, with \n \r \t \\ escaped; UTF-8.
//   json: an array of {"number": n, "text": "..."}; UTF-8.
//   rc:   a resource script that windres and llvm-rc compile back into the
//         same table (see rc_dump.h).
#include <cstdio>
#include <iostream>

#include "command.h"
#include "rc_dump.h"
#include "string_library.h"
#include "text_codec.h"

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

}  // namespace

int runDump(const std::vector<std::string>& args) {
  std::string format = "tsv";
  std::vector<std::string> files;
  for (const std::string& arg : args) {
    if (arg.rfind("--format=", 0) == 0)
      format = arg.substr(9);
    else
      files.push_back(arg);
  }
  if (files.size() != 1) return usageError("dump", "expected [--format=tsv|json|rc] <dll>");
  if (format != "tsv" && format != "json" && format != "rc")
    return usageError("dump", "unknown format '" + format + "' (tsv, json or rc)");
  try {
    const reader::StringLibrary library = reader::StringLibrary::openFile(files[0]);
    if (format == "rc") {
      std::cout << formatRcDump(library);
      return kOk;
    }
    bool first = true;
    if (format == "json") std::cout << "[";
    for (uint32_t number = 0; number <= 0xFFFF; ++number) {
      const auto text = library.view(static_cast<uint16_t>(number));
      if (text.empty()) continue;
      if (format == "tsv")
        std::cout << number << "\t" << escapeTsv(common::Utf16ToUtf8(text)) << "\n";
      else
        std::cout << (first ? "\n" : ",\n") << "  {\"number\": " << number << ", \"text\": \""
                  << escapeJson(common::Utf16ToUtf8(text)) << "\"}";
      first = false;
    }
    if (format == "json") std::cout << (first ? "]\n" : "\n]\n");
    return kOk;
  } catch (const reader::ReadError& e) {
    return usageError("dump", e.what());
  }
}

}  // namespace strtable
