// Fuzz target for the PO reader and the import behind po-import. Any bytes
// either parse or are refused with a PoError. What parses must write out and
// read back to the same entries, and must import against a small English
// library (with the language its header names, else German) to a result or
// a PoError, never anything else.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "corvmsg_translation/languages.h"
#include "corvmsg_translation/po_file.h"
#include "corvmsg_translation/translation_import.h"
#include "pe_builder.h"
#include "reader/string_library.h"

namespace {

[[noreturn]] void Fault(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

const reader::StringLibrary& English() {
  static const reader::StringLibrary kLibrary =
      reader::StringLibrary::FromBytes(testpe::Build(testpe::Library()), "english.dll");
  return kLibrary;
}

std::optional<corvmsg_translation::PoFile> Parse(std::string_view bytes) {
  try {
    return corvmsg_translation::ParsePo(bytes, "fuzz.po");
  } catch (const corvmsg_translation::PoError&) {
    return std::nullopt;
  }
}

bool SameEntries(const corvmsg_translation::PoFile& a, const corvmsg_translation::PoFile& b) {
  if (a.entries.size() != b.entries.size()) return false;
  for (size_t i = 0; i < a.entries.size(); ++i) {
    const corvmsg_translation::PoEntry &x = a.entries[i], &y = b.entries[i];
    if (x.context != y.context || x.msgid != y.msgid || x.msgstr != y.msgstr ||
        x.flags != y.flags || x.extractedComments != y.extractedComments ||
        x.references != y.references || x.translatorComments != y.translatorComments)
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<corvmsg_translation::PoFile> parsed = Parse(bytes);
  if (!parsed) return 0;

  const std::optional<corvmsg_translation::PoFile> reread =
      Parse(corvmsg_translation::FormatPo(parsed->entries));
  if (!reread) Fault("the written file does not parse");
  if (!SameEntries(*parsed, *reread)) Fault("the written file parses to other entries");

  const corvmsg_translation::Language* language =
      corvmsg_translation::FindLanguage(parsed->HeaderField("Language"));
  try {
    (void)corvmsg_translation::ImportTranslation(
        English(), *parsed, "fuzz.po",
        language ? *language : *corvmsg_translation::FindLanguage("de"));
  } catch (const corvmsg_translation::PoError&) {
    // A file that cannot be built from is a valid outcome.
  }
  return 0;
}
