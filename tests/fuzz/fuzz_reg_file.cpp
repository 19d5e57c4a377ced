// Fuzz target for the .reg hive parser and writer. Any bytes either parse or
// are refused with a RegFileError. The same text must parse alike whether it
// comes in the ANSI code page or as UTF-16 with a byte-order mark, and what
// the writer makes of a parsed tree must parse back to the same tree and
// write out to the same bytes.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../support/utf16_file.h"
#include "platform/portable/code_page.h"
#include "platform/portable/reg_file.h"
#include "platform/portable/reg_key.h"

namespace {

constexpr std::string_view kRoot = "HKEY_CURRENT_USER";

[[noreturn]] void Fault(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// Text data in hex(1), hex(2) and hex(7) form is 8-bit in an ANSI file and
// UTF-16 in a UTF-16 file, so the same bytes of the two read differently.
bool SameOrWidened(const platform::RegValue& ansi, const platform::RegValue& wide) {
  if (ansi.data == wide.data) return true;
  if (ansi.type != 1 && ansi.type != 2 && ansi.type != 7) return false;
  const std::u16string text = platform::AnsiToUtf16(
      std::string_view(reinterpret_cast<const char*>(wide.data.data()), wide.data.size()));
  std::vector<std::uint8_t> widened = platform::StringData(text);
  widened.resize(widened.size() - 2);
  return ansi.data == widened;
}

// The same tree; `wideText` lets text data differ as SameOrWidened says.
bool SameTree(const platform::RegKey& a, const platform::RegKey& b, bool wideText = false) {
  if (a.Name() != b.Name() || a.Values().size() != b.Values().size() ||
      a.Subkeys().size() != b.Subkeys().size()) {
    return false;
  }
  const auto sameValue = [&](const platform::RegValue& x, const platform::RegValue& y) {
    return x.name == y.name && x.type == y.type &&
           (wideText ? SameOrWidened(x, y) : x.data == y.data);
  };
  const auto sameKey = [&](const platform::RegKey& x, const platform::RegKey& y) {
    return SameTree(x, y, wideText);
  };
  return std::equal(a.Values().begin(), a.Values().end(), b.Values().begin(), sameValue) &&
         std::equal(a.Subkeys().begin(), a.Subkeys().end(), b.Subkeys().begin(), sameKey);
}

// The tree the bytes describe, or nothing when the parser refuses them.
std::optional<platform::RegKey> Parse(std::string_view bytes) {
  platform::RegKey root;
  try {
    platform::ReadRegFile(bytes, "fuzz.reg", kRoot, root);
  } catch (const platform::RegFileError&) {
    return std::nullopt;
  }
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<platform::RegKey> parsed = Parse(bytes);

  // Text without a byte-order mark is ANSI; its UTF-16 twin must read alike.
  if (!bytes.starts_with("\xFF\xFE") && !bytes.starts_with("\xEF\xBB\xBF")) {
    const std::optional<platform::RegKey> twin = Parse(Utf16File(platform::AnsiToUtf16(bytes)));
    if (parsed.has_value() != twin.has_value())
      Fault("the ANSI text and its UTF-16 twin parse differently");
    if (parsed && !SameTree(*parsed, *twin, true))
      Fault("the ANSI text and its UTF-16 twin give different trees");
  }
  if (!parsed) return 0;

  const std::string written = platform::WriteRegFile(*parsed, kRoot);
  const std::optional<platform::RegKey> reread = Parse(written);
  if (!reread) Fault("the written file does not parse");
  if (!SameTree(*parsed, *reread)) Fault("the written file parses to another tree");
  if (platform::WriteRegFile(*reread, kRoot) != written)
    Fault("writing the reread tree gives other bytes");
  return 0;
}
