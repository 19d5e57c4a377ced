// The subcommands of strtable. Each lives in its own file; commands.cpp
// lists them in one table (name, arguments, options, summary), from which
// main checks a command line and prints the usage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reader/string_library.h"

namespace strtable {

// Exit statuses shared by every subcommand.
constexpr int kOk = 0;
constexpr int kFailed = 1;    // the command ran and found something wrong (a check, a missing text)
constexpr int kBadInput = 2;  // bad arguments or a file that cannot be read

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

// The usage of every command (for "strtable --help" and "strtable help"),
// and of one (for "strtable COMMAND --help").
void PrintUsage(std::ostream& out);
void PrintCommandUsage(const Command& command, std::ostream& out);

// Runs `command` with its arguments (those after its name): "-h" or
// "--help" anywhere among them prints the command's usage on standard
// output and nothing else; else checks them against its row, then runs it. Input that cannot be
// used (common::InputError: a file that cannot be read, a malformed file) ends here with a message
// and kBadInput, for every command.
int Invoke(const Command& command, const std::vector<std::string>& arguments);

int RunFetch(const Invocation& call);
int RunDump(const Invocation& call);
int RunVerify(const Invocation& call);
int RunStampCodePage(const Invocation& call);
int RunCommand(const Invocation& call);
int RunVariable(const Invocation& call);
int RunList(const Invocation& call);
int RunHelp(const Invocation& call);

// The translator's kit (strings/translation).
int RunPoExport(const Invocation& call);
int RunPoImport(const Invocation& call);
int RunPseudo(const Invocation& call);
int RunVerifyTranslation(const Invocation& call);
int RunLanguage(const Invocation& call);

// The English library at `path`, for the translator's kit, whose templates
// and checks take its texts as the English ones. Throws common::InputError
// naming the file and its language when its texts are in another language;
// `need` says what needs the English one ("a template is made from").
reader::StringLibrary OpenEnglishLibrary(const std::string& path, std::string_view need);

// Parses a decimal or 0x-prefixed hexadecimal number no greater than `max`.
std::optional<uint32_t> ParseNumber(const std::string& text, uint32_t max);

// Escapes line breaks, tabs and backslashes as \n \r \t \\, so a text fits one
// tab-separated field.
std::string EscapeTsv(const std::string& text);
// Escapes a UTF-8 text for the inside of a JSON string.
std::string EscapeJson(const std::string& text);

// Writes `content` to standard output when `file` is null or "-", else
// replaces the file with it (common::ReplaceFile's rule: a regular file,
// a missing one, or the file a symbolic link names). kOk, or kBadInput after
// a message naming the file.
int PrintOrWrite(const char* command, const std::string* file, const std::string& content);

// Prints "strtable <command>: <message>" on stderr and returns kBadInput.
int UsageError(const char* command, const std::string& message);
// The same with the arguments the command expects, from its row.
int UsageError(const Invocation& call);

}  // namespace strtable
