#include "pe_image.h"

namespace reader {
namespace {

constexpr uint16_t kMagicPe32 = 0x10B;
constexpr uint16_t kMagicPe32Plus = 0x20B;
constexpr uint16_t kMaxSections = 96; // the loader's own limit
constexpr uint32_t kExportDirectory = 0, kResourceDirectory = 2;

} // namespace

PeImage parsePeImage(const BoundedBytes& file)
{
    PeImage image;
    PeHeaders& h = image.headers;

    if (file.size() < 64)
        file.fail("file too short for a DOS header (" + std::to_string(file.size()) + " bytes)", "file offset 0x0");
    if (file.u16(0, "DOS signature") != 0x5A4D)
        file.fail("not a PE file: no MZ signature", "file offset 0x0");
    const uint32_t peOffset = file.u32(0x3C, "e_lfanew");
    if (uint64_t{peOffset} + 24 > file.size())
        file.fail("e_lfanew " + hex(peOffset) + " points outside the file", "file offset 0x3C");
    if (file.u32(peOffset, "PE signature") != 0x00004550)
        file.fail("no PE signature", "file offset " + hex(peOffset));

    const uint64_t fileHeader = uint64_t{peOffset} + 4;
    h.machine = file.u16(fileHeader, "machine");
    const uint16_t sectionCount = file.u16(fileHeader + 2, "number of sections");
    const uint16_t optionalSize = file.u16(fileHeader + 16, "size of optional header");
    h.characteristics = file.u16(fileHeader + 18, "characteristics");

    const uint64_t optional = fileHeader + 20;
    file.require(optional, optionalSize, "optional header");
    const uint16_t magic = file.u16(optional, "optional header magic");
    if (magic != kMagicPe32 && magic != kMagicPe32Plus)
        file.fail("unknown optional header magic " + hex(magic), "file offset " + hex(optional));
    h.pe32plus = magic == kMagicPe32Plus;
    const uint64_t minimumOptional = h.pe32plus ? 112 : 96;
    if (optionalSize < minimumOptional)
        file.fail("optional header too short (" + std::to_string(optionalSize) + " bytes)",
                  "file offset " + hex(optional));

    h.osMajor = file.u16(optional + 40, "OS major version");
    h.osMinor = file.u16(optional + 42, "OS minor version");
    h.subsystemMajor = file.u16(optional + 48, "subsystem major version");
    h.subsystemMinor = file.u16(optional + 50, "subsystem minor version");
    image.checksumOffset = optional + 64;
    image.checksum = file.u32(optional + 64, "checksum");
    h.subsystem = file.u16(optional + 68, "subsystem");

    const uint64_t directoryCountAt = optional + (h.pe32plus ? 108 : 92);
    const uint32_t directoryCount = file.u32(directoryCountAt, "number of data directories");
    const uint64_t directories = directoryCountAt + 4;
    if (directoryCount > 16 || directories + uint64_t{directoryCount} * 8 > optional + optionalSize)
        file.fail("number of data directories " + std::to_string(directoryCount) +
                      " does not fit the optional header",
                  "file offset " + hex(directoryCountAt));
    auto directory = [&](uint32_t index, uint32_t& rva, uint32_t& size) {
        if (index < directoryCount) {
            rva = file.u32(directories + index * 8, "data directory");
            size = file.u32(directories + index * 8 + 4, "data directory");
        }
    };
    uint32_t exportRva = 0, exportSize = 0;
    directory(kExportDirectory, exportRva, exportSize);
    h.hasExportDirectory = exportRva != 0 || exportSize != 0;
    directory(kResourceDirectory, image.resourceRva, image.resourceSize);

    if (sectionCount > kMaxSections)
        file.fail("too many sections (" + std::to_string(sectionCount) + ")", "file offset " + hex(fileHeader + 2));
    const uint64_t sectionTable = optional + optionalSize;
    file.require(sectionTable, uint64_t{sectionCount} * 40, "section table");
    for (uint16_t i = 0; i < sectionCount; ++i) {
        const uint64_t at = sectionTable + uint64_t{i} * 40;
        Section s;
        for (uint64_t c = 0; c < 8; ++c) {
            const char ch = static_cast<char>(file.u8(at + c, "section name"));
            if (ch == 0)
                break;
            s.name += ch;
        }
        s.virtualSize = file.u32(at + 8, "section virtual size");
        s.virtualAddress = file.u32(at + 12, "section virtual address");
        s.rawSize = file.u32(at + 16, "section raw size");
        s.rawOffset = file.u32(at + 20, "section raw offset");
        image.sections.push_back(s);
    }
    return image;
}

uint64_t PeImage::fileOffset(const BoundedBytes& file, uint32_t rva, uint32_t length, const std::string& what) const
{
    for (const Section& s : sections) {
        if (rva < s.virtualAddress || rva - s.virtualAddress >= s.rawSize)
            continue;
        const uint64_t inSection = rva - s.virtualAddress;
        if (inSection + length > s.rawSize)
            file.fail(what + " runs past the end of section " + s.name, "RVA " + hex(rva));
        const uint64_t offset = s.rawOffset + inSection;
        if (offset + length > file.size())
            file.fail(what + " lies outside the file", "RVA " + hex(rva) + ", file offset " + hex(offset));
        return offset;
    }
    file.fail(what + " lies in no section of the file", "RVA " + hex(rva));
}

uint32_t peChecksum(const std::vector<uint8_t>& bytes, uint64_t checksumOffset)
{
    const auto byte = [&](size_t i) -> uint32_t {
        const bool inChecksum = i >= checksumOffset && i < checksumOffset + 4;
        return i < bytes.size() && !inChecksum ? bytes[i] : 0;
    };
    uint64_t sum = 0;
    for (size_t i = 0; i < bytes.size(); i += 2) {
        sum += byte(i) | byte(i + 1) << 8;
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<uint32_t>(sum + bytes.size());
}

} // namespace reader
