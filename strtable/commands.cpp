/*
 * Turns a command line into a call of one subcommand and gives the subcommands their shared
 * helpers for parsing, escaping, output and errors. Invoke checks the arguments against the
 * command's row in Commands, fills an Invocation and passes it to the row's function, whose return
 * value becomes the exit status. Exceptions thrown by that function end in Invoke, so a subcommand
 * can throw on unusable input. Messages about errors go to stderr through UsageError, which keeps
 * standard output free for results.
 */
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <exception>
#include <iostream>

#include "command.h"
#include "common/atomic_file.h"
#include "common/input_error.h"
#include "corvmsg_translation/template_export.h"

namespace strtable {
namespace {

// The expected arguments of `command`, for a usage error.
std::string Expected(const Command& command) {
  return std::string("expected ") + command.arguments;
}

}  // namespace

// Rows appear in the usage text in the order they have here. A name in the options list is
// accepted only with a value, one in the switches list only without.
const std::vector<Command>& Commands() {
  static const std::vector<Command> table = {
      {"fetch", "<dll> <number>...", {}, 2, kAnyNumber, "print the text of each number", RunFetch},
      {"dump",
       "[--format=tsv|json|rc] <dll> [<file>]",
       {"format"},
       1,
       2,
       "print the whole string table, or write it to the file",
       RunDump},
      {"verify",
       "<dll>",
       {},
       1,
       1,
       "check the library's structure; one line per broken rule",
       RunVerify},
      {"stamp-codepage",
       "<dll> <codepage>",
       {},
       2,
       2,
       "write the code page into every resource data entry",
       RunStampCodePage},
      {"command",
       "<dll> <name>...",
       {},
       2,
       kAnyNumber,
       "find a menu command by its exact name; print its number, name and help text",
       RunCommand},
      {"variable",
       "<dll> <name>...",
       {},
       2,
       kAnyNumber,
       "find a script variable by its exact name; print its number, name and description",
       RunVariable},
      {"list",
       "<dll> commands|variables [<prefix>]",
       {},
       2,
       3,
       "print every command or script variable whose name begins with the prefix, in table order",
       RunList},
      {"po-export",
       "<dll> [<template.pot>]",
       {},
       1,
       2,
       "write the translatable texts as a gettext PO template",
       RunPoExport},
      {"po-import",
       "[--language=CODE] [--fail-on=REASONS] [--list=REASONS] [--format=text|json] "
       "<english.dll> <translation.po> <texts.rc>|--check",
       {"language", "fail-on", "list", "format"},
       2,
       3,
       "check a translation and write the resource script of its string table (--check: "
       "write nothing); REASONS are fuzzy, untranslated, stale, protected, unknown, skipped or "
       "all: --fail-on refuses texts kept English for them, --list lists their notes",
       RunPoImport,
       {"check"}},
      {"pseudo",
       "<english.dll> [<qps-ploc.po>]",
       {},
       1,
       2,
       "write the pseudo-translation (qps-ploc) of the template",
       RunPseudo},
      {"verify-translation",
       "--language=CODE <english.dll> <dll>",
       {"language"},
       2,
       2,
       "check a translated library: frame, figures and every text against its English text",
       RunVerifyTranslation},
      {"language",
       "[<code> [<english.dll>]]",
       {},
       0,
       2,
       "list the languages a translation can be built for, or look one up; with the English "
       "library, list the texts its code page makes it translate",
       RunLanguage},
      {"help", "[<command>]", {}, 0, 1, "print the usage of every command, or of one", RunHelp},
  };
  return table;
}

const Command* FindCommand(std::string_view name) {
  for (const Command& c : Commands())
    if (c.name == name) return &c;
  return nullptr;
}

// An option given with an empty value, as in "--format=", yields the empty string and not the
// fallback, which stands in only for an absent option.
std::string Invocation::Option(std::string_view name, std::string_view fallback) const {
  const auto found = options.find(name);
  return std::string(found == options.end() ? fallback : std::string_view(found->second));
}

// A switch is stored with an empty value, so its presence in the map is what counts.
bool Invocation::Switch(std::string_view name) const { return options.contains(name); }

void PrintCommandUsage(const Command& command, std::ostream& out) {
  out << "usage: strtable " << command.name << " " << command.arguments << "\n  " << command.summary
      << "\n";
}

// The exit statuses in the closing text are written out by hand and must be kept in step with kOk,
// kFailed and kBadInput.
void PrintUsage(std::ostream& out) {
  out << "usage: strtable <command> <arguments>\n"
         "       strtable <command> --help | help [<command>] | --version\n\ncommands:\n";
  for (const Command& c : Commands())
    out << "  " << c.name << " " << c.arguments << "\n      " << c.summary << "\n";
  out << "\nexit status: 0 success, 1 a check failed, a number has no text or a name was not found,"
         " 2 bad arguments or unreadable file\n";
}

// Help that was asked for goes to standard output with kOk; an unknown name is an error on stderr
// with kBadInput.
int RunHelp(const Invocation& call) {
  if (call.operands.empty()) {
    PrintUsage(std::cout);
    return kOk;
  }
  const Command* command = FindCommand(call.operands[0]);
  if (!command) return UsageError(call.command, "unknown command '" + call.operands[0] + "'");
  PrintCommandUsage(*command, std::cout);
  return kOk;
}

int Invoke(const Command& command, const std::vector<std::string>& arguments) {
  // This pass comes before every check, so a request for help succeeds even beside a wrong option
  // or with operands absent.
  for (const std::string& arg : arguments)
    if (arg == "-h" || arg == "--help") {
      PrintCommandUsage(command, std::cout);
      return kOk;
    }
  Invocation call{command.name, {}, {}};
  for (const std::string& arg : arguments) {
    // Only a leading "--" marks an option. A lone "-" stays an operand, which lets it name
    // standard output, and options may stand before, between or after operands.
    if (!arg.starts_with("--")) {
      call.operands.push_back(arg);
      continue;
    }
    // The first equals sign splits the argument: in "--format=json" it is at index 8, so the name
    // is the 6 characters from index 2 and the value is "json". Later equals signs belong to the
    // value.
    const size_t equals = arg.find('=');
    const std::string name = arg.substr(2, equals == arg.npos ? arg.npos : equals - 2);
    const auto named = [&](const std::vector<std::string_view>& names) {
      return std::find(names.begin(), names.end(), name) != names.end();
    };
    // The form of the argument picks the list to search, so "--format" without a value and
    // "--check=1" are both refused as unknown.
    const bool known = equals == arg.npos ? named(command.switches) : named(command.options);
    if (!known)
      return UsageError(command.name, "unknown option '" + arg + "'; " + Expected(command));
    // Assignment overwrites, so the last of several values for one option wins.
    call.options[name] = equals == arg.npos ? std::string() : arg.substr(equals + 1);
  }
  // With kAnyNumber as the upper bound the second test can never be true, which leaves the count
  // open-ended.
  if (call.operands.size() < command.fewestOperands || call.operands.size() > command.mostOperands)
    return UsageError(command.name, Expected(command));
  try {
    return command.run(call);
  } catch (const common::InputError& e) {
    return UsageError(command.name, e.what());
  } catch (const std::exception& e) {
    // Whatever else a command did not expect still ends with a message and
    // the status of an unusable input, never an abort.
    return UsageError(command.name, std::string("internal error: ") + e.what());
  }
}

// The text in need is spliced into the middle of the message: "a template is made from" is
// followed by " the English library".
reader::StringLibrary OpenEnglishLibrary(const std::string& path, std::string_view need) {
  reader::StringLibrary library = reader::StringLibrary::OpenFile(path);
  const std::string other = corvmsg_translation::OtherLanguageThanEnglish(library);
  if (!other.empty())
    throw common::InputError(
        path, 0,
        "holds texts in " + other + ", not English: " + std::string(need) + " the English library");
  return library;
}

// The backslash has to be escaped too, or a text holding a backslash and an n would look the same
// as one holding a line break.
std::string EscapeTsv(const std::string& text) {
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

std::string EscapeJson(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (const char* escape = c == '\n'   ? "\\n"
                                    : c == '\r' ? "\\r"
                                    : c == '\t' ? "\\t"
                                                : nullptr) {
      // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there,
      // count as below 0x20 and be escaped. As unsigned it passes through unchanged.
      out += escape;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char code[8];
      std::snprintf(code, sizeof code, "\\u%04x", c);
      out += code;
    } else {
      out += c;
    }
  }
  return out;
}

// The whole text must be digits: a sign, a blank or trailing characters give nullopt. "0x10" is
// 16, while "010" is decimal 10. A bare "0x" is too short to count as hexadecimal and fails at the
// x.
std::optional<uint32_t> ParseNumber(const std::string& text, uint32_t max) {
  const bool isHex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const char* first = text.data() + (isHex ? 2 : 0);
  const char* last = text.data() + text.size();
  // Parsing into 64 bits lets a value above 32 bits reach the comparison with max intact; one too
  // large even for 64 bits is reported by from_chars as an error.
  uint64_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value, isHex ? 16 : 10);
  if (first == last || error != std::errc() || end != last || value > max) return std::nullopt;
  return static_cast<uint32_t>(value);
}

int PrintOrWrite(const char* command, const std::string* file, const std::string& content) {
  const common::WriteResult written = common::WriteOutput(file ? *file : "-", content);
  return written.Ok() ? kOk : UsageError(command, written.error);
}

// The command name in call must be that of a row, because the result of FindCommand is
// dereferenced without a test; Invoke fills it from the row itself.
int UsageError(const Invocation& call) {
  return UsageError(call.command, Expected(*FindCommand(call.command)));
}

// Returning the status lets a caller report and leave in one statement.
int UsageError(const char* command, const std::string& message) {
  std::cerr << "strtable " << command << ": " << message << "\n";
  return kBadInput;
}

}  // namespace strtable
