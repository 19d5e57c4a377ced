/*
 * Builds the single list of subcommands, and looks a row up by name. The list is made on the first
 * call to Commands and shared by every later one, so FindCommand can hand out pointers into it.
 * Each row joins a command's usage words and operand limits to the function that runs it, so a
 * change to a command's arguments has to be made in both its usage string and its limits.
 */
#include "command_table.h"

#include <string>

#include "corvmsg_translation/kept.h"

namespace strtable {

// Both statics are built in order on the first call. The summary string must come first and stay
// static, because the po-import row keeps only its c_str() pointer, which would dangle if the
// string were a plain local.
const std::vector<Command>& Commands() {
  // The reasons' words come from the kit's own list, as po-import reads them.
  static const std::string kPoImportSummary =
      "check a translation and write the resource script of its string table (--check: write "
      "nothing); REASONS are " +
      corvmsg_translation::KeptWords() +
      ": --fail-on refuses texts kept English for them, --list lists their notes; --substitute "
      "stores the code page's substitutes for characters it lacks";
  // Fields are filled by position, and option names stand without their dashes. Switches come last
  // and default to none. For po-import the limits 2 and 3 admit both forms, two operands with
  // --check or three with the script to write, but do not themselves tie the count to the switch.
  static const std::vector<Command> kTable = {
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
      {"ids-header",
       "<dll> [<corvmsg_ids.h>]",
       {},
       1,
       2,
       "write the C header of the string numbers, one macro per text, with the bands and the "
       "texts that stay English",
       RunIdsHeader},
      {"po-export",
       "<dll> [<template.pot>]",
       {},
       1,
       2,
       "write the translatable texts as a gettext PO template",
       RunPoExport},
      {"po-import",
       "[--language=CODE] [--fail-on=REASONS] [--list=REASONS] [--format=text|json] "
       "[--substitute] <english.dll> <translation.po> <texts.rc>|--check",
       {"language", "fail-on", "list", "format"},
       2,
       3,
       kPoImportSummary.c_str(),
       RunPoImport,
       {"check", "substitute"}},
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
       "[--c-header=FILE] [<code> [<english.dll>]]",
       {"c-header"},
       0,
       2,
       "list the languages a translation can be built for, or look one up; with the English "
       "library, list the texts its code page makes it translate; --c-header writes the "
       "application's C header of the language folders and which folder each locale reads",
       RunLanguage},
      {"help", "[<command>]", {}, 0, 1, "print the usage of every command, or of one", RunHelp},
  };
  return kTable;
}

// The match is exact and case-sensitive: "dump" finds its row, "dum" and "Dump" give nullptr.
const Command* FindCommand(std::string_view name) {
  // The loop variable must stay a reference, since its address is returned and has to point into
  // the static table, not at a copy that dies with the loop.
  for (const Command& c : Commands())
    if (c.name == name) return &c;
  return nullptr;
}

}  // namespace strtable
