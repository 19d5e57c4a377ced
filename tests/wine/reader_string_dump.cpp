// Describes corvmsg.dll as our reader sees it, in the same lines as the
// Windows dumper prints for the same calls (see string_dump_format.h).
// Usage: reader_string_dump <library> <output file>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "reader/string_library.h"
#include "string_dump_format.h"

namespace {

using string_dump::Field;
using string_dump::Hex;

// Builds the wide half of a line: W0 comes from View, with the text's length standing in for the
// return value, then one field follows per LoadStringW call. A two-unit text "Hi" starts the line
// with " W0=2:Hi".
std::string WideFields(const reader::StringLibrary& library, std::uint16_t id) {
  const std::u16string_view text = library.View(id);
  std::string line =
      Field("W", 0, static_cast<int>(text.size()), string_dump::Escape(text.data(), text.size()));
  for (const int size : string_dump::kBufferSizes) {
    // A fresh buffer for each size keeps units written by one call from showing up as output of
    // the next.
    std::vector<char16_t> buffer(size, string_dump::kWideSentinel);
    const int result = library.LoadStringW(id, buffer.data(), size);
    line += Field("W", size, result,
                  string_dump::TouchedPart(buffer.data(), size, string_dump::kWideSentinel));
  }
  return line;
}

// There is no A0 field. Field puts a space before each entry, so the result can follow WideFields
// directly.
std::string AnsiFields(const reader::StringLibrary& library, std::uint16_t id) {
  std::string line;
  for (const int size : string_dump::kBufferSizes) {
    std::vector<char> buffer(size, string_dump::kByteSentinel);
    const int result = library.LoadStringA(id, buffer.data(), size);
    line += Field("A", size, result,
                  string_dump::TouchedPart(buffer.data(), size, string_dump::kByteSentinel));
  }
  return line;
}

// Widens char by char without decoding, so it is right for ASCII input only.
std::u16string Utf16(const char* ascii) {
  return std::u16string(ascii, ascii + std::char_traits<char>::length(ascii));
}

bool SameIgnoringCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Folds A to Z only, by adding 32 ('A' 65 becomes 'a' 97); other letters must match exactly.
    const auto lower = [](char16_t c) {
      return c >= 'A' && c <= 'Z' ? static_cast<char16_t>(c + 32) : c;
    };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::string VersionLines(const reader::StringLibrary& library) {
  const auto version = library.Version();
  if (!version) return "version absent\n";
  const reader::VersionBlock& v = *version;
  std::string lines = "version signature=" + Hex(v.signature) + " struct=" + Hex(v.structVersion) +
                      " file=" + Hex(v.fileVersionMS) + "," + Hex(v.fileVersionLS) +
                      " product=" + Hex(v.productVersionMS) + "," + Hex(v.productVersionLS) +
                      " flagsmask=" + Hex(v.fileFlagsMask) + " flags=" + Hex(v.fileFlags) +
                      " os=" + Hex(v.fileOS) + " type=" + Hex(v.fileType) +
                      " subtype=" + Hex(v.fileSubtype) + " date=" + Hex(v.fileDateMS) + "," +
                      Hex(v.fileDateLS) + "\n";

  // Windows looks up the table key and the entry keys without regard to case.
  const std::vector<std::pair<std::u16string, std::u16string>>* table = nullptr;
  // The first matching table wins. If none matches, table stays null and every key below prints as
  // absent.
  for (const auto& [key, entries] : v.stringTables) {
    if (SameIgnoringCase(key, Utf16(string_dump::kStringTableKey))) {
      table = &entries;
      break;
    }
  }
  for (const char* key : string_dump::kVersionKeys) {
    lines += std::string("version ") + key + "=";
    // Stays only when no entry matches; an entry with empty text prints nothing after the equals
    // sign, so the two cases differ.
    std::string shown = "<absent>";
    if (table != nullptr) {
      for (const auto& [name, value] : *table) {
        if (SameIgnoringCase(name, Utf16(key))) {
          // VerQueryValueW hands back the text up to its first NUL.
          const std::u16string_view text(value.c_str());
          shown = string_dump::Escape(text.data(), text.size());
          break;
        }
      }
    }
    lines += shown + "\n";
  }

  lines += "version Translation=";
  if (v.translation.empty()) lines += "<absent>";
  for (std::size_t i = 0; i < v.translation.size(); ++i)
    lines += (i ? " " : "") + Hex(v.translation[i]);
  return lines + "\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: reader_string_dump <library> <output file>\n";
    return 2;
  }
  try {
    const reader::StringLibrary library = reader::StringLibrary::OpenFile(argv[1]);
    // Binary mode keeps each "\n" a single byte on every platform. The library is opened first, so
    // a ReadError there leaves an existing output file untouched.
    std::ofstream out(argv[2], std::ios::binary);
    if (!out) {
      std::cerr << "reader_string_dump: cannot write " << argv[2] << "\n";
      return 1;
    }
    // The reader's 8-bit fetch converts to code page 1252.
    out << "acp=1252\n";
    // The counter must be wider than 16 bits: a uint16_t would wrap from 65535 to 0 and the loop
    // would never end.
    for (unsigned id = 0; id <= 0xFFFF; ++id) {
      const auto number = static_cast<std::uint16_t>(id);
      out << id << WideFields(library, number) << AnsiFields(library, number) << "\n";
    }
    out << VersionLines(library);
    return out.good() ? 0 : 1;
  } catch (const reader::ReadError& error) {
    std::cerr << "reader_string_dump: " << error.what() << "\n";
    return 1;
  }
}
