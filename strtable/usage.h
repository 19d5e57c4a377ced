// What strtable says about how it is called: the usage of every command or
// of one, the message of a command line it cannot run, and that of a file it
// cannot use.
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

// A command line the command cannot run: prints "strtable <command>:
// <message>" on stderr and returns kBadInput.
int UsageError(const char* command, const std::string& message);
// The same with the arguments the command expects, from its row.
int UsageError(const Invocation& call);

// A file that cannot be read, is malformed, or an output that is not
// replaced: prints "strtable <command>: <message>" (the message names the
// file) on stderr and returns kBadInput, as for a command line: the command
// cannot run on what it was given.
int FileError(const char* command, const std::string& message);

}  // namespace strtable
