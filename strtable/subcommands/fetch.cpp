// strtable fetch <dll> <number>...: prints the text of each number as UTF-8,
// one per line, exactly as stored (a text with line breaks spans lines). A
// number without a text prints nothing on standard output and a note on
// standard error; the exit status is then 1.
#include <iostream>

#include "command_table.h"
#include "exit_status.h"
#include "parse_number.h"
#include "reader/string_library.h"
#include "usage.h"

namespace strtable {

int RunFetch(const Invocation& call) {
  const std::vector<std::string>& args = call.operands;
  std::vector<uint16_t> numbers;
  for (size_t i = 1; i < args.size(); ++i) {
    const auto number = ParseNumber(args[i], 0xFFFF);
    if (!number)
      return UsageError(call.command, "'" + args[i] + "' is not a string number from 0 to 65535");
    numbers.push_back(static_cast<uint16_t>(*number));
  }
  const reader::StringLibrary library = reader::StringLibrary::OpenFile(args[0]);
  int status = kOk;
  for (uint16_t number : numbers) {
    if (library.View(number).empty()) {
      std::cerr << "strtable fetch: " << number << ": no text\n";
      status = kFailed;
    } else {
      std::cout << library.Utf8(number) << "\n";
    }
  }
  return status;
}

}  // namespace strtable
