// strtable po-export <dll> [<template.pot>]: writes the library's translatable
// texts as a gettext PO template, to the file or to standard output. The
// template's msgids are the English texts, so a library in another language
// is refused rather than exported as a template of translations.
#include "command.h"
#include "string_library.h"
#include "template_export.h"

namespace strtable {
int runPoExport(const std::vector<std::string>& args) {
  if (args.empty() || args.size() > 2)
    return usageError("po-export", "expected <dll> [<template.pot>]");
  try {
    const reader::StringLibrary english = reader::StringLibrary::openFile(args[0]);
    const std::string other = translation::otherLanguageThanEnglish(english);
    if (!other.empty())
      return usageError("po-export", args[0] + " holds texts in " + other +
                                         ": a template is exported from the English library");
    const std::string po = translation::formatPo(translation::templateEntries(english));
    return printOrWrite("po-export", args.size() == 2 ? &args[1] : nullptr, po);
  } catch (const reader::ReadError& e) {
    return usageError("po-export", e.what());
  }
}

}  // namespace strtable
