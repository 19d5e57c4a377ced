// strtable po-export <dll> [<template.pot>]: writes the library's translatable
// texts as a gettext PO template, to the file or to standard output. The
// template's msgids are the English texts, so a library in another language
// is refused rather than exported as a template of translations.
#include "command_table.h"
#include "corvmsg_translation/template_export.h"
#include "english_library.h"
#include "print_or_write.h"
#include "reader/string_library.h"

namespace strtable {

int RunPoExport(const Invocation& call) {
  const std::vector<std::string>& args = call.operands;
  const reader::StringLibrary english = OpenEnglishLibrary(args[0], "a template is made from");
  const std::string po =
      corvmsg_translation::FormatPo(corvmsg_translation::TemplateEntries(english));
  return PrintOrWrite(call.command, args.size() == 2 ? &args[1] : nullptr, po);
}

}  // namespace strtable
