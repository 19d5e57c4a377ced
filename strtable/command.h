// The subcommands of strtable. Each lives in its own file and is listed in
// commands.cpp; main only dispatches.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace strtable {

// Exit statuses shared by every subcommand.
constexpr int kOk = 0;
constexpr int kFailed = 1;    // the command ran and found something wrong (a check, a missing text)
constexpr int kBadInput = 2;  // bad arguments or a file that cannot be read

struct Command {
  const char* name;
  const char* arguments;  // as shown in the usage text
  const char* summary;
  int (*run)(const std::vector<std::string>& args);
};

const std::vector<Command>& commands();

int runFetch(const std::vector<std::string>& args);
int runDump(const std::vector<std::string>& args);
int runVerify(const std::vector<std::string>& args);
int runStampCodePage(const std::vector<std::string>& args);
int runCommand(const std::vector<std::string>& args);
int runVariable(const std::vector<std::string>& args);
int runList(const std::vector<std::string>& args);

// The translator's kit (strings/translation).
int runPoExport(const std::vector<std::string>& args);
int runPoImport(const std::vector<std::string>& args);
int runPseudo(const std::vector<std::string>& args);
int runVerifyTranslation(const std::vector<std::string>& args);
int runLanguage(const std::vector<std::string>& args);

// Parses a decimal or 0x-prefixed hexadecimal number no greater than `max`.
std::optional<uint32_t> parseNumber(const std::string& text, uint32_t max);

// The arguments of a command that takes --language=CODE: the last code
// given (empty when none is) and every other argument, in order.
struct LanguageOption {
  std::string code;
  std::vector<std::string> files;
};
LanguageOption splitLanguageOption(const std::vector<std::string>& args);

// Escapes line breaks, tabs and backslashes as \n \r \t \\, so a text fits one
// tab-separated field.
std::string escapeTsv(const std::string& text);

// Writes `content` to standard output when `file` is null, else replaces
// the file with it. kOk, or kBadInput after a message naming the file.
int printOrWrite(const char* command, const std::string* file, const std::string& content);

// Prints "strtable <command>: <message>" on stderr and returns kBadInput.
int usageError(const char* command, const std::string& message);

}  // namespace strtable
