// The table of strtable's subcommands: each row gives a command's name, its
// arguments and options, a summary and the function that runs it, which
// lives in subcommands/ in a file named after the command. main finds a
// command here, Invoke checks a command line against its row, and the usage
// is printed from the table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "invocation.h"

namespace strtable {

struct Command {
  const char* name;
  const char* arguments;                  // as shown in the usage text
  std::vector<std::string_view> options;  // the --name=VALUE options it takes
  size_t fewestOperands;
  size_t mostOperands;  // kAnyNumber for "<name>..."
  const char* summary;
  int (*run)(const Invocation&);
  std::vector<std::string_view> switches = {};  // the --name options without a value it takes
};
constexpr size_t kAnyNumber = SIZE_MAX;

const std::vector<Command>& Commands();
// The row of the command named `name`, or nullptr.
const Command* FindCommand(std::string_view name);

int RunFetch(const Invocation& call);
int RunDump(const Invocation& call);
int RunVerify(const Invocation& call);
int RunStampCodePage(const Invocation& call);
int RunCommand(const Invocation& call);
int RunVariable(const Invocation& call);
int RunList(const Invocation& call);
int RunIdsHeader(const Invocation& call);
int RunHelp(const Invocation& call);

// The translator's kit (strings/translation).
int RunPoExport(const Invocation& call);
int RunPoImport(const Invocation& call);
int RunPseudo(const Invocation& call);
int RunVerifyTranslation(const Invocation& call);
int RunLanguage(const Invocation& call);

}  // namespace strtable
