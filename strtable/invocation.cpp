#include "invocation.h"

#include <algorithm>
#include <exception>
#include <iostream>

#include "command_table.h"
#include "common/input_error.h"
#include "corvmsg_translation/code_pages.h"
#include "exit_status.h"
#include "usage.h"

namespace strtable {

std::string Invocation::Option(std::string_view name, std::string_view fallback) const {
  const auto found = options.find(name);
  return std::string(found == options.end() ? fallback : std::string_view(found->second));
}

bool Invocation::Switch(std::string_view name) const { return options.contains(name); }

namespace {

int InternalError(const char* command, const char* what) {
  std::cerr << "strtable " << command << ": internal error: " << what << "\n";
  return kInternalError;
}

}  // namespace

int Invoke(const Command& command, const std::vector<std::string>& arguments) {
  for (const std::string& arg : arguments)
    if (arg == "-h" || arg == "--help") {
      PrintCommandUsage(command, std::cout);
      return kOk;
    }
  Invocation call{command.name, {}, {}};
  for (const std::string& arg : arguments) {
    if (!arg.starts_with("--")) {
      call.operands.push_back(arg);
      continue;
    }
    const size_t equals = arg.find('=');
    const std::string name = arg.substr(2, equals == arg.npos ? arg.npos : equals - 2);
    const auto named = [&](const std::vector<std::string_view>& names) {
      return std::find(names.begin(), names.end(), name) != names.end();
    };
    const bool known = equals == arg.npos ? named(command.switches) : named(command.options);
    if (!known)
      return UsageError(command.name, "unknown option '" + arg + "'; " + Expected(command));
    call.options[name] = equals == arg.npos ? std::string() : arg.substr(equals + 1);
  }
  if (call.operands.size() < command.fewestOperands || call.operands.size() > command.mostOperands)
    return UsageError(command.name, Expected(command));
  try {
    return command.run(call);
  } catch (const corvmsg_translation::CodePageError& e) {
    // A code page the system's iconv lacks is a fault of the machine, not
    // of the input: the same input runs on a system that has it.
    return InternalError(command.name, e.what());
  } catch (const common::InputError& e) {
    return FileError(command.name, e.what());
  } catch (const std::exception& e) {
    // Whatever else a command did not expect is a fault of the tool, not of
    // its input: it still ends with a message, never an abort, and with a
    // status of its own, so that a script does not take it for bad input.
    return InternalError(command.name, e.what());
  }
}

}  // namespace strtable
