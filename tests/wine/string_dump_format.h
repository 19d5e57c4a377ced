// The text format in which both string dumpers describe corvmsg.dll: the one
// that asks Windows (LoadStringW, LoadStringA, GetFileVersionInfoW under
// Wine) and the one that asks our reader. Both print the same lines for the
// same calls, so comparing the two files line by line shows every number on
// which they disagree.
//
// One line per string number, every number 0..65535:
//   <n> W0=<ret>:<text> W<size>=<ret>:<buffer> ... A<size>=<ret>:<buffer> ...
// W0 is the zero-size call that hands back a pointer into the resource.
// Before each call the buffer is filled with a sentinel; <buffer> shows the
// buffer up to its last element that differs from the sentinel, so a NUL
// written, a cut text and an untouched buffer all look different.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

namespace string_dump {

// Buffer sizes in characters (W) or bytes (A): one larger than any text, and
// short ones that cut every text.
inline constexpr std::array<int, 4> kBufferSizes{1024, 1, 2, 8};

inline constexpr char16_t kWideSentinel = 0xFFFF;
inline constexpr char kByteSentinel = static_cast<char>(0xFF);

// The nine entries of the version block's string table, in the order printed.
inline constexpr std::array<const char*, 9> kVersionKeys{
    "CompanyName",     "FileDescription",  "FileVersion", "InternalName",   "LegalCopyright",
    "LegalTrademarks", "OriginalFilename", "ProductName", "ProductVersion",
};
inline constexpr const char* kStringTableKey = "040904E4";

// Printable ASCII stands as it is (but the backslash); every other code unit
// as \uXXXX.
inline std::string Escape(const char16_t* units, std::size_t count) {
  std::string out;
  for (std::size_t i = 0; i < count; ++i) {
    const char16_t c = units[i];
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out.push_back(static_cast<char>(c));
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\u%04X", static_cast<unsigned>(c));
      out += hex;
    }
  }
  return out;
}

// Printable ASCII stands as it is (but the backslash); every other byte as
// \xHH. The log of usernest's recorded message boxes shows its texts so too.
inline std::string Escape(const char* bytes, std::size_t count) {
  std::string out;
  for (std::size_t i = 0; i < count; ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out.push_back(static_cast<char>(c));
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned>(c));
      out += hex;
    }
  }
  return out;
}

// The buffer up to its last element that is not the sentinel.
template <typename Unit>
std::string TouchedPart(const Unit* buffer, int size, Unit sentinel) {
  int end = size;
  while (end > 0 && buffer[end - 1] == sentinel) --end;
  return Escape(buffer, static_cast<std::size_t>(end));
}

inline std::string Field(const char* kind, int size, int result, const std::string& shown) {
  return std::string(" ") + kind + std::to_string(size) + "=" + std::to_string(result) + ":" +
         shown;
}

inline std::string Hex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(value));
  return text;
}

}  // namespace string_dump
