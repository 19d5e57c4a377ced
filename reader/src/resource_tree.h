// Walks a PE resource tree (type / name / language) to its leaves.
#pragma once

#include <vector>

#include "pe_image.h"

namespace reader {

struct ResourceLeaf {
  ResourceEntry entry;
  uint64_t dataFileOffset = 0;  // where the leaf's data lies in the file
  // The language directory that lists the leaf (its offset in the resource
  // directory): leaves of one directory are neighbours in tree order.
  uint32_t languageDirectory = 0;
};

// Every leaf in tree order. A malformed tree (entries outside the resource
// section, a directory reached twice, more or fewer than three levels, data
// outside every section) throws ReadError.
std::vector<ResourceLeaf> ReadResourceTree(const BoundedBytes& file, const PeImage& image);

}  // namespace reader
