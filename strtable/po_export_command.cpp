// strtable po-export <dll> [<template.pot>]: writes the library's translatable
// texts as a gettext PO template, to the file or to standard output.
#include "command.h"
#include "string_library.h"
#include "template_export.h"

namespace strtable {

int runPoExport(const Invocation& call) {
  const std::vector<std::string>& args = call.operands;
  const reader::StringLibrary english = reader::StringLibrary::openFile(args[0]);
  const std::string po = translation::formatPo(translation::templateEntries(english));
  return printOrWrite(call.command, args.size() == 2 ? &args[1] : nullptr, po);
}

}  // namespace strtable
