// Bounded little-endian reads over a byte buffer. A read that would leave the
// buffer throws ReadError naming what was read and the file offset, so no
// caller ever indexes past the end of an untrusted file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "reader/string_library.h"

namespace reader {

class BoundedBytes {
 public:
  BoundedBytes(const std::vector<uint8_t>& bytes, const std::string& fileName)
      : bytes_(bytes), fileName_(fileName) {}

  size_t size() const { return bytes_.size(); }

  // Throws unless [offset, offset + length) lies inside the buffer.
  void Require(uint64_t offset, uint64_t length, std::string_view what) const;

  uint8_t U8(uint64_t offset, std::string_view what) const;
  uint16_t U16(uint64_t offset, std::string_view what) const;
  uint32_t U32(uint64_t offset, std::string_view what) const;

  const uint8_t* data() const { return bytes_.data(); }

  [[noreturn]] void Fail(const std::string& what, const std::string& where) const;

 private:
  const std::vector<uint8_t>& bytes_;
  const std::string& fileName_;
};

}  // namespace reader
