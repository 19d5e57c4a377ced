#include "pe_builder.h"

#include <algorithm>
#include <tuple>

#include "common/little_endian.h"

namespace testpe {
namespace {

// Address of the section once loaded. Data at section offset 0x58 has the address 0x1058 but sits
// at file offset 0x258.
constexpr uint32_t kSectionRva = 0x1000;
constexpr uint32_t kSectionFileOffset = 0x200;
// In a directory entry this bit marks a name as an offset to text, or a target as another
// directory. Without it they are a number and a data entry.
constexpr uint32_t kHighBit = 0x80000000;

// Counts from the start of `b`, so the padding aligns data in the file only if `b` itself lands on
// a multiple of four.
void Pad4(Bytes& b) {
  while (b.size() % 4) b.push_back(0);
}
// Version keys and values need the terminator; string table texts carry a length instead.
void AppendText(Bytes& b, const std::u16string& s, bool nul) {
  for (char16_t c : s) common::AppendLe16(b, c);
  if (nul) common::AppendLe16(b, 0);
}

// Lays out the resource tree of `resources` (sorted) at section offset 0 and
// returns the section's bytes; data entry offsets are relative to the section.
Bytes ResourceSection(std::vector<Resource> resources, std::vector<uint32_t>& dataEntries) {
  // Named entries come before numbered ones in a directory, as linkers write
  // them; leaves of one type, name and language stay in the order given.
  const auto nameKey = [](const Resource& r) {
    return std::tuple(r.nameText.empty(), r.nameText, r.name);
  };
  std::stable_sort(resources.begin(), resources.end(), [&](const Resource& a, const Resource& b) {
    return std::tuple(a.type, nameKey(a), a.language) < std::tuple(b.type, nameKey(b), b.language);
  });
  // Group: type -> name -> languages (indices).
  using NameKey = std::tuple<bool, std::u16string, uint32_t>;
  std::map<uint32_t, std::map<NameKey, std::vector<size_t>>> tree;
  for (size_t i = 0; i < resources.size(); ++i)
    tree[resources[i].type][nameKey(resources[i])].push_back(i);

  // Sizes: directories first, then data entries, then the names, then data.
  uint32_t size = 16 + 8 * static_cast<uint32_t>(tree.size());
  for (const auto& [type, names] : tree) {
    size += 16 + 8 * static_cast<uint32_t>(names.size());
    for (const auto& [name, languages] : names)
      size += 16 + 8 * static_cast<uint32_t>(languages.size());
  }
  const uint32_t entriesStart = size;
  uint32_t nextName = entriesStart + 16 * static_cast<uint32_t>(resources.size());
  uint32_t dataStart = nextName;
  for (const auto& [type, names] : tree)
    for (const auto& [name, languages] : names)
      dataStart +=
          std::get<1>(name).empty() ? 0 : 2 + 2 * static_cast<uint32_t>(std::get<1>(name).size());
  dataStart = (dataStart + 3) & ~3u;

  Bytes out(dataStart, 0);
  uint32_t nextDirectory = 16 + 8 * static_cast<uint32_t>(tree.size());
  auto directory = [&](uint32_t at, size_t named, size_t numbered) {
    Put16(out, at + 12, static_cast<uint16_t>(named));
    Put16(out, at + 14, static_cast<uint16_t>(numbered));
  };
  directory(0, 0, tree.size());
  uint32_t typeSlot = 16;
  Bytes data;
  dataEntries.clear();
  for (const auto& [type, names] : tree) {
    const uint32_t typeDir = nextDirectory;
    nextDirectory += 16 + 8 * static_cast<uint32_t>(names.size());
    Put32(out, typeSlot, type);
    Put32(out, typeSlot + 4, kHighBit | typeDir);
    typeSlot += 8;
    const size_t named = static_cast<size_t>(std::count_if(
        names.begin(), names.end(), [](const auto& n) { return !std::get<0>(n.first); }));
    directory(typeDir, named, names.size() - named);
    uint32_t nameSlot = typeDir + 16;
    for (const auto& [name, languages] : names) {
      const uint32_t nameDir = nextDirectory;
      nextDirectory += 16 + 8 * static_cast<uint32_t>(languages.size());
      const std::u16string& text = std::get<1>(name);
      if (text.empty()) {
        Put32(out, nameSlot, std::get<2>(name));
      } else {
        Put32(out, nameSlot, kHighBit | nextName);
        Put16(out, nextName, static_cast<uint16_t>(text.size()));
        for (char16_t c : text) Put16(out, nextName += 2, c);
        nextName += 2;
      }
      Put32(out, nameSlot + 4, kHighBit | nameDir);
      nameSlot += 8;
      directory(nameDir, 0, languages.size());
      uint32_t languageSlot = nameDir + 16;
      for (size_t index : languages) {
        const Resource& r = resources[index];
        const uint32_t entry = entriesStart + 16 * static_cast<uint32_t>(dataEntries.size());
        dataEntries.push_back(entry);
        Put32(out, languageSlot, r.language);
        Put32(out, languageSlot + 4, entry);
        languageSlot += 8;
        Put32(out, entry, kSectionRva + dataStart + static_cast<uint32_t>(data.size()));
        Put32(out, entry + 4, static_cast<uint32_t>(r.data.size()));
        Put32(out, entry + 8, r.codePage);
        data.insert(data.end(), r.data.begin(), r.data.end());
        Pad4(data);
      }
    }
  }
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

}  // namespace

// These overwrite bytes that must already exist; the caller keeps the offset in range.
void Put16(Bytes& b, size_t o, uint16_t v) { common::WriteLe16(b.data() + o, v); }
void Put32(Bytes& b, size_t o, uint32_t v) { common::WriteLe32(b.data() + o, v); }
uint32_t Get32(const Bytes& b, size_t o) { return common::ReadLe32(b.data() + o); }

// Values from the spec are written unchecked, which lets tests build malformed images. `layout`
// may be null.
Bytes Build(const ImageSpec& spec, Layout* layout) {
  std::vector<uint32_t> dataEntries;
  Bytes section = ResourceSection(spec.resources, dataEntries);
  // Taken before padding: a tree of 0x450 bytes keeps that size in the directory but fills 0x600
  // bytes of the file.
  const uint32_t resourceSize = static_cast<uint32_t>(section.size());
  while (section.size() % 0x200) section.push_back(0);

  Bytes image(kSectionFileOffset, 0);
  Put16(image, 0, 0x5A4D);
  const uint32_t pe = 0x40;
  Put32(image, 0x3C, pe);
  Put32(image, pe, 0x00004550);
  const uint32_t fileHeader = pe + 4;
  // Sixteen directories of 8 bytes follow 96 or 112 bytes of fields, giving 224 or 240.
  const uint16_t optionalSize = spec.pe32plus ? 240 : 224;
  Put16(image, fileHeader, spec.machine);
  Put16(image, fileHeader + 2, 1);
  Put16(image, fileHeader + 16, optionalSize);
  Put16(image, fileHeader + 18, spec.characteristics);
  const uint32_t optional = fileHeader + 20;
  Put16(image, optional, spec.pe32plus ? 0x20B : 0x10B);
  Put32(image, optional + 32, 0x1000);  // section alignment
  Put32(image, optional + 36, 0x200);   // file alignment
  Put16(image, optional + 40, spec.osMajor);
  Put16(image, optional + 42, spec.osMinor);
  Put16(image, optional + 48, spec.subsystemMajor);
  Put16(image, optional + 50, spec.subsystemMinor);
  Put32(image, optional + 56,
        kSectionRva + static_cast<uint32_t>(section.size()));  // size of image
  Put32(image, optional + 60, kSectionFileOffset);             // size of headers
  Put16(image, optional + 68, spec.subsystem);
  const uint32_t directories = optional + (spec.pe32plus ? 112 : 96);
  Put32(image, directories - 4, 16);
  if (spec.exportDirectory) {
    // Only makes the export entry non-empty; the bytes it points at are the resource tree.
    Put32(image, directories, kSectionRva);
    Put32(image, directories + 4, 0x28);
  }
  // The resource directory is number 2, hence 2 * 8 bytes in.
  Put32(image, directories + 16, kSectionRva);
  Put32(image, directories + 20, resourceSize);
  const uint32_t sectionTable = optional + optionalSize;
  const char name[] = ".rsrc";
  // Copies five letters without the terminator; the rest of the 8-byte name field is already zero.
  std::copy(name, name + 5, image.begin() + sectionTable);
  Put32(image, sectionTable + 8, resourceSize);
  Put32(image, sectionTable + 12, kSectionRva);
  Put32(image, sectionTable + 16, static_cast<uint32_t>(section.size()));
  Put32(image, sectionTable + 20, kSectionFileOffset);
  Put32(image, sectionTable + 36, 0x40000040);  // initialised data, readable
  image.insert(image.end(), section.begin(), section.end());

  if (layout) {
    layout->peOffset = pe;
    layout->optionalHeader = optional;
    layout->sectionTable = sectionTable;
    layout->resourceRva = kSectionRva;
    layout->resourceFileOffset = kSectionFileOffset;
    layout->dataEntryOffsets.clear();
    // Turns section offsets into file offsets, so tests can patch the image directly.
    for (uint32_t e : dataEntries) layout->dataEntryOffsets.push_back(kSectionFileOffset + e);
  }
  return image;
}

Bytes StringBlock(const std::map<int, std::u16string>& entries) {
  Bytes b;
  // A block always has sixteen slots. A missing one is written as length 0, so it looks the same
  // as an empty text, and keys outside 0 to 15 are ignored.
  for (int k = 0; k < 16; ++k) {
    const auto it = entries.find(k);
    const std::u16string text = it == entries.end() ? u"" : it->second;
    common::AppendLe16(b, static_cast<uint16_t>(text.size()));
    AppendText(b, text, false);
  }
  return b;
}

std::vector<Resource> StringTable(const std::map<uint16_t, std::u16string>& texts) {
  std::map<uint32_t, std::map<int, std::u16string>> blocks;
  // Blocks are numbered from 1: text 17 is slot 1 of block 2, and 65535 is slot 15 of block 4096.
  for (const auto& [number, text] : texts) blocks[number / 16 + 1][number % 16] = text;
  std::vector<Resource> resources;
  resources.reserve(blocks.size());
  for (const auto& [block, entries] : blocks)
    resources.push_back({6, block, 1033, StringBlock(entries)});
  return resources;
}

namespace {

// One node of a version block: length, value length, type, key, value, children.
Bytes VersionNode(const std::u16string& key, const Bytes& value, uint16_t valueLength,
                  uint16_t type, const std::vector<Bytes>& children) {
  // Room for the three header words, filled in last because the length is known only then.
  Bytes b(6, 0);
  AppendText(b, key, true);
  Pad4(b);
  b.insert(b.end(), value.begin(), value.end());
  for (const Bytes& child : children) {
    // Padding goes before a child, not after it, so a node's length excludes the gap to its next
    // sibling.
    Pad4(b);
    b.insert(b.end(), child.begin(), child.end());
  }
  Put16(b, 0, static_cast<uint16_t>(b.size()));
  Put16(b, 2, valueLength);
  Put16(b, 4, type);
  return b;
}

}  // namespace

Bytes VersionBlock(const VersionSpec& spec) {
  Bytes fixed;
  for (uint32_t field : spec.fixed) common::AppendLe32(fixed, field);
  std::vector<Bytes> tables;
  for (const VersionStrings& table : spec.tables) {
    std::vector<Bytes> strings;
    for (const auto& [key, value] : table.entries) {
      Bytes text;
      AppendText(text, value, true);
      // Text values are measured in UTF-16 units with the terminator, so "8.0" counts 4. Binary
      // values are measured in bytes.
      strings.push_back(VersionNode(key, text, static_cast<uint16_t>(value.size() + 1), 1, {}));
    }
    tables.push_back(VersionNode(table.tableKey, {}, 0, 1, strings));
  }
  Bytes translation;
  for (uint16_t word : spec.translation) common::AppendLe16(translation, word);
  std::vector<Bytes> info;
  // Without tables the whole StringFileInfo node is left out, while VarFileInfo is still written.
  if (!spec.tables.empty()) info.push_back(VersionNode(u"StringFileInfo", {}, 0, 1, tables));
  info.push_back(VersionNode(u"VarFileInfo", {}, 0, 1,
                             {VersionNode(u"Translation", translation,
                                          static_cast<uint16_t>(translation.size()), 0, {})}));
  return VersionNode(u"VS_VERSION_INFO", fixed, static_cast<uint16_t>(fixed.size()), 0, info);
}

VersionSpec GoodVersion() {
  VersionSpec spec;
  spec.fixed = {0xFEEF04BD, 0x00010000, 0x00080000, 0, 0x00080000, 0, 0x3F, 0, 4, 2, 0, 0, 0};
  spec.tables = {{u"040904E4",
                  {{u"CompanyName", u"Quorrel, Inc."},
                   {u"FileDescription", u"String table resource for Corvane"},
                   {u"FileVersion", u"8.0.0.0"},
                   {u"InternalName", u"corvmsg.dll"},
                   {u"LegalCopyright", u"Copyright (C) 1994-2003 Quorrel, Inc."},
                   {u"LegalTrademarks", u"Corvane is a trademark of Quorrel, Inc."},
                   {u"OriginalFilename", u"corvmsg.dll"},
                   {u"ProductName", u"Corvane"},
                   {u"ProductVersion", u"8.0"}}}};
  // Matches the table key 040904E4: language 0x0409, code page 0x04E4, which is 1252.
  spec.translation = {0x0409, 0x04E4};
  return spec;
}

// Tests break this text by removing its carriage returns or replacing "asInvoker", so both must
// stay in it.
std::string GoodManifest() {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
         "<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\">\r\n"
         "  <trustInfo xmlns=\"urn:schemas-microsoft-com:asm.v3\">\r\n"
         "    <security>\r\n"
         "      <requestedPrivileges>\r\n"
         "        <requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>\r\n"
         "      </requestedPrivileges>\r\n"
         "    </security>\r\n"
         "  </trustInfo>\r\n"
         "</assembly>\r\n";
}

// Covers three blocks (2, 18 and 1702), with non-ASCII letters and control characters. Tests
// compare several of these texts literally.
std::map<uint16_t, std::u16string> GoodTexts() {
  return {
      {16, u"Lone pair"},
      {17, u"Bond length 1.5 \u00C5"},
      {18, u"Angle 109.5\u00B0"},
      {19, u"H\u00FCckel charges"},
      {20, u"Line feed then carriage return\n\r"},
      {21, u"\tTabbed %s: %Fs %d"},
      {272, u"Later in the block"},
      {27227, u"Last description"},
  };
}

ImageSpec Library(const std::map<uint16_t, std::u16string>& texts, const VersionSpec& version,
                  const std::string& manifest) {
  ImageSpec spec;
  // Blocks come first in ascending order, then types 16 and 24, so Build's data entries follow
  // this list until a test reorders or adds resources.
  spec.resources = StringTable(texts);
  spec.resources.push_back({16, 1, 1033, VersionBlock(version)});
  spec.resources.push_back({24, 2, 1033, Bytes(manifest.begin(), manifest.end())});
  return spec;
}

}  // namespace testpe
