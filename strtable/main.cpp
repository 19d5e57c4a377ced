// strtable: reads, checks and stamps the string table of a Windows PE file.
#include <cstring>
#include <exception>
#include <iostream>

#include "command.h"

namespace {

void printUsage(std::ostream& out) {
  out << "usage: strtable <command> <arguments>\n\ncommands:\n";
  for (const strtable::Command& c : strtable::commands())
    out << "  " << c.name << " " << c.arguments << "\n      " << c.summary << "\n";
  out << "\nexit status: 0 success, 1 a check failed, a number has no text or a name was not found,"
         " 2 bad arguments or unreadable file\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0) {
    printUsage(argc < 2 ? std::cerr : std::cout);
    return argc < 2 ? strtable::kBadInput : strtable::kOk;
  }
  for (const strtable::Command& c : strtable::commands()) {
    if (c.name != std::string(argv[1])) continue;
    // Each command reports what it expects to go wrong; anything else still
    // ends with a message and the status of an unusable input, never an abort.
    try {
      return c.run(std::vector<std::string>(argv + 2, argv + argc));
    } catch (const std::exception& e) {
      std::cerr << "strtable " << c.name << ": internal error: " << e.what() << "\n";
      return strtable::kBadInput;
    }
  }
  std::cerr << "strtable: unknown command '" << argv[1] << "'\n\n";
  printUsage(std::cerr);
  return strtable::kBadInput;
}
