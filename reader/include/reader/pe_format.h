// The PE format, stated once for the reader and every layer above it: the
// fields the reader reads, as byte offsets within their structures, and the
// values of those fields that a library's checks look for (machine,
// characteristics, subsystem, resource types and names), named as
// Microsoft's PE format documentation and winnt.h name them
// (IMAGE_DOS_HEADER, IMAGE_FILE_MACHINE_I386, RT_STRING, ...). kStructSize
// is the size of the structure itself; kSize, where present, is its field
// named Size.
#pragma once

#include <cstdint>

#include "reader/string_library.h"

namespace reader::pe {

// IMAGE_DOS_HEADER, at the start of the file.
namespace dos_header {
constexpr uint64_t kMagic = 0x00;   // e_magic: "MZ"
constexpr uint64_t kLfanew = 0x3C;  // e_lfanew: file offset of the PE signature
constexpr uint64_t kStructSize = 64;
constexpr uint16_t kMagicMz = 0x5A4D;
}  // namespace dos_header

// The signature "PE\0\0" at e_lfanew, followed by the file header.
constexpr uint32_t kSignature = 0x00004550;
constexpr uint64_t kSignatureSize = 4;

// IMAGE_FILE_HEADER (COFF file header).
namespace file_header {
constexpr uint64_t kMachine = 0;
constexpr uint64_t kNumberOfSections = 2;
constexpr uint64_t kSizeOfOptionalHeader = 16;
constexpr uint64_t kCharacteristics = 18;
constexpr uint64_t kStructSize = 20;
constexpr uint16_t kMachineI386 = 0x014C;        // IMAGE_FILE_MACHINE_I386
constexpr uint16_t kCharacteristicDll = 0x2000;  // IMAGE_FILE_DLL
}  // namespace file_header

// IMAGE_OPTIONAL_HEADER32 and IMAGE_OPTIONAL_HEADER64. The two agree up to
// SizeOfStackReserve, which PE32+ widens to 8 bytes (with the three fields
// after it), so that NumberOfRvaAndSizes and the data directories lie 16
// bytes further on.
namespace optional_header {
constexpr uint64_t kMagic = 0;
constexpr uint16_t kMagicPe32 = 0x10B;
constexpr uint16_t kMagicPe32Plus = 0x20B;
constexpr uint64_t kMajorOperatingSystemVersion = 40;
constexpr uint64_t kMinorOperatingSystemVersion = 42;
constexpr uint64_t kMajorSubsystemVersion = 48;
constexpr uint64_t kMinorSubsystemVersion = 50;
constexpr uint64_t kCheckSum = 64;
constexpr uint64_t kSubsystem = 68;
constexpr uint64_t kNumberOfRvaAndSizesPe32 = 92;
constexpr uint64_t kNumberOfRvaAndSizesPe32Plus = 108;
constexpr uint32_t kMaxDataDirectories = 16;  // IMAGE_NUMBEROF_DIRECTORY_ENTRIES
constexpr uint16_t kSubsystemWindowsGui = 2;  // IMAGE_SUBSYSTEM_WINDOWS_GUI
}  // namespace optional_header

// IMAGE_DATA_DIRECTORY, an array right after NumberOfRvaAndSizes.
namespace data_directory {
constexpr uint64_t kVirtualAddress = 0;
constexpr uint64_t kSize = 4;
constexpr uint64_t kStructSize = 8;
constexpr uint32_t kExport = 0;    // IMAGE_DIRECTORY_ENTRY_EXPORT
constexpr uint32_t kResource = 2;  // IMAGE_DIRECTORY_ENTRY_RESOURCE
}  // namespace data_directory

// IMAGE_SECTION_HEADER, an array right after the optional header.
namespace section_header {
constexpr uint64_t kName = 0;
constexpr int kNameLength = 8;  // IMAGE_SIZEOF_SHORT_NAME, NUL-padded
constexpr uint64_t kVirtualSize = 8;
constexpr uint64_t kVirtualAddress = 12;
constexpr uint64_t kSizeOfRawData = 16;
constexpr uint64_t kPointerToRawData = 20;
constexpr uint64_t kStructSize = 40;
constexpr uint16_t kMaxSections = 96;  // the Windows loader's own limit
}  // namespace section_header

// IMAGE_RESOURCE_DIRECTORY, followed by its entries (named ones first).
namespace resource_directory {
constexpr uint64_t kNumberOfNamedEntries = 12;
constexpr uint64_t kNumberOfIdEntries = 14;
constexpr uint64_t kStructSize = 16;
}  // namespace resource_directory

// IMAGE_RESOURCE_DIRECTORY_ENTRY. The high bit of Name marks an offset to a
// counted UTF-16 name (IMAGE_RESOURCE_DIR_STRING_U), that of OffsetToData
// an offset to a subdirectory; both offsets count from the start of the
// resource section.
namespace resource_entry {
constexpr uint64_t kName = 0;
constexpr uint64_t kOffsetToData = 4;
constexpr uint64_t kStructSize = 8;
constexpr uint32_t kHighBit = 0x80000000;
}  // namespace resource_entry

// IMAGE_RESOURCE_DATA_ENTRY, a leaf of the resource tree.
namespace resource_data_entry {
constexpr uint64_t kOffsetToData = 0;  // an RVA, despite its name
constexpr uint64_t kSize = 4;
constexpr uint64_t kCodePage = ResourceEntry::kCodePageField;
constexpr uint64_t kStructSize = 16;
}  // namespace resource_data_entry

// The resource types (the first level of the resource tree) and the names
// (the second) under which LoadString and the loader look for them.
namespace resource_type {
constexpr uint32_t kString = 6;     // RT_STRING
constexpr uint32_t kVersion = 16;   // RT_VERSION
constexpr uint32_t kManifest = 24;  // RT_MANIFEST
// String blocks are named by number: block b holds the texts numbered
// 16(b-1) to 16b-1, so the 16-bit numbers fill blocks 1 to 4096.
constexpr uint32_t kLastStringBlock = 4096;
constexpr uint32_t kVersionName = 1;                 // VS_VERSION_INFO
constexpr uint32_t kProcessManifestName = 1;         // CREATEPROCESS_MANIFEST_RESOURCE_ID
constexpr uint32_t kIsolationAwareManifestName = 2;  // ISOLATIONAWARE_MANIFEST_RESOURCE_ID
}  // namespace resource_type

}  // namespace reader::pe
