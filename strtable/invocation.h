// One run of a subcommand: its command line split into operands and
// --name=VALUE options, checked against the command's row of the table.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace strtable {

struct Command;

// What one run of a command is given: its operands in order and the values
// of its --name=VALUE options (the last one given of each).
struct Invocation {
  const char* command = "";
  std::vector<std::string> operands;
  std::map<std::string, std::string, std::less<>> options;

  // The value of --name=VALUE, or `fallback` when it was not given.
  std::string Option(std::string_view name, std::string_view fallback = {}) const;
  // Whether the switch --name was given.
  bool Switch(std::string_view name) const;
};

// Runs `command` with its arguments (those after its name): "-h" or
// "--help" anywhere among them prints the command's usage on standard
// output and nothing else; else checks them against its row, then runs it. Input that cannot be
// used (common::InputError: a file that cannot be read, a malformed file) ends here with a message
// and kBadInput, for every command; any other exception with a message and kInternalError.
int Invoke(const Command& command, const std::vector<std::string>& arguments);

}  // namespace strtable
