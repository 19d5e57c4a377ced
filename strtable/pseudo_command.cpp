// strtable pseudo <english.dll> [<qps-ploc.po>]: writes the pseudo-translation
// of the library's template, ready for po-import.
#include "command.h"
#include "pseudo_localise.h"
#include "string_library.h"
#include "template_export.h"

namespace strtable {

int runPseudo(const std::vector<std::string>& args) {
  if (args.empty() || args.size() > 2)
    return usageError("pseudo", "expected <english.dll> [<qps-ploc.po>]");
  // Only reader::ReadError becomes a usage error here; any other exception passes to the caller.
  try {
    const reader::StringLibrary english = reader::StringLibrary::openFile(args[0]);
    // Tested before any output, so a refused library leaves an existing output file untouched.
    const std::string other = translation::otherLanguageThanEnglish(english);
    if (!other.empty())
      return usageError("pseudo", args[0] + " holds texts in " + other +
                                      ": the pseudo-translation is made from the English library");
    // Works from the inside out: the library's template entries are pseudo-translated, then
    // formatted as one PO text, complete before printOrWrite gets it.
    const std::string po = translation::formatPo(
        translation::pseudoTranslation(translation::templateEntries(english)));
    return printOrWrite("pseudo", args.size() == 2 ? &args[1] : nullptr, po);
  } catch (const reader::ReadError& e) {
    return usageError("pseudo", e.what());
  }
}

}  // namespace strtable
