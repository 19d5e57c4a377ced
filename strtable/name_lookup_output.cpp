#include "name_lookup_output.h"

#include <iostream>

#include "command.h"

namespace strtable {

bool printNameEntry(std::ostream& out, const char* command, const reader::StringLibrary& library,
                    const corvmsg_rules::NameTable& table, uint16_t number) {
  const uint16_t paired = corvmsg_rules::pairedNumber(table, number);
  out << number << '\t' << escapeTsv(library.utf8(number)) << '\t'
      << escapeTsv(library.utf8(paired)) << '\n';
  if (!library.view(paired).empty()) return true;
  std::cerr << "strtable " << command << ": " << library.utf8(number) << " (" << number << "): no "
            << table.pairedKind << " at " << paired << "\n";
  return false;
}

int lookUpNames(const char* command, const corvmsg_rules::NameTable& table,
                const std::vector<std::string>& args) {
  for (size_t i = 1; i < args.size(); ++i)
    if (args[i].empty())
      return usageError(command, "argument " + std::to_string(i + 1) + ": a name cannot be empty");
  const reader::StringLibrary library = reader::StringLibrary::openFile(args[0]);
  int status = kOk;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (const auto number = corvmsg_rules::findName(library, table, name)) {
      if (!printNameEntry(std::cout, command, library, table, *number)) status = kFailed;
      continue;
    }
    std::cerr << "strtable " << command << ": no " << table.kind << " named '" << name << "' in "
              << library.displayName();
    if (const auto other = corvmsg_rules::findNameIgnoringCase(library, table, name))
      std::cerr << " (names are case-sensitive: did you mean '" << library.utf8(*other) << "'?)";
    std::cerr << "\n";
    status = kFailed;
  }
  return status;
}

}  // namespace strtable
