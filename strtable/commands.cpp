#include <charconv>
#include <iostream>

#include "command.h"
#include "output_file.h"

namespace strtable {

const std::vector<Command>& commands() {
  static const std::vector<Command> table = {
      {"fetch", "<dll> <number>...", "print the text of each number", runFetch},
      {"dump", "[--format=tsv|json|rc] <dll>", "print the whole string table", runDump},
      {"verify", "<dll>", "check the library's structure; one line per broken rule", runVerify},
      {"stamp-codepage", "<dll> <codepage>", "write the code page into every resource data entry",
       runStampCodePage},
      {"command", "<dll> <name>...",
       "find a menu command by its exact name; print its number, name and help text", runCommand},
      {"variable", "<dll> <name>...",
       "find a script variable by its exact name; print its number, name and description",
       runVariable},
      {"list", "<dll> commands|variables [<prefix>]",
       "print every command or script variable whose name begins with the prefix, in table order",
       runList},
      {"po-export", "<dll> [<template.pot>]",
       "write the translatable texts as a gettext PO template", runPoExport},
      {"po-import",
       "[--language=CODE] [--fail-on=fuzzy,untranslated,stale,protected,unknown|all] "
       "<english.dll> <translation.po> <texts.rc>",
       "check a translation and write the resource script of its string table; --fail-on "
       "refuses texts kept English for the reasons named",
       runPoImport},
      {"pseudo", "<english.dll> [<qps-ploc.po>]",
       "write the pseudo-translation (qps-ploc) of the template", runPseudo},
      {"verify-translation", "--language=CODE <english.dll> <dll>",
       "check a translated library: frame, figures and every text against its English text",
       runVerifyTranslation},
      {"language", "[<code> [<english.dll>]]",
       "list the languages a translation can be built for, or look one up; with the English "
       "library, list the texts its code page makes it translate",
       runLanguage},
  };
  return table;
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

LanguageOption splitLanguageOption(const std::vector<std::string>& args) {
  LanguageOption split;
  for (const std::string& arg : args) {
    if (arg.rfind("--language=", 0) == 0)
      split.code = arg.substr(11);
    else
      split.files.push_back(arg);
  }
  return split;
}

int printOrWrite(const char* command, const std::string* file, const std::string& content) {
  if (!file) {
    std::cout << content;
    return kOk;
  }
  const std::string error = translation::writeFileAtomically(*file, content);
  return error.empty() ? kOk : usageError(command, error);
}

int usageError(const char* command, const std::string& message) {
  std::cerr << "strtable " << command << ": " << message << "\n";
  return kBadInput;
}

}  // namespace strtable
