// strtable ids-header <dll> [<corvmsg_ids.h>]: writes the C header of the
// library's string numbers for the application's developer.
#include "ids_header.h"

#include "command_table.h"
#include "english_library.h"
#include "print_or_write.h"

namespace strtable {

int RunIdsHeader(const Invocation& call) {
  const std::vector<std::string>& args = call.operands;
  const reader::StringLibrary english = OpenEnglishLibrary(args[0], "the header is made from");
  return PrintOrWrite(call.command, args.size() == 2 ? &args[1] : nullptr, IdsHeader(english));
}

}  // namespace strtable
