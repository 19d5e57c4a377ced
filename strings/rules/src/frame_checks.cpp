// Checks of the PE headers and of the resource tree's shape.
#include <map>
#include <set>

#include "common/hex.h"
#include "frame.h"
#include "library_checks.h"
#include "reader/pe_format.h"

namespace corvmsg_rules {
namespace {

namespace fh = reader::pe::file_header;
namespace rt = reader::pe::resource_type;

// A type or name is shown as a number unless it has a text, which is then quoted. Characters
// beyond ASCII become '?', which keeps the message plain ASCII. A numbered entry reads like "type
// 6 name 63 language 1033".
std::string Describe(const ResourceEntry& r) {
  auto part = [](uint32_t id, const std::u16string& text) {
    if (text.empty()) return std::to_string(id);
    std::string name = "\"";
    for (char16_t c : text) name += c < 0x80 ? static_cast<char>(c) : '?';
    return name + "\"";
  };
  return "type " + part(r.type, r.typeText) + " name " + part(r.name, r.nameText) + " language " +
         std::to_string(r.language);
}

}  // namespace

void CheckMachine(const StringLibrary& library, Findings& findings) {
  const PeHeaders& h = library.Headers();
  if (h.machine != fh::kMachineI386)
    findings.push_back({"machine is " + common::Hex(h.machine, 4) + ", not " +
                            common::Hex(fh::kMachineI386, 4) + " (i386)",
                        {}});
  // The machine and the optional header's format are separate fields, so they are tested
  // separately and one image can give both findings.
  if (h.pe32plus) findings.push_back({"optional header is PE32+, not PE32", {}});
}

void CheckSubsystem(const StringLibrary& library, Findings& findings) {
  constexpr uint16_t kGui = reader::pe::optional_header::kSubsystemWindowsGui;
  if (library.Headers().subsystem != kGui)
    findings.push_back({"subsystem is " + std::to_string(library.Headers().subsystem) + ", not " +
                            std::to_string(kGui),
                        {}});
}

void CheckVersions(const StringLibrary& library, Findings& findings) {
  const PeHeaders& h = library.Headers();
  auto check = [&](const char* what, uint16_t major, uint16_t minor) {
    // Only the exact version passes: 5.2 or 6.0 is reported just as 4.0 is. The two calls below
    // can each add a finding.
    if (major != kWindowsMajor || minor != kWindowsMinor)
      findings.push_back({std::string(what) + " version is " + std::to_string(major) + "." +
                              std::to_string(minor) + ", not " + std::to_string(kWindowsMajor) +
                              "." + std::to_string(kWindowsMinor),
                          {}});
  };
  check("operating system", h.osMajor, h.osMinor);
  check("subsystem", h.subsystemMajor, h.subsystemMinor);
}

void CheckDllFlag(const StringLibrary& library, Findings& findings) {
  // Only this one bit is tested; the other characteristics may have any value.
  if (!(library.Headers().characteristics & fh::kCharacteristicDll))
    findings.push_back({"characteristics " + common::Hex(library.Headers().characteristics, 4) +
                            " lack the DLL flag",
                        {}});
}

void CheckNoExports(const StringLibrary& library, Findings& findings) {
  if (library.Headers().hasExportDirectory)
    findings.push_back({"the image has an export directory", {}});
}

void CheckResourceTypes(const StringLibrary& library, Findings& findings) {
  std::map<uint32_t, int> perType;
  for (const ResourceEntry& r : library.Resources()) {
    // A type given by text is unexpected whatever its number says. Unexpected entries are not
    // counted in `perType`, so they cannot stand in for a required one.
    if (!r.typeText.empty() ||
        (r.type != rt::kString && r.type != rt::kVersion && r.type != rt::kManifest))
      findings.push_back({"unexpected resource " + Describe(r), {}});
    else
      ++perType[r.type];
  }
  // operator[] adds a missing type with count 0, so an absent type needs no separate test here or
  // in the loop below.
  if (perType[rt::kString] == 0) findings.push_back({"no string table", {}});
  // Entries are counted whatever their language, so one version block stored in two languages
  // counts as two and is reported.
  for (uint32_t type : {rt::kVersion, rt::kManifest})
    if (perType[type] != 1)
      findings.push_back({std::to_string(perType[type]) + " resources of type " +
                              std::to_string(type) + ", expected exactly 1",
                          {}});
}

void CheckResourceNames(const StringLibrary& library, Findings& findings) {
  std::vector<uint32_t> duplicateBlocks;
  std::set<uint32_t> blocks;
  for (const ResourceEntry& r : library.Resources()) {
    // Types given by text are left to CheckResourceTypes, so they are not reported twice.
    if (!r.typeText.empty()) continue;
    // String blocks are numbered from 1, so 0 is as wrong as a number past the last block. Version
    // and manifest each have a single allowed number, and a name given by text is wrong for all
    // three types.
    const bool badName =
        !r.nameText.empty() ||
        (r.type == rt::kString && (r.name == 0 || r.name > rt::kLastStringBlock)) ||
        (r.type == rt::kVersion && r.name != rt::kVersionName) ||
        (r.type == rt::kManifest && r.name != rt::kIsolationAwareManifestName);
    if (badName) findings.push_back({"unexpected name of resource " + Describe(r), {}});
    // insert returns false in `second` when the block number is already in the set. The language
    // is not part of the key, so the same block in two languages counts as a duplicate; a block
    // stored three times is listed twice.
    if (r.type == rt::kString && r.nameText.empty() && !blocks.insert(r.name).second)
      duplicateBlocks.push_back(r.name);
  }
  if (!duplicateBlocks.empty())
    findings.push_back({"string blocks stored more than once", duplicateBlocks});
}

// Covers resources of every type and adds one finding for each that differs.
void CheckLanguagesAre(const StringLibrary& library, Findings& findings, uint32_t language) {
  for (const ResourceEntry& r : library.Resources())
    if (r.language != language)
      findings.push_back(
          {"resource " + Describe(r) + " is not in language " + std::to_string(language), {}});
}

void CheckCodePagesAre(const StringLibrary& library, Findings& findings, uint32_t codePage) {
  std::vector<uint32_t> blocks;
  for (const ResourceEntry& r : library.Resources()) {
    if (r.codePage == codePage) continue;
    // String blocks can be many and their number is enough to find them, so they share one
    // finding. Other resources, and blocks named by text, need the full description and get a
    // finding each.
    if (r.type == rt::kString && r.typeText.empty() && r.nameText.empty())
      blocks.push_back(r.name);
    else
      findings.push_back(
          {"resource " + Describe(r) + " has code page " + std::to_string(r.codePage), {}});
  }
  if (!blocks.empty())
    findings.push_back(
        {"string blocks whose data entry code page is not " + std::to_string(codePage), blocks});
}

void CheckBlockLayout(const StringLibrary& library, Findings& findings) {
  std::vector<uint32_t> blocks;
  // An entry is a 16-bit length followed by that many code units, so sixteen empty entries take 32
  // bytes. `usedSize` is compared with the size of the whole block, and a difference means the
  // block is not just its entries.
  for (const StringBlock& block : library.StringBlocks())
    if (block.usedSize != block.size) blocks.push_back(block.number);
  if (!blocks.empty())
    findings.push_back({"string blocks whose data is longer than their sixteen entries", blocks});
}

void CheckBlocksHoldText(const StringLibrary& library, Findings& findings) {
  std::vector<uint32_t> blocks;
  for (const StringBlock& block : library.StringBlocks()) {
    bool anyText = false;
    // `counts` holds the lengths of the entries, so one entry of a single character, even a blank,
    // is enough. A block that is not stored at all does not come up here.
    for (uint16_t count : block.counts) anyText = anyText || count > 0;
    if (!anyText) blocks.push_back(block.number);
  }
  if (!blocks.empty()) findings.push_back({"string blocks stored without any text", blocks});
}

}  // namespace corvmsg_rules
