#include "reader/string_library.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "bounded_bytes.h"
#include "common/hex.h"
#include "common/little_endian.h"
#include "common/read_file.h"
#include "common/text_codec.h"
#include "pe_image.h"
#include "reader/pe_format.h"
#include "resource_tree.h"
#include "version_info.h"

namespace reader {
namespace {

namespace rt = pe::resource_type;
constexpr uint32_t kBlockCount = rt::kLastStringBlock;

}  // namespace

StringLibrary StringLibrary::OpenFile(const std::string& path, uint32_t uiLanguage) {
  const std::string content = common::ReadFileAs<ReadError>(path);
  return FromBytes(std::vector<uint8_t>(content.begin(), content.end()), path, uiLanguage);
}

StringLibrary StringLibrary::FromBytes(std::vector<uint8_t> bytes, std::string displayName,
                                       uint32_t uiLanguage) {
  StringLibrary library;
  library.displayName_ = std::move(displayName);
  library.uiLanguage_ = uiLanguage;
  library.bytes_ = std::move(bytes);
  const BoundedBytes file(library.bytes_, library.displayName_);
  const PeImage image = ParsePeImage(file);
  library.headers_ = image.headers;
  library.headers_.checksum = image.checksum;
  library.headers_.checksumFileOffset = image.checksumOffset;
  for (ResourceLeaf& leaf : ReadResourceTree(file, image)) {
    library.resources_.push_back(std::move(leaf.entry));
    library.resourceFileOffsets_.push_back(leaf.dataFileOffset);
    library.languageDirectories_.push_back(leaf.languageDirectory);
  }
  library.IndexStringBlocks();
  return library;
}

// Whether leaf `candidate` replaces leaf `current` (-1: none yet) as the
// one a look-up takes: the first leaf present, unless a later one is in the
// UI language and the current one is not.
bool StringLibrary::Prefers(int current, size_t candidate) const {
  return current < 0 || (resources_[static_cast<size_t>(current)].language != uiLanguage_ &&
                         resources_[candidate].language == uiLanguage_);
}

// Of several leaves of one directory in the UI language, the loader takes
// the one its binary search over the directory's entries lands on, which
// is not always the first: the leaf it takes when `chosen`, the first leaf
// in that language, is in the UI language, else `chosen` itself.
size_t StringLibrary::LoaderLanding(size_t chosen) const {
  const uint32_t language = resources_[chosen].language;
  if (language != uiLanguage_) return chosen;
  size_t first = chosen;
  while (first > 0 && languageDirectories_[first - 1] == languageDirectories_[chosen]) --first;
  size_t end = chosen + 1;
  while (end < resources_.size() && languageDirectories_[end] == languageDirectories_[chosen])
    ++end;
  // The search of the loader, over the directory's entries in stored order.
  ptrdiff_t low = 0, high = static_cast<ptrdiff_t>(end - first) - 1;
  while (low <= high) {
    const ptrdiff_t middle = (low + high) / 2;
    const uint32_t found = resources_[first + static_cast<size_t>(middle)].language;
    if (found == language) return first + static_cast<size_t>(middle);
    if (found > language)
      high = middle - 1;
    else
      low = middle + 1;
  }
  return chosen;  // a directory out of order, where the search misses
}

// One leaf per string block (the UI language, else the first present):
// the index into resources_ of block b at b, -1 where the block is missing.
std::vector<int> StringLibrary::ChooseStringBlocks() const {
  std::vector<int> chosen(kBlockCount + 1, -1);
  for (size_t i = 0; i < resources_.size(); ++i) {
    const ResourceEntry& r = resources_[i];
    if (r.type != rt::kString || !r.typeText.empty() || !r.nameText.empty() || r.name == 0 ||
        r.name > kBlockCount)
      continue;
    int& slot = chosen[r.name];
    if (Prefers(slot, i)) slot = static_cast<int>(i);
  }
  for (int& slot : chosen)
    if (slot >= 0) slot = static_cast<int>(LoaderLanding(static_cast<size_t>(slot)));
  return chosen;
}

// Checks that the sixteen entries of block `number` fit its data and
// decodes its texts into the pool.
StringBlock StringLibrary::DecodeStringBlock(uint32_t number, size_t leaf) {
  const BoundedBytes file(bytes_, displayName_);
  const ResourceEntry& r = resources_[leaf];
  const uint64_t base = resourceFileOffsets_[leaf];
  StringBlock block;
  block.number = static_cast<uint16_t>(number);
  block.language = r.language;
  block.rva = r.rva;
  block.size = r.size;
  const auto where = [&](uint32_t pos) { return "RVA " + common::Hex(uint64_t{r.rva} + pos); };
  uint32_t pos = 0;
  for (uint32_t k = 0; k < 16; ++k) {
    if (pos + 2 > r.size)
      file.Fail("string block " + std::to_string(number) + " ends before entry " +
                    std::to_string(k) + " (block size " + std::to_string(r.size) + " bytes)",
                where(pos));
    const uint16_t count = file.U16(base + pos, "string count");
    if (pos + 2 + uint64_t{count} * 2 > r.size)
      file.Fail("string block " + std::to_string(number) + " entry " + std::to_string(k) +
                    " count " + std::to_string(count) + " runs past the block (size " +
                    std::to_string(r.size) + " bytes)",
                where(pos));
    TextSlot& slot = slots_[(number - 1) * 16 + k];
    slot.offset = static_cast<uint32_t>(pool_.size());
    slot.length = count;
    // The block's data was mapped whole when the tree was read, so
    // its code units lie inside the file.
    pool_ += common::ReadUtf16Le({bytes_.data() + base + pos + 2, size_t{count} * 2});
    block.counts[k] = count;
    pos += 2 + uint32_t{count} * 2;
  }
  block.usedSize = pos;
  return block;
}

// Decodes every text of the chosen blocks into one pool, so that a fetch is
// a table look-up.
void StringLibrary::IndexStringBlocks() {
  const std::vector<int> chosen = ChooseStringBlocks();
  slots_.assign(size_t{kBlockCount} * 16, TextSlot{});
  blockStored_.assign(kBlockCount, false);
  size_t poolSize = 0;
  for (int index : chosen)
    if (index >= 0) poolSize += resources_[static_cast<size_t>(index)].size / 2;
  pool_.reserve(poolSize);
  for (uint32_t number = 1; number <= kBlockCount; ++number) {
    if (chosen[number] < 0) continue;
    blocks_.push_back(DecodeStringBlock(number, static_cast<size_t>(chosen[number])));
    blockStored_[number - 1] = true;
  }
}

std::u16string_view StringLibrary::View(uint16_t id) const {
  const TextSlot& slot = slots_[id];
  return std::u16string_view(pool_).substr(slot.offset, slot.length);
}

int StringLibrary::LoadStringW(uint16_t id, char16_t* buffer, int bufferChars) const {
  // A zero-size request asks Windows for a pointer into the resource; that
  // form is View(). As LoadStringW does, a buffer is left untouched when
  // the number's block is not stored or when it has room for the NUL only;
  // otherwise it receives the text, cut to the buffer, and a NUL.
  if (buffer == nullptr || bufferChars <= 1 || !BlockStored(id)) return 0;
  const std::u16string_view text = View(id);
  const size_t copied = std::min<size_t>(text.size(), static_cast<size_t>(bufferChars) - 1);
  std::copy_n(text.data(), copied, buffer);
  buffer[copied] = 0;
  return static_cast<int>(copied);
}

bool StringLibrary::BlockStored(uint16_t id) const { return blockStored_[id / 16]; }

int StringLibrary::LoadStringA(uint16_t id, char* buffer, int bufferBytes) const {
  // LoadStringA returns -1 for a zero-size buffer and leaves it untouched;
  // any other buffer gets at least a NUL, whether or not the block is stored.
  if (buffer == nullptr || bufferBytes <= 0) return -1;
  const std::u16string_view text = View(id);
  const size_t copied = std::min<size_t>(text.size(), static_cast<size_t>(bufferBytes) - 1);
  for (size_t i = 0; i < copied; ++i)
    buffer[i] = common::CharToCp1252(text[i], common::Cp1252Fallback::kBestFit);
  buffer[copied] = 0;
  return static_cast<int>(copied);
}

std::u16string StringLibrary::Text(uint16_t id) const { return std::u16string(View(id)); }
std::string StringLibrary::Utf8(uint16_t id) const { return common::Utf16ToUtf8(View(id)); }
std::string StringLibrary::Cp1252(uint16_t id) const {
  return common::Utf16ToCp1252(View(id), common::Cp1252Fallback::kBestFit);
}

const PeHeaders& StringLibrary::Headers() const { return headers_; }
const std::vector<ResourceEntry>& StringLibrary::Resources() const { return resources_; }
const std::vector<StringBlock>& StringLibrary::StringBlocks() const { return blocks_; }
const std::string& StringLibrary::DisplayName() const { return displayName_; }

StringLibrary::Span StringLibrary::FindLeaf(uint32_t type, uint32_t name) const {
  int found = -1;
  for (size_t i = 0; i < resources_.size(); ++i) {
    const ResourceEntry& r = resources_[i];
    if (r.type != type || !r.typeText.empty() || r.name != name || !r.nameText.empty()) continue;
    if (Prefers(found, i)) found = static_cast<int>(i);
  }
  if (found < 0) return {};
  const size_t leaf = LoaderLanding(static_cast<size_t>(found));
  return {resourceFileOffsets_[leaf], resources_[leaf].size, resources_[leaf].rva, true};
}

std::optional<VersionBlock> StringLibrary::Version() const {
  const Span span = FindLeaf(rt::kVersion, rt::kVersionName);
  if (!span.present) return std::nullopt;
  return ParseVersionBlock(bytes_.data() + span.offset, static_cast<uint32_t>(span.size), span.rva,
                           displayName_);
}

std::optional<std::string> StringLibrary::Manifest() const {
  Span span = FindLeaf(rt::kManifest, rt::kIsolationAwareManifestName);
  if (!span.present) span = FindLeaf(rt::kManifest, rt::kProcessManifestName);
  if (!span.present) return std::nullopt;
  return std::string(bytes_.begin() + static_cast<std::ptrdiff_t>(span.offset),
                     bytes_.begin() + static_cast<std::ptrdiff_t>(span.offset + span.size));
}

}  // namespace reader
