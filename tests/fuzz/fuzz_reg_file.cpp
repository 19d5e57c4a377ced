// Fuzz target for the .reg hive parser and writer. Any bytes either parse or
// are refused with a RegFileError. The same text must parse alike whether it
// comes in the ANSI code page or as UTF-16 with a byte-order mark, and what
// the writer makes of a parsed tree must parse back to the same tree and
// write out to the same bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/portable/code_page.h"
#include "platform/portable/reg_file.h"
#include "platform/portable/reg_key.h"
#include "../support/utf16_file.h"

namespace {

constexpr std::string_view kRoot = "HKEY_CURRENT_USER";

[[noreturn]] void Fault(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

bool SameTree(const RegKey& a, const RegKey& b) {
  if (a.Name() != b.Name() || a.Values().size() != b.Values().size() || a.Subkeys().size() != b.Subkeys().size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.Values().size(); ++i) {
    const RegValue& x = a.Values()[i];
    const RegValue& y = b.Values()[i];
    if (x.name != y.name || x.type != y.type || x.data != y.data) return false;
  }
  for (std::size_t i = 0; i < a.Subkeys().size(); ++i) {
    if (!SameTree(*a.Subkeys()[i], *b.Subkeys()[i])) return false;
  }
  return true;
}

// The tree the bytes describe, or nothing when the parser refuses them.
std::optional<RegKey> Parse(std::string_view bytes) {
  RegKey root;
  try {
    ReadRegFile(bytes, "fuzz.reg", kRoot, root);
  } catch (const RegFileError&) {
    return std::nullopt;
  }
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<RegKey> parsed = Parse(bytes);

  // Text without a byte-order mark is ANSI; its UTF-16 twin must read alike.
  if (!bytes.starts_with("\xFF\xFE") && !bytes.starts_with("\xEF\xBB\xBF")) {
    const std::optional<RegKey> twin = Parse(Utf16File(AnsiToUtf16(bytes)));
    if (parsed.has_value() != twin.has_value()) Fault("the ANSI text and its UTF-16 twin parse differently");
    if (parsed && !SameTree(*parsed, *twin)) Fault("the ANSI text and its UTF-16 twin give different trees");
  }
  if (!parsed) return 0;

  const std::string written = WriteRegFile(*parsed, kRoot);
  const std::optional<RegKey> reread = Parse(written);
  if (!reread) Fault("the written file does not parse");
  if (!SameTree(*parsed, *reread)) Fault("the written file parses to another tree");
  if (WriteRegFile(*reread, kRoot) != written) Fault("writing the reread tree gives other bytes");
  return 0;
}
