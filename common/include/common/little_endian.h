// Little-endian reads and writes of the integers and UTF-16 texts that PE
// files, registry data and .reg files store. The caller checks the bounds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace common {

inline std::uint16_t ReadLe16(const std::uint8_t* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

inline std::uint32_t ReadLe32(const std::uint8_t* bytes) {
  return ReadLe16(bytes) | std::uint32_t{ReadLe16(bytes + 2)} << 16;
}

inline void WriteLe16(std::uint8_t* bytes, std::uint16_t value) {
  bytes[0] = static_cast<std::uint8_t>(value);
  bytes[1] = static_cast<std::uint8_t>(value >> 8);
}

inline void WriteLe32(std::uint8_t* bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Appends `value` to `bytes`, least significant byte first.
inline void AppendLe16(std::vector<std::uint8_t>& bytes, std::uint16_t value) {
  bytes.resize(bytes.size() + 2);
  WriteLe16(bytes.data() + bytes.size() - 2, value);
}

inline void AppendLe32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  bytes.resize(bytes.size() + 4);
  WriteLe32(bytes.data() + bytes.size() - 4, value);
}

// The UTF-16LE code units in `bytes`; a last odd byte is ignored.
inline std::u16string ReadUtf16Le(std::span<const std::uint8_t> bytes) {
  std::u16string text;
  text.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) text.push_back(ReadLe16(&bytes[i]));
  return text;
}

// The bytes of `text` as UTF-16LE.
inline std::string Utf16LeBytes(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size() * 2);
  for (const char16_t unit : text) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

}  // namespace common
