/*
 * Builds the help texts from the rows of the command table and sends errors to stderr; the other
 * error functions end in the two-argument UsageError, which sets the message prefix and the exit
 * status.
 */
#include "usage.h"

#include <iostream>

#include "command_table.h"
#include "exit_status.h"

namespace strtable {

std::string Expected(const Command& command) {
  return std::string("expected ") + command.arguments;
}

void PrintCommandUsage(const Command& command, std::ostream& out) {
  out << "usage: strtable " << command.name << " " << command.arguments << "\n  " << command.summary
      << "\n";
}

void PrintUsage(std::ostream& out) {
  out << "usage: strtable <command> <arguments>\n"
         "       strtable <command> --help | help [<command>] | --version\n\ncommands:\n";
  for (const Command& c : Commands())
    out << "  " << c.name << " " << c.arguments << "\n      " << c.summary << "\n";
  // These numbers are typed by hand, so a change to the exit status constants must be repeated
  // here.
  out << "\nexit status: 0 success, 1 a check failed, a number has no text or a name was not found,"
         " 2 bad arguments or unreadable file, 3 internal error\n";
}

int UsageError(const Invocation& call) {
  // call.command must name a row of the table, because the lookup's result is dereferenced at
  // once.
  return UsageError(call.command, Expected(*FindCommand(call.command)));
}

int UsageError(const char* command, const std::string& message) {
  std::cerr << "strtable " << command << ": " << message << "\n";
  return kBadInput;
}

int FileError(const char* command, const std::string& message) {
  return UsageError(command, message);
}

}  // namespace strtable
