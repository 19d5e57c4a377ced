#include <charconv>
#include <exception>
#include <iostream>

#include "command.h"
#include "common/atomic_file.h"
#include "common/input_error.h"
#include "corvmsg_translation/template_export.h"

namespace strtable {
namespace {

// The expected arguments of `command`, for a usage error.
std::string expected(const Command& command) {
  return std::string("expected ") + command.arguments;
}

}  // namespace

const std::vector<Command>& commands() {
  static const std::vector<Command> table = {
      {"fetch", "<dll> <number>...", {}, 2, kAnyNumber, "print the text of each number", runFetch},
      {"dump",
       "[--format=tsv|json|rc] <dll>",
       {"format"},
       1,
       1,
       "print the whole string table",
       runDump},
      {"verify",
       "<dll>",
       {},
       1,
       1,
       "check the library's structure; one line per broken rule",
       runVerify},
      {"stamp-codepage",
       "<dll> <codepage>",
       {},
       2,
       2,
       "write the code page into every resource data entry",
       runStampCodePage},
      {"command",
       "<dll> <name>...",
       {},
       2,
       kAnyNumber,
       "find a menu command by its exact name; print its number, name and help text",
       runCommand},
      {"variable",
       "<dll> <name>...",
       {},
       2,
       kAnyNumber,
       "find a script variable by its exact name; print its number, name and description",
       runVariable},
      {"list",
       "<dll> commands|variables [<prefix>]",
       {},
       2,
       3,
       "print every command or script variable whose name begins with the prefix, in table order",
       runList},
      {"po-export",
       "<dll> [<template.pot>]",
       {},
       1,
       2,
       "write the translatable texts as a gettext PO template",
       runPoExport},
      {"po-import",
       "[--language=CODE] [--fail-on=fuzzy,untranslated,stale,protected,unknown|all] "
       "<english.dll> <translation.po> <texts.rc>",
       {"language", "fail-on"},
       3,
       3,
       "check a translation and write the resource script of its string table; --fail-on "
       "refuses texts kept English for the reasons named",
       runPoImport},
      {"pseudo",
       "<english.dll> [<qps-ploc.po>]",
       {},
       1,
       2,
       "write the pseudo-translation (qps-ploc) of the template",
       runPseudo},
      {"verify-translation",
       "--language=CODE <english.dll> <dll>",
       {"language"},
       2,
       2,
       "check a translated library: frame, figures and every text against its English text",
       runVerifyTranslation},
      {"language",
       "[<code> [<english.dll>]]",
       {},
       0,
       2,
       "list the languages a translation can be built for, or look one up; with the English "
       "library, list the texts its code page makes it translate",
       runLanguage},
  };
  return table;
}

const Command* findCommand(std::string_view name) {
  for (const Command& c : commands())
    if (c.name == name) return &c;
  return nullptr;
}

std::string Invocation::option(std::string_view name, std::string_view fallback) const {
  const auto found = options.find(name);
  return std::string(found == options.end() ? fallback : std::string_view(found->second));
}

int invoke(const Command& command, const std::vector<std::string>& arguments) {
  Invocation call{command.name, {}, {}};
  for (const std::string& arg : arguments) {
    if (!arg.starts_with("--")) {
      call.operands.push_back(arg);
      continue;
    }
    const size_t equals = arg.find('=');
    const std::string name = arg.substr(2, equals == arg.npos ? arg.npos : equals - 2);
    bool known = false;
    for (std::string_view option : command.options) known = known || option == name;
    if (!known || equals == arg.npos)
      return usageError(command.name, "unknown option '" + arg + "'; " + expected(command));
    call.options[name] = arg.substr(equals + 1);
  }
  if (call.operands.size() < command.fewestOperands || call.operands.size() > command.mostOperands)
    return usageError(command.name, expected(command));
  try {
    return command.run(call);
  } catch (const common::InputError& e) {
    return usageError(command.name, e.what());
  } catch (const std::exception& e) {
    // Whatever else a command did not expect still ends with a message and
    // the status of an unusable input, never an abort.
    return usageError(command.name, std::string("internal error: ") + e.what());
  }
}

reader::StringLibrary openEnglishLibrary(const std::string& path, std::string_view need) {
  reader::StringLibrary library = reader::StringLibrary::openFile(path);
  const std::string other = corvmsg_translation::otherLanguageThanEnglish(library);
  if (!other.empty())
    throw common::InputError(
        path, 0,
        "holds texts in " + other + ", not English: " + std::string(need) + " the English library");
  return library;
}

std::string escapeTsv(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::optional<uint32_t> parseNumber(const std::string& text, uint32_t max) {
  const bool isHex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const char* first = text.data() + (isHex ? 2 : 0);
  const char* last = text.data() + text.size();
  uint64_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value, isHex ? 16 : 10);
  if (first == last || error != std::errc() || end != last || value > max) return std::nullopt;
  return static_cast<uint32_t>(value);
}

int printOrWrite(const char* command, const std::string* file, const std::string& content) {
  if (!file) {
    std::cout << content;
    return kOk;
  }
  const common::WriteResult written = common::ReplaceFile(*file, content);
  return written.ok() ? kOk : usageError(command, written.error);
}

int usageError(const Invocation& call) {
  return usageError(call.command, expected(*findCommand(call.command)));
}

int usageError(const char* command, const std::string& message) {
  std::cerr << "strtable " << command << ": " << message << "\n";
  return kBadInput;
}

}  // namespace strtable
