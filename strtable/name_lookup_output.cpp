/*
 * Looks names up in one table of a library and prints each match with its paired text. LookUpNames
 * opens the library once, then handles the names in the order given, passing each match to
 * PrintNameEntry. A missing name or paired text does not stop the run: it sets the status to
 * kFailed, which no later success resets.
 */
#include "name_lookup_output.h"

#include <iostream>

#include "common/text_escape.h"
#include "exit_status.h"
#include "usage.h"

namespace strtable {

bool PrintNameEntry(std::ostream& out, const char* command, const reader::StringLibrary& library,
                    const corvmsg_rules::NameTable& table, uint16_t number) {
  const uint16_t paired = corvmsg_rules::PairedNumber(table, number);
  out << number << '\t' << common::Escaped(library.Utf8(number), common::kTsvField) << '\t'
      << common::Escaped(library.Utf8(paired), common::kTsvField) << '\n';
  // The line is already on `out` by now, so a name without its paired text is still printed.
  if (!library.View(paired).empty()) return true;
  std::cerr << "strtable " << command << ": " << library.Utf8(number) << " (" << number << "): no "
            << table.pairedKind << " at " << paired << "\n";
  return false;
}

int LookUpNames(const char* command, const corvmsg_rules::NameTable& table,
                const std::vector<std::string>& args) {
  // Checked before the library is opened, so an empty name ends the run with no output lines.
  // Arguments count from 1 with the library first: args[1] is reported as "argument 2".
  for (size_t i = 1; i < args.size(); ++i)
    if (args[i].empty())
      return UsageError(command, "argument " + std::to_string(i + 1) + ": a name cannot be empty");
  const reader::StringLibrary library = reader::StringLibrary::OpenFile(args[0]);
  int status = kOk;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (const auto number = corvmsg_rules::FindName(library, table, name)) {
      if (!PrintNameEntry(std::cout, command, library, table, *number)) status = kFailed;
      continue;
    }
    std::cerr << "strtable " << command << ": no " << table.kind << " named '" << name << "' in "
              << library.DisplayName();
    // Only a hint: a match that differs in case still counts as not found.
    if (const auto other = corvmsg_rules::FindNameIgnoringCase(library, table, name))
      std::cerr << " (names are case-sensitive: did you mean '" << library.Utf8(*other) << "'?)";
    std::cerr << "\n";
    status = kFailed;
  }
  return status;
}

}  // namespace strtable
