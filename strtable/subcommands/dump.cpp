// strtable dump [--format=tsv|json|rc] <dll> [<file>]: prints every text in
// number order, or writes them to the file.
//   tsv:  number TAB text, with \n \r \t \\ escaped; UTF-8.
//   json: an array of {"number": n, "text": "..."}; UTF-8.
//   rc:   a resource script that windres and llvm-rc compile back into the
//         same table (see rc_dump.h).
#include <sstream>

#include "command_table.h"
#include "common/text_codec.h"
#include "common/text_escape.h"
#include "print_or_write.h"
#include "rc_dump.h"
#include "reader/string_library.h"
#include "usage.h"

namespace strtable {

int RunDump(const Invocation& call) {
  const std::string format = call.Option("format", "tsv");
  if (format != "tsv" && format != "json" && format != "rc")
    return UsageError(call.command, "unknown format '" + format + "' (tsv, json or rc)");
  const reader::StringLibrary library = reader::StringLibrary::OpenFile(call.operands[0]);
  const std::string* file = call.operands.size() == 2 ? &call.operands[1] : nullptr;
  if (format == "rc") return PrintOrWrite(call.command, file, FormatRcDump(library));
  std::ostringstream out;
  bool first = true;
  if (format == "json") out << "[";
  for (uint32_t number = 0; number <= 0xFFFF; ++number) {
    const auto text = library.View(static_cast<uint16_t>(number));
    if (text.empty()) continue;
    if (format == "tsv")
      out << number << "\t" << common::Escaped(common::Utf16ToUtf8(text), common::kTsvField)
          << "\n";
    else
      out << (first ? "\n" : ",\n") << "  {\"number\": " << number << ", \"text\": \""
          << common::Escaped(common::Utf16ToUtf8(text), common::kJsonString) << "\"}";
    first = false;
  }
  if (format == "json") out << (first ? "]\n" : "\n]\n");
  return PrintOrWrite(call.command, file, out.str());
}

}  // namespace strtable
