// strtable: reads, checks and stamps the string table of a Windows PE file.
#include <iostream>
#include <string>
#include <vector>

#include "command.h"

namespace {

void PrintUsage(std::ostream& out) {
  out << "usage: strtable <command> <arguments>\n\ncommands:\n";
  for (const strtable::Command& c : strtable::Commands())
    out << "  " << c.name << " " << c.arguments << "\n      " << c.summary << "\n";
  out << "\nexit status: 0 success, 1 a check failed, a number has no text or a name was not found,"
         " 2 bad arguments or unreadable file\n";
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] == "-h" || args[0] == "--help") {
    PrintUsage(args.empty() ? std::cerr : std::cout);
    return args.empty() ? strtable::kBadInput : strtable::kOk;
  }
  if (const strtable::Command* command = strtable::FindCommand(args[0]))
    return strtable::Invoke(*command, std::vector<std::string>(args.begin() + 1, args.end()));
  std::cerr << "strtable: unknown command '" << args[0] << "'\n\n";
  PrintUsage(std::cerr);
  return strtable::kBadInput;
}
