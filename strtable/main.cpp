// strtable: reads, checks and stamps the string table of a Windows PE file.
#include <iostream>
#include <string>
#include <vector>

#include "command_table.h"
#include "common/text_codec.h"
#include "corvmsg_rules/check.h"
#include "exit_status.h"
#include "invocation.h"
#include "usage.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    strtable::PrintUsage(std::cerr);
    return strtable::kBadInput;
  }
  if (args[0] == "-h" || args[0] == "--help") {
    strtable::PrintUsage(std::cout);
    return strtable::kOk;
  }
  // The tool's version is the version corvmsg.dll's version block carries.
  if (args[0] == "--version") {
    std::cout << "strtable "
              << common::Utf16ToUtf8(corvmsg_rules::ExpectedVersionString(u"FileVersion")) << "\n";
    return strtable::kOk;
  }
  if (const strtable::Command* command = strtable::FindCommand(args[0]))
    return strtable::Invoke(*command, std::vector<std::string>(args.begin() + 1, args.end()));
  std::cerr << "strtable: unknown command '" << args[0] << "'\n\n";
  strtable::PrintUsage(std::cerr);
  return strtable::kBadInput;
}
