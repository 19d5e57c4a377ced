/*
 * Reads the headers of a PE file front to back into a PeImage, and maps RVAs to file offsets
 * through the section table collected there. ParsePeImage works out each position from what it has
 * read before: DOS header, signature, file header, optional header, data directories, sections. A
 * failed check throws through BoundedBytes::Fail, so no half-filled image is returned. FileOffset
 * needs the sections in place; PeChecksum stands apart and works on the raw bytes.
 */
#include "pe_image.h"

#include "common/hex.h"
#include "reader/pe_format.h"

namespace reader {
namespace {

// The file offset of the PE signature, from the DOS header.
uint64_t ReadSignatureOffset(const BoundedBytes& file) {
  if (file.size() < pe::dos_header::kStructSize)
    file.Fail("file too short for a DOS header (" + std::to_string(file.size()) + " bytes)",
              "file offset 0x0");
  if (file.U16(pe::dos_header::kMagic, "DOS signature") != pe::dos_header::kMagicMz)
    file.Fail("not a PE file: no MZ signature", "file offset 0x0");
  const uint32_t peOffset = file.U32(pe::dos_header::kLfanew, "e_lfanew");
  // The sum is taken in 64 bits, since an e_lfanew near 0xFFFFFFFF would wrap in 32 and pass. It
  // covers the signature and the file header that ParsePeImage reads next.
  if (uint64_t{peOffset} + pe::kSignatureSize + pe::file_header::kStructSize > file.size())
    file.Fail("e_lfanew " + common::Hex(peOffset) + " points outside the file",
              "file offset " + common::Hex(pe::dos_header::kLfanew));
  if (file.U32(peOffset, "PE signature") != pe::kSignature)
    file.Fail("no PE signature", "file offset " + common::Hex(peOffset));
  return peOffset;
}

// The optional header's fields that the checks look at; returns the offset
// of NumberOfRvaAndSizes, which depends on the format (PE32 or PE32+).
uint64_t ReadOptionalHeader(const BoundedBytes& file, uint64_t optional, uint16_t optionalSize,
                            PeImage& image) {
  namespace oh = pe::optional_header;
  PeHeaders& h = image.headers;
  file.Require(optional, optionalSize, "optional header");
  const uint16_t magic = file.U16(optional + oh::kMagic, "optional header magic");
  if (magic != oh::kMagicPe32 && magic != oh::kMagicPe32Plus)
    file.Fail("unknown optional header magic " + common::Hex(magic),
              "file offset " + common::Hex(optional));
  h.pe32plus = magic == oh::kMagicPe32Plus;
  const uint64_t directoryCountAt =
      h.pe32plus ? oh::kNumberOfRvaAndSizesPe32Plus : oh::kNumberOfRvaAndSizesPe32;
  // The directory count must lie inside the declared size, which means at least 96 bytes for PE32
  // and 112 for PE32+. The fields read below lie before it, so they are covered too.
  if (optionalSize < directoryCountAt + 4)
    file.Fail("optional header too short (" + std::to_string(optionalSize) + " bytes)",
              "file offset " + common::Hex(optional));

  h.osMajor = file.U16(optional + oh::kMajorOperatingSystemVersion, "OS major version");
  h.osMinor = file.U16(optional + oh::kMinorOperatingSystemVersion, "OS minor version");
  h.subsystemMajor = file.U16(optional + oh::kMajorSubsystemVersion, "subsystem major version");
  h.subsystemMinor = file.U16(optional + oh::kMinorSubsystemVersion, "subsystem minor version");
  // The checksum and its offset go into image itself, not image.headers; StringLibrary::FromBytes
  // copies them across.
  image.checksumOffset = optional + oh::kCheckSum;
  image.checksum = file.U32(image.checksumOffset, "checksum");
  h.subsystem = file.U16(optional + oh::kSubsystem, "subsystem");
  return optional + directoryCountAt;
}

// The export and resource entries of the data directories.
void ReadDataDirectories(const BoundedBytes& file, uint64_t directoryCountAt, uint64_t optionalEnd,
                         PeImage& image) {
  namespace dd = pe::data_directory;
  const uint32_t directoryCount = file.U32(directoryCountAt, "number of data directories");
  const uint64_t directories = directoryCountAt + 4;
  // Sixteen directories of 8 bytes take 128, so a PE32 header with all of them needs 96 + 128 =
  // 224 bytes.
  if (directoryCount > pe::optional_header::kMaxDataDirectories ||
      directories + uint64_t{directoryCount} * dd::kStructSize > optionalEnd)
    file.Fail("number of data directories " + std::to_string(directoryCount) +
                  " does not fit the optional header",
              "file offset " + common::Hex(directoryCountAt));
  // An index beyond the stored count leaves rva and size as they were, here zero, which is then
  // taken as no such directory.
  auto directory = [&](uint32_t index, uint32_t& rva, uint32_t& size) {
    if (index < directoryCount) {
      const uint64_t at = directories + index * dd::kStructSize;
      rva = file.U32(at + dd::kVirtualAddress, "data directory");
      size = file.U32(at + dd::kSize, "data directory");
    }
  };
  uint32_t exportRva = 0, exportSize = 0;
  directory(dd::kExport, exportRva, exportSize);
  image.headers.hasExportDirectory = exportRva != 0 || exportSize != 0;
  directory(dd::kResource, image.resourceRva, image.resourceSize);
}

Section ReadSectionHeader(const BoundedBytes& file, uint64_t at) {
  namespace sh = pe::section_header;
  Section s;
  // A name that fills all eight bytes has no NUL, so the length ends the loop as well.
  for (uint64_t c = 0; c < sh::kNameLength; ++c) {
    const char ch = static_cast<char>(file.U8(at + sh::kName + c, "section name"));
    if (ch == 0) break;
    s.name += ch;
  }
  s.virtualSize = file.U32(at + sh::kVirtualSize, "section virtual size");
  s.virtualAddress = file.U32(at + sh::kVirtualAddress, "section virtual address");
  s.rawSize = file.U32(at + sh::kSizeOfRawData, "section raw size");
  s.rawOffset = file.U32(at + sh::kPointerToRawData, "section raw offset");
  return s;
}

}  // namespace

PeImage ParsePeImage(const BoundedBytes& file) {
  namespace fh = pe::file_header;
  PeImage image;
  const uint64_t fileHeader = ReadSignatureOffset(file) + pe::kSignatureSize;
  image.headers.machine = file.U16(fileHeader + fh::kMachine, "machine");
  const uint16_t sectionCount = file.U16(fileHeader + fh::kNumberOfSections, "number of sections");
  const uint16_t optionalSize =
      file.U16(fileHeader + fh::kSizeOfOptionalHeader, "size of optional header");
  image.headers.characteristics = file.U16(fileHeader + fh::kCharacteristics, "characteristics");

  const uint64_t optional = fileHeader + fh::kStructSize;
  const uint64_t directoryCountAt = ReadOptionalHeader(file, optional, optionalSize, image);
  ReadDataDirectories(file, directoryCountAt, optional + optionalSize, image);

  if (sectionCount > pe::section_header::kMaxSections)
    file.Fail("too many sections (" + std::to_string(sectionCount) + ")",
              "file offset " + common::Hex(fileHeader + fh::kNumberOfSections));
  // The table starts where the declared optional header size ends, which may be further on than
  // the last data directory.
  const uint64_t sectionTable = optional + optionalSize;
  file.Require(sectionTable, uint64_t{sectionCount} * pe::section_header::kStructSize,
               "section table");
  for (uint16_t i = 0; i < sectionCount; ++i)
    image.sections.push_back(
        ReadSectionHeader(file, sectionTable + uint64_t{i} * pe::section_header::kStructSize));
  return image;
}

// The first section whose raw data holds rva decides; a range that crosses its end fails instead
// of trying the next section. Even a zero length needs an rva inside a section.
uint64_t PeImage::FileOffset(const BoundedBytes& file, uint32_t rva, uint32_t length,
                             const std::string& what) const {
  for (const Section& s : sections) {
    // The first test keeps the subtraction from wrapping. The raw size is the limit because only
    // raw data has bytes in the file. With virtualAddress 0x3000, rawSize 0x200 and rawOffset
    // 0x1400, RVA 0x3010 gives 0x1410, while 0x3200 is passed over.
    if (rva < s.virtualAddress || rva - s.virtualAddress >= s.rawSize) continue;
    const uint64_t inSection = rva - s.virtualAddress;
    if (inSection + length > s.rawSize)
      file.Fail(what + " runs past the end of section " + s.name, "RVA " + common::Hex(rva));
    const uint64_t offset = s.rawOffset + inSection;
    if (offset + length > file.size())
      file.Fail(what + " lies outside the file",
                "RVA " + common::Hex(rva) + ", file offset " + common::Hex(offset));
    return offset;
  }
  file.Fail(what + " lies in no section of the file", "RVA " + common::Hex(rva));
}

uint32_t PeChecksum(const std::vector<uint8_t>& bytes, uint64_t checksumOffset) {
  // Masking byte by byte works even where the field starts at an odd offset. An index past the end
  // gives 0, which pads a file of odd length.
  const auto byte = [&](size_t i) -> uint32_t {
    const bool inChecksum = i >= checksumOffset && i < checksumOffset + 4;
    return i < bytes.size() && !inChecksum ? bytes[i] : 0;
  };
  uint64_t sum = 0;
  for (size_t i = 0; i < bytes.size(); i += 2) {
    sum += byte(i) | byte(i + 1) << 8;
    // Adds the carry back in, which keeps the sum within 16 bits: 0xFFFF + 0x0002 = 0x10001
    // becomes 0x0002.
    sum = (sum & 0xFFFF) + (sum >> 16);
  }
  sum = (sum & 0xFFFF) + (sum >> 16);
  return static_cast<uint32_t>(sum + bytes.size());
}

}  // namespace reader
