// The PE headers and section table of a file, and the mapping of RVAs to
// file offsets through the sections.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bounded_bytes.h"

namespace reader {

struct Section {
  std::string name;
  uint32_t virtualAddress = 0, virtualSize = 0;
  uint32_t rawOffset = 0, rawSize = 0;
};

struct PeImage {
  PeHeaders headers;
  std::vector<Section> sections;
  uint32_t resourceRva = 0, resourceSize = 0;
  uint64_t checksumOffset = 0;  // file offset of the optional header's CheckSum
  uint32_t checksum = 0;

  // File offset of [rva, rva + length), which must lie inside one section's raw data.
  uint64_t FileOffset(const BoundedBytes& file, uint32_t rva, uint32_t length,
                      const std::string& what) const;
};

PeImage ParsePeImage(const BoundedBytes& file);

}  // namespace reader
