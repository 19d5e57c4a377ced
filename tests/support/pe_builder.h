// Builds small PE images in memory for the reader's tests: headers, one
// .rsrc section and a resource tree with chosen leaves, plus helpers for the
// resource formats (string blocks, version blocks).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace testpe {

using Bytes = std::vector<uint8_t>;

struct Resource {
  uint32_t type = 0;
  uint32_t name = 0;
  uint32_t language = 1033;
  Bytes data;
  uint32_t codePage = 1252;
  std::u16string nameText{};  // when set, a named entry instead of the number `name`
};

struct ImageSpec {
  uint16_t machine = 0x014C;
  bool pe32plus = false;
  uint16_t characteristics = 0x2102;  // DLL, 32-bit machine, executable
  uint16_t subsystem = 2;
  uint16_t osMajor = 5, osMinor = 1, subsystemMajor = 5, subsystemMinor = 1;
  bool exportDirectory = false;
  std::vector<Resource> resources;
};

// Where the builder put things, for tests that damage an image on purpose.
struct Layout {
  uint32_t peOffset = 0;
  uint32_t optionalHeader = 0;
  uint32_t sectionTable = 0;
  uint32_t resourceRva = 0;
  uint32_t resourceFileOffset = 0;  // the root directory
  std::vector<uint32_t>
      dataEntryOffsets;  // file offsets, in resource order as sorted by the builder
};

Bytes Build(const ImageSpec& spec, Layout* layout = nullptr);

// One block from entry index (0..15) to text; absent entries have count 0.
Bytes StringBlock(const std::map<int, std::u16string>& entries);
// The blocks (type 6, language 1033) that hold the given string numbers.
std::vector<Resource> StringTable(const std::map<uint16_t, std::u16string>& texts);

struct VersionStrings {
  std::u16string tableKey = u"040904E4";
  std::vector<std::pair<std::u16string, std::u16string>> entries;
};

struct VersionSpec {
  std::vector<uint32_t> fixed;  // the fixed part's thirteen fields, signature first
  std::vector<VersionStrings> tables;
  std::vector<uint16_t> translation;
};

Bytes VersionBlock(const VersionSpec& spec);

// The texts, version block and manifest of a small well-formed library. The
// manifest is the one corvmsg.dll carries, byte for byte: UTF-8 without a
// byte-order mark, every line ended by CR LF, asking for asInvoker only.
std::map<uint16_t, std::u16string> GoodTexts();
VersionSpec GoodVersion();
std::string GoodManifest();
ImageSpec Library(const std::map<uint16_t, std::u16string>& texts = GoodTexts(),
                  const VersionSpec& version = GoodVersion(),
                  const std::string& manifest = GoodManifest());

void Put16(Bytes& bytes, size_t offset, uint16_t value);
void Put32(Bytes& bytes, size_t offset, uint32_t value);
uint32_t Get32(const Bytes& bytes, size_t offset);

}  // namespace testpe
