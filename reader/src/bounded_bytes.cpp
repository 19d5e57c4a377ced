/*
 * Reads little-endian numbers from a byte buffer, each read passing through Require before it
 * touches the bytes. Failures end in Fail, which throws ReadError with the file's name.
 */
#include "bounded_bytes.h"

#include "common/hex.h"
#include "common/little_endian.h"

namespace reader {

void BoundedBytes::Fail(const std::string& what, const std::string& where) const {
  throw ReadError(fileName_, what + " (" + where + ")");
}

void BoundedBytes::Require(uint64_t offset, uint64_t length, std::string_view what) const {
  // Comparing length with the bytes left, rather than adding it to offset, keeps a huge offset
  // from wrapping round and passing.
  if (offset > bytes_.size() || length > bytes_.size() - offset)
    Fail(std::string(what) + " runs past the end of the file (" + std::to_string(length) +
             " bytes needed, file has " + std::to_string(bytes_.size()) + ")",
         "file offset " + common::Hex(offset));
}

uint8_t BoundedBytes::U8(uint64_t offset, std::string_view what) const {
  Require(offset, 1, what);
  return bytes_[offset];
}

uint16_t BoundedBytes::U16(uint64_t offset, std::string_view what) const {
  Require(offset, 2, what);
  return common::ReadLe16(bytes_.data() + offset);
}

uint32_t BoundedBytes::U32(uint64_t offset, std::string_view what) const {
  Require(offset, 4, what);
  return common::ReadLe32(bytes_.data() + offset);
}

}  // namespace reader
