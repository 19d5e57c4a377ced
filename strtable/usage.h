// What strtable says about how it is called: the usage of every command or
// of one, and the message of a command line it cannot run.
#pragma once

#include <iosfwd>
#include <string>

#include "invocation.h"

namespace strtable {

struct Command;

// The usage of every command (for "strtable --help" and "strtable help"),
// and of one (for "strtable COMMAND --help").
void PrintUsage(std::ostream& out);
void PrintCommandUsage(const Command& command, std::ostream& out);

// "expected <arguments>", from the command's row.
std::string Expected(const Command& command);

// Prints "strtable <command>: <message>" on stderr and returns kBadInput.
int UsageError(const char* command, const std::string& message);
// The same with the arguments the command expects, from its row.
int UsageError(const Invocation& call);

}  // namespace strtable
