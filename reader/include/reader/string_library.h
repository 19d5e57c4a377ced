// Read-only view of a Windows PE file's resources: the string table with
// LoadString semantics, the version block and the manifest. The file is
// untrusted input; every read is bounded and a malformed file gives a
// ReadError that says what is wrong and where.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/input_error.h"

namespace reader {

// A file that cannot be read or is malformed; what() names the file.
class ReadError : public common::InputError {
 public:
  ReadError(const std::string& file, const std::string& message)
      : common::InputError(file, 0, message) {}
};

// Facts of the PE headers that the verifier checks.
struct PeHeaders {
  uint16_t machine = 0;          // 0x014C i386, 0x8664 x86-64
  bool pe32plus = false;         // optional header magic 0x20B
  uint16_t characteristics = 0;  // file header characteristics
  uint16_t subsystem = 0;        // 2 = Windows GUI
  uint16_t osMajor = 0, osMinor = 0;
  uint16_t subsystemMajor = 0, subsystemMinor = 0;
  bool hasExportDirectory = false;  // data directory 0 non-empty
  uint32_t checksum = 0;            // optional header CheckSum
  uint64_t checksumFileOffset = 0;  // where that field lies in the file
};

// One leaf of the resource tree (type / name / language).
struct ResourceEntry {
  uint32_t type = 0;
  std::u16string typeText;  // non-empty when the type is a string
  uint32_t name = 0;        // numeric names only; named entries are reported by nameText
  std::u16string nameText;  // non-empty when the name is a string
  uint32_t language = 0;
  uint32_t codePage = 0;  // CodePage field of the data entry
  uint32_t rva = 0;
  uint32_t size = 0;
  uint64_t dataEntryFileOffset =
      0;  // file offset of the 16-byte data entry (RVA, size, CodePage, reserved)

  // Offset of the CodePage field within the data entry (IMAGE_RESOURCE_DATA_ENTRY).
  static constexpr uint64_t kCodePageField = 8;
};

// One string block as the fetches see it (the language chosen for its number).
struct StringBlock {
  uint16_t number = 0;  // block b holds string numbers 16(b-1) .. 16b-1
  uint32_t language = 0;
  uint32_t rva = 0;
  uint32_t size = 0;                  // resource data size
  uint32_t usedSize = 0;              // bytes taken by the sixteen entries
  std::array<uint16_t, 16> counts{};  // code units of each entry
};

struct VersionBlock {
  uint32_t signature = 0, structVersion = 0;
  uint32_t fileVersionMS = 0, fileVersionLS = 0;
  uint32_t productVersionMS = 0, productVersionLS = 0;
  uint32_t fileFlagsMask = 0, fileFlags = 0, fileOS = 0, fileType = 0, fileSubtype = 0;
  uint32_t fileDateMS = 0, fileDateLS = 0;
  // StringFileInfo tables in file order: key (e.g. "040904E4") and its entries in order.
  std::vector<std::pair<std::u16string, std::vector<std::pair<std::u16string, std::u16string>>>>
      stringTables;
  std::vector<uint16_t> translation;  // VarFileInfo\Translation words, in order
};

// The name says what the reader is for: a library of strings read as
// LoadString reads it. Any PE file opens (usernest.exe's tests read its
// headers and manifest with it), and one with no string table reads as a
// library without texts; the name stays, since the string table is what
// most of the interface serves.
class StringLibrary {
 public:
  // Where a block or resource is stored in several languages, the reader
  // takes the one in `uiLanguage`, else the first present, as LoadString
  // does on a system whose user interface is in that language; of several
  // leaves of one directory in `uiLanguage`, the one the loader's binary
  // search over that directory lands on, not always the first. US English
  // is the default, the language of a Windows without language packs.
  static constexpr uint32_t kUsEnglish = 0x0409;
  static StringLibrary OpenFile(const std::string& path, uint32_t uiLanguage = kUsEnglish);
  static StringLibrary FromBytes(std::vector<uint8_t> bytes, std::string displayName = "<memory>",
                                 uint32_t uiLanguage = kUsEnglish);

  // As Windows' LoadStringW: copies at most bufferChars - 1 code units and a NUL,
  // returns the number of code units copied (0 when the number has no text).
  // The buffer stays untouched when the number's block is not stored or
  // when bufferChars is 1; bufferChars 0 (Windows' pointer form) is View().
  int LoadStringW(uint16_t id, char16_t* buffer, int bufferChars) const;
  // As Windows' LoadStringA under code page 1252 (one byte per code unit,
  // best fit, else '?'); -1 and an untouched buffer when bufferBytes is 0,
  // and -1 when there is no buffer.
  int LoadStringA(uint16_t id, char* buffer, int bufferBytes) const;

  std::u16string Text(uint16_t id) const;  // whole text, empty when there is none
  std::string Utf8(uint16_t id) const;     // the same, as UTF-8
  std::string Cp1252(uint16_t id) const;   // the same, in code page 1252
  // The text in place, as LoadStringW with a zero buffer size gives it
  // (pointer and length); empty when the number has no text.
  std::u16string_view View(uint16_t id) const;

  const PeHeaders& Headers() const;
  const std::vector<ResourceEntry>& Resources() const;  // every leaf, in tree order
  std::optional<VersionBlock> Version() const;          // type 16, name 1
  std::optional<std::string> Manifest() const;          // type 24, raw bytes

  const std::vector<StringBlock>& StringBlocks() const;  // in block order

  const std::string& DisplayName() const;

 private:
  struct TextSlot {
    uint32_t offset = 0;  // into pool_
    uint16_t length = 0;
  };
  struct Span {
    uint64_t offset = 0, size = 0;
    uint32_t rva = 0;
    bool present = false;
  };

  StringLibrary() = default;
  void IndexStringBlocks();
  std::vector<int> ChooseStringBlocks() const;
  StringBlock DecodeStringBlock(uint32_t number, size_t leaf);
  bool BlockStored(uint16_t id) const;
  Span FindLeaf(uint32_t type, uint32_t name) const;
  bool Prefers(int current, size_t candidate) const;
  size_t LoaderLanding(size_t chosen) const;

  std::string displayName_;
  uint32_t uiLanguage_ = kUsEnglish;
  std::vector<uint8_t> bytes_;
  PeHeaders headers_;
  std::vector<ResourceEntry> resources_;
  std::vector<uint64_t> resourceFileOffsets_;  // data of each leaf, parallel to resources_
  std::vector<uint32_t> languageDirectories_;  // directory of each leaf, parallel to resources_
  std::vector<StringBlock> blocks_;
  std::u16string pool_;            // every text of every chosen block, decoded
  std::vector<TextSlot> slots_;    // one per string number
  std::vector<bool> blockStored_;  // one per block, block b at b - 1
};

// The PE checksum of a file, as the loader and imagehlp compute it: the
// 16-bit one's-complement-style sum of the file with the CheckSum field
// (at checksumOffset, see PeHeaders::checksumFileOffset) taken as zero,
// plus the file length.
uint32_t PeChecksum(const std::vector<uint8_t>& bytes, uint64_t checksumOffset);

}  // namespace reader
