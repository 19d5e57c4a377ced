// Fuzz target for the string-table reader: any bytes either open as a
// library or are refused with a ReadError. An opened library must answer
// every string number through each fetch form, with short and ample buffers,
// and the answers must agree; the version block, the manifest and the
// structural checks must read without failing.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "corvmsg_rules/check.h"
#include "figures.h"
#include "reader/string_library.h"

namespace {

// Stops the run with a message; libFuzzer keeps the input that caused it.
void Require(bool condition, const char* what, uint16_t id) {
  if (condition) return;
  __builtin_printf("fetch disagreement for number %u: %s\n", id, what);
  std::abort();
}

void FetchEveryNumber(const reader::StringLibrary& library) {
  constexpr int kShort = 4;
  char16_t wide[kShort];
  char narrow[kShort];
  std::vector<char16_t> ample(1u << 16 | 1);
  for (uint32_t n = 0; n <= 0xFFFF; ++n) {
    const auto id = static_cast<uint16_t>(n);
    const std::u16string_view whole = library.View(id);

    std::memset(wide, 0x7F, sizeof wide);
    const int shortWide = library.LoadStringW(id, wide, kShort);
    Require(shortWide >= 0 && shortWide <= kShort - 1, "wide length outside the short buffer", id);
    Require(static_cast<size_t>(shortWide) == std::min<size_t>(whole.size(), kShort - 1),
            "wide length differs from the text", id);
    if (!whole.empty())
      Require(wide[shortWide] == 0 && std::u16string_view(wide, static_cast<size_t>(shortWide)) ==
                                          whole.substr(0, static_cast<size_t>(shortWide)),
              "short wide copy is not the text's start ended by NUL", id);

    std::memset(narrow, 0x7F, sizeof narrow);
    const int shortNarrow = library.LoadStringA(id, narrow, kShort);
    Require(shortNarrow >= 0 && shortNarrow <= kShort - 1, "8-bit length outside the short buffer",
            id);
    if (shortNarrow > 0) Require(narrow[shortNarrow] == 0, "short 8-bit copy not ended by NUL", id);

    if (whole.empty()) continue;
    const int full = library.LoadStringW(id, ample.data(), static_cast<int>(ample.size()));
    Require(std::u16string_view(ample.data(), static_cast<size_t>(full)) == whole,
            "ample wide copy differs from the text", id);
    Require(library.Text(id) == whole, "text() differs from view()", id);
    Require(library.Cp1252(id).size() == whole.size(), "code page 1252 form has another length",
            id);
    (void)library.Utf8(id);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  try {
    const auto library = reader::StringLibrary::FromBytes(std::move(bytes), "fuzz.dll");
    FetchEveryNumber(library);
    (void)library.Version();
    (void)library.Manifest();
    corvmsg_rules::Findings findings;
    for (const corvmsg_rules::Check& check : corvmsg_rules::LibraryChecks())
      corvmsg_rules::RunCheck(check, library, findings, nullptr);
  } catch (const reader::ReadError&) {
    // A refused file is a valid outcome; anything else escapes and is a fault.
  }
  return 0;
}
