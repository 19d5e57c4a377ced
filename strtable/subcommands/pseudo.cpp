// strtable pseudo <english.dll> [<qps-ploc.po>]: writes the pseudo-translation
// of the library's template, ready for po-import.
#include "command_table.h"
#include "corvmsg_translation/pseudo_localise.h"
#include "corvmsg_translation/template_export.h"
#include "english_library.h"
#include "print_or_write.h"
#include "reader/string_library.h"

namespace strtable {

int RunPseudo(const Invocation& call) {
  const std::vector<std::string>& args = call.operands;
  const reader::StringLibrary english =
      OpenEnglishLibrary(args[0], "the pseudo-translation is made from");
  const std::string po = corvmsg_translation::FormatPo(corvmsg_translation::PseudoTranslation(
      english, corvmsg_translation::TemplateEntries(english)));
  return PrintOrWrite(call.command, args.size() == 2 ? &args[1] : nullptr, po);
}

}  // namespace strtable
