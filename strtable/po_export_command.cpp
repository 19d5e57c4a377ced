// strtable po-export <dll> [<template.pot>]: writes the library's translatable
// texts as a gettext PO template, to the file or to standard output.
#include "command.h"
#include "corvmsg_translation/template_export.h"
#include "reader/string_library.h"

namespace strtable {

int runPoExport(const Invocation& call) {
  const std::vector<std::string>& args = call.operands;
  const reader::StringLibrary english = reader::StringLibrary::openFile(args[0]);
  const std::string po =
      corvmsg_translation::formatPo(corvmsg_translation::templateEntries(english));
  return printOrWrite(call.command, args.size() == 2 ? &args[1] : nullptr, po);
}

}  // namespace strtable
