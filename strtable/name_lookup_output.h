// What the look-up subcommands (command, variable, list) share: how one
// entry of a name table is printed and how names given on the command line
// are looked up.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "corvmsg_rules/name_lookup.h"

namespace strtable {

// Prints "<number> TAB <name> TAB <paired text>" for the name at `number`,
// with line breaks, tabs and backslashes escaped as \n \r \t \\. Returns
// false, after a note on stderr, when the paired text is missing.
bool PrintNameEntry(std::ostream& out, const char* command, const reader::StringLibrary& library,
                    const corvmsg_rules::NameTable& table, uint16_t number);

// Runs "<command> <dll> <name>..." on its operands: one line per name found, a note on stderr
// for each name that is not. Exit status kFailed when any name is missing.
int LookUpNames(const char* command, const corvmsg_rules::NameTable& table,
                const std::vector<std::string>& args);

}  // namespace strtable
