/*
 * Flattens the resource directory into a list of leaves, depth first and in stored order. Offsets
 * inside the tree count from the start of the directory; At checks them against its size and turns
 * them into file offsets. On the way down each level writes its part of the one shared current_,
 * and a leaf takes a copy of it. Any malformed part throws through Fail, so a caller gets the
 * whole list or none.
 */
#include "resource_tree.h"

#include <set>

#include "common/hex.h"
#include "reader/pe_format.h"

namespace reader {
namespace {

constexpr uint32_t kHighBit = pe::resource_entry::kHighBit;
constexpr int kLevels = 3;  // type, name, language
constexpr size_t kMaxLeaves = 1 << 20;
const char* const kLevelNames[kLevels] = {"type", "name", "language"};

class TreeWalker {
 public:
  TreeWalker(const BoundedBytes& file, const PeImage& image) : file_(file), image_(image) {}

  std::vector<ResourceLeaf> Walk() {
    // Address and size both 0 mean a file without resources, which is no error.
    if (image_.resourceRva == 0 && image_.resourceSize == 0) return {};
    // Windows' loader ignores the size and reads the tree wherever it
    // leads; Wine refuses such a file, and so does this reader: without a
    // size nothing bounds the tree.
    if (image_.resourceSize == 0)
      file_.Fail("the data directory gives the resources an address but a size of 0",
                 "RVA " + common::Hex(image_.resourceRva));
    VisitDirectory(0, 0);
    // Moving leaves_ out and keeping visited_ filled make a walker good for one Walk: a second
    // would find offset 0 already visited.
    return std::move(leaves_);
  }

 private:
  // File offset of bytes at `offset` from the start of the resource directory.
  uint64_t At(uint32_t offset, uint32_t length, const std::string& what) const {
    // Subtracting instead of adding keeps the test from wrapping in 32 bits. With size 0x100,
    // offset 0xF8 leaves 8 bytes, so a length of 16 fails.
    if (offset >= image_.resourceSize || length > image_.resourceSize - offset)
      file_.Fail(what + " lies outside the resource directory (offset " + common::Hex(offset) +
                     ", size " + common::Hex(image_.resourceSize) + ")",
                 "RVA " + common::Hex(uint64_t{image_.resourceRva} + offset));
    return image_.FileOffset(file_, image_.resourceRva + offset, length, what);
  }

  std::u16string ReadName(uint32_t offset) {
    const uint64_t lengthAt = At(offset, 2, "resource name");
    const uint16_t length = file_.U16(lengthAt, "resource name length");
    // Maps the count and the text as one range, so both lie in the same section and the loop can
    // step through file offsets. A count of 5 asks for 12 bytes; the final + 2 skips the count.
    const uint64_t textAt = At(offset, 2 + uint32_t{length} * 2, "resource name") + 2;
    std::u16string name;
    for (uint16_t i = 0; i < length; ++i)
      name += static_cast<char16_t>(file_.U16(textAt + i * 2ull, "resource name"));
    return name;
  }

  void VisitDirectory(uint32_t offset, int level) {
    const std::string where = "RVA " + common::Hex(uint64_t{image_.resourceRva} + offset);
    // Offsets stay in the set after a directory is done, so two entries that share a subtree are
    // refused as well as a cycle.
    if (!visited_.insert(offset).second)
      file_.Fail("resource directory reached twice (a cycle or a shared subtree)", where);
    namespace rd = pe::resource_directory;
    namespace re = pe::resource_entry;
    const uint64_t header = At(offset, rd::kStructSize, "resource directory");
    // Widened before adding: two 16-bit counts can sum to 131070.
    const uint32_t count =
        uint32_t{file_.U16(header + rd::kNumberOfNamedEntries, "named entry count")} +
        file_.U16(header + rd::kNumberOfIdEntries, "id entry count");
    // Checks header and entries as one range, which lets the loop read every entry without calling
    // At again.
    const uint64_t entries =
        At(offset, static_cast<uint32_t>(rd::kStructSize + count * re::kStructSize),
           "resource directory with " + std::to_string(count) + " entries") +
        rd::kStructSize;
    for (uint32_t i = 0; i < count; ++i) {
      const uint64_t entry = entries + i * re::kStructSize;
      const uint32_t nameField = file_.U32(entry + re::kName, "resource entry name");
      const uint32_t dataField = file_.U32(entry + re::kOffsetToData, "resource entry offset");
      uint32_t id = 0;
      std::u16string text;
      if (nameField & kHighBit)
        text = ReadName(nameField & ~kHighBit);
      else
        id = nameField;
      // Id and text are both overwritten at each level, so a named entry resets the id to 0 and
      // nothing of the previous sibling remains.
      switch (level) {
        case 0:
          current_.type = id;
          current_.typeText = text;
          break;
        case 1:
          current_.name = id;
          current_.nameText = text;
          break;
        default:
          if (!text.empty()) file_.Fail("resource language given as a name", where);
          current_.language = id;
      }
      // The high bit tells a subdirectory from a data entry, and the other bits are the offset:
      // 0x80000030 leads to a directory at 0x30. Levels 0 and 1 must have it set, level 2 must
      // not, which also bounds the recursion.
      const bool isDirectory = dataField & kHighBit;
      if (level < kLevels - 1 && !isDirectory)
        file_.Fail(std::string("data entry at the ") + kLevelNames[level] +
                       " level: the tree has fewer than three levels",
                   where);
      if (level == kLevels - 1 && isDirectory)
        file_.Fail("resource tree nested deeper than three levels", where);
      if (isDirectory)
        VisitDirectory(dataField & ~kHighBit, level + 1);
      else
        AddLeaf(dataField, offset);
    }
  }

  void AddLeaf(uint32_t offset, uint32_t directory) {
    if (leaves_.size() >= kMaxLeaves)
      file_.Fail("more than " + std::to_string(kMaxLeaves) + " resources",
                 "RVA " + common::Hex(uint64_t{image_.resourceRva} + offset));
    ResourceLeaf leaf{current_, 0, directory};
    namespace de = pe::resource_data_entry;
    const uint64_t entry = At(offset, de::kStructSize, "resource data entry");
    leaf.entry.dataEntryFileOffset = entry;
    leaf.entry.rva = file_.U32(entry + de::kOffsetToData, "resource data RVA");
    leaf.entry.size = file_.U32(entry + de::kSize, "resource data size");
    leaf.entry.codePage = file_.U32(entry + de::kCodePage, "resource data code page");
    // The data is located by an RVA of the image, not by an offset in the tree, so it bypasses At
    // and may lie outside the resource directory.
    leaf.dataFileOffset =
        image_.FileOffset(file_, leaf.entry.rva, leaf.entry.size, "resource data");
    leaves_.push_back(std::move(leaf));
  }

  const BoundedBytes& file_;
  const PeImage& image_;
  std::set<uint32_t> visited_;
  ResourceEntry current_;
  std::vector<ResourceLeaf> leaves_;
};

}  // namespace

std::vector<ResourceLeaf> ReadResourceTree(const BoundedBytes& file, const PeImage& image) {
  return TreeWalker(file, image).Walk();
}

}  // namespace reader
