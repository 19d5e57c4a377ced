/*
 * Decodes a version resource into a VersionBlock by walking a tree of length-prefixed entries.
 * ReadNode reads one entry's header and key and confines it to its parent, and ForEachChild
 * repeats that across siblings, handing each to a visitor that may walk a level deeper. Positions
 * are offsets from the start of the resource, which is also what alignment is measured from. A
 * failed check throws ReadError, so the caller never gets a half-filled block.
 */
#include "version_info.h"

#include "bounded_bytes.h"
#include "common/hex.h"
#include "common/little_endian.h"

namespace reader {
namespace {

constexpr uint32_t kFixedInfoSize = 52;

// One decoded entry header. The entry covers start up to but not including end; valueStart is
// aligned and can lie past end when nothing follows the key, so it must be compared with end
// before use.
struct Node {
  size_t start = 0, end = 0;
  uint16_t valueLength = 0, type = 0;
  std::u16string key;
  size_t valueStart = 0;
};

// Rounds up to a multiple of four: 41 becomes 44, and 44 stays 44.
size_t Align4(size_t pos) { return (pos + 3) & ~size_t{3}; }

class VersionParser {
 public:
  VersionParser(const uint8_t* data, uint32_t size, uint32_t rva, const std::string& fileName)
      : data_(data), size_(size), rva_(rva), fileName_(fileName) {}

  VersionBlock Parse() {
    VersionBlock block;
    // The root's own length may be smaller than size_; bytes after its end are ignored.
    const Node root = ReadNode(0, size_);
    if (root.key != u"VS_VERSION_INFO") Fail("version block key is not VS_VERSION_INFO", 0);
    if (root.valueLength < kFixedInfoSize || root.valueStart + kFixedInfoSize > root.end)
      Fail("version block has no fixed part", root.start);
    // The order is the layout: field i is read from byte i * 4 of the fixed part, so fileFlags, at
    // index 7, comes from byte 28. Thirteen fields of 4 bytes make up kFixedInfoSize.
    uint32_t* fields[] = {&block.signature,     &block.structVersion,    &block.fileVersionMS,
                          &block.fileVersionLS, &block.productVersionMS, &block.productVersionLS,
                          &block.fileFlagsMask, &block.fileFlags,        &block.fileOS,
                          &block.fileType,      &block.fileSubtype,      &block.fileDateMS,
                          &block.fileDateLS};
    for (size_t i = 0; i < std::size(fields); ++i) *fields[i] = U32(root.valueStart + i * 4);

    // Children are sought after the declared valueLength, not after 52 bytes, so a longer fixed
    // part is skipped correctly. Children with other keys are passed over.
    ForEachChild(root, Align4(root.valueStart + root.valueLength), [&](const Node& info) {
      if (info.key == u"StringFileInfo")
        ReadStringFileInfo(info, block);
      else if (info.key == u"VarFileInfo")
        ReadVarFileInfo(info, block);
    });
    return block;
  }

 private:
  // The RVA is widened to 64 bits before the offset is added, so the reported address cannot wrap.
  [[noreturn]] void Fail(const std::string& what, size_t offset) const {
    throw ReadError(fileName_, what + " (RVA " + common::Hex(uint64_t{rva_} + offset) + ")");
  }

  uint16_t U16(size_t pos) const {
    if (pos + 2 > size_) Fail("version block cut short", pos);
    return common::ReadLe16(data_ + pos);
  }

  // The low half comes first: halves 0x0002 and 0x0001 give 0x00010002.
  uint32_t U32(size_t pos) const { return U16(pos) | uint32_t{U16(pos + 2)} << 16; }

  // The NUL-terminated UTF-16 text at pos, which must end before `end`.
  std::u16string Text(size_t pos, size_t end, size_t& after) const {
    std::u16string out;
    for (; pos + 2 <= end; pos += 2) {
      const char16_t unit = U16(pos);
      if (unit == 0) {
        after = pos + 2;
        return out;
      }
      out += unit;
    }
    Fail("version block text without an end", pos);
  }

  Node ReadNode(size_t pos, size_t limit) const {
    Node n;
    n.start = pos;
    if (pos + 6 > limit) Fail("version block entry cut short", pos);
    const uint16_t length = U16(pos);
    // The minimum of 6, the size of the header, also guarantees that ForEachChild moves forward; a
    // length of 0 would otherwise loop forever.
    if (length < 6 || pos + length > limit)
      Fail("version block entry length " + std::to_string(length) + " does not fit its parent",
           pos);
    n.end = pos + length;
    n.valueLength = U16(pos + 2);
    n.type = U16(pos + 4);
    size_t after = 0;
    n.key = Text(pos + 6, n.end, after);
    n.valueStart = Align4(after);
    return n;
  }

  template <typename Visit>
  void ForEachChild(const Node& parent, size_t pos, Visit visit) const {
    // Aligning the last child's end may step past parent.end, which simply ends the walk. Bytes
    // left over before it are read as another entry and must hold a valid one.
    while (pos < parent.end) {
      const Node child = ReadNode(pos, parent.end);
      visit(child);
      pos = Align4(child.end);
    }
  }

  void ReadStringFileInfo(const Node& info, VersionBlock& block) const {
    ForEachChild(info, info.valueStart, [&](const Node& table) {
      // The reference stays valid during the inner walk because only this outer visitor appends
      // tables. Tables with equal keys are kept separately, in resource order.
      auto& entries =
          block.stringTables
              .emplace_back(table.key, std::vector<std::pair<std::u16string, std::u16string>>{})
              .second;
      ForEachChild(table, table.valueStart, [&](const Node& entry) {
        std::u16string value;
        // valueLength only says whether there is a value; its extent comes from the entry's end
        // and the NUL, so it does not matter whether the length counts bytes or characters. An
        // entry without a value is still recorded, with empty text.
        if (entry.valueLength > 0 && entry.valueStart < entry.end) {
          // The value runs to its NUL; a value that fills its entry without one ends there.
          for (size_t pos = entry.valueStart; pos + 2 <= entry.end; pos += 2) {
            const char16_t unit = U16(pos);
            if (unit == 0) break;
            value += unit;
          }
        }
        entries.emplace_back(entry.key, std::move(value));
      });
    });
  }

  void ReadVarFileInfo(const Node& info, VersionBlock& block) const {
    ForEachChild(info, info.valueStart, [&](const Node& var) {
      if (var.key != u"Translation") return;
      // Here the length counts bytes, so 4 yields two 16-bit units. U16 checks only against the
      // whole block, so without this test the loop could read into the next entry.
      if (var.valueStart + var.valueLength > var.end)
        Fail("Translation value runs past its entry", var.start);
      for (size_t pos = var.valueStart; pos + 2 <= var.valueStart + var.valueLength; pos += 2)
        block.translation.push_back(U16(pos));
    });
  }

  const uint8_t* data_;
  uint32_t size_;
  uint32_t rva_;
  // Held by reference, like the bytes behind data_, so both must outlive the parser.
  const std::string& fileName_;
};

}  // namespace

VersionBlock ParseVersionBlock(const uint8_t* data, uint32_t size, uint32_t rva,
                               const std::string& fileName) {
  return VersionParser(data, size, rva, fileName).Parse();
}

}  // namespace reader
