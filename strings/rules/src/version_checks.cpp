// Checks of the version block, field by field.

#include "common/hex.h"
#include "common/text_codec.h"
#include "frame.h"
#include "library_checks.h"

namespace corvmsg_rules {
namespace {

// Compares a library's version block with the values laid down here and adds a finding for each
// difference. Three separate checks cover the numeric fields, the string table and the translation
// words. Each reads the block afresh through ReadVersion and shares no state with the others, so
// they can run in any order or alone. When the block is missing or unreadable, ReadVersion has
// already added the finding and the check just returns; running all three then reports it three
// times.
std::optional<VersionBlock> ReadVersion(const StringLibrary& library, Findings& findings) {
  try {
    auto version = library.Version();
    if (!version) findings.push_back({"no version block (type 16, name 1)", {}});
    return version;
  } catch (const ReadError& e) {
    // Only ReadError becomes a finding; any other exception passes on to the caller.
    findings.push_back({e.what(), {}});
    return std::nullopt;
  }
}

// The member pointer lets one loop compare every field, so a new field needs only a new row in the
// table.
struct FixedField {
  const char* name;
  uint32_t VersionBlock::*field;
  uint32_t expected;
};

const FixedField kFixedFields[] = {
    {"signature", &VersionBlock::signature, 0xFEEF04BD},
    {"structure version", &VersionBlock::structVersion, 0x00010000},
    {"file version (high)", &VersionBlock::fileVersionMS, 0x00080000},
    {"file version (low)", &VersionBlock::fileVersionLS, 0},
    {"product version (high)", &VersionBlock::productVersionMS, 0x00080000},
    {"product version (low)", &VersionBlock::productVersionLS, 0},
    {"file flags mask", &VersionBlock::fileFlagsMask, 0x3F},
    {"file flags", &VersionBlock::fileFlags, 0},
    {"file OS", &VersionBlock::fileOS, 4},
    {"file type", &VersionBlock::fileType, 2},
    {"file subtype", &VersionBlock::fileSubtype, 0},
    {"file date (high)", &VersionBlock::fileDateMS, 0},
    {"file date (low)", &VersionBlock::fileDateLS, 0},
};

// An empty expected value means "any non-empty text".
const std::pair<const char16_t*, const char16_t*> kStringEntries[] = {
    {u"CompanyName", u"Quorrel, Inc."},
    {u"FileDescription", u"String table resource for Corvane"},
    {u"FileVersion", u"8.0.0.0"},
    {u"InternalName", u"corvmsg.dll"},
    {u"LegalCopyright", u""},
    {u"LegalTrademarks", u""},
    {u"OriginalFilename", u"corvmsg.dll"},
    {u"ProductName", u"Corvane"},
    {u"ProductVersion", u"8.0"},
};

}  // namespace

// Language first, then code page, four hex digits each without a prefix: 0x0407 and 850 (0x0352)
// give "04070352".
std::string VersionTableKey(uint16_t language, uint16_t codePage) {
  return common::Hex(language, 4, "") + common::Hex(codePage, 4, "");
}

std::string VersionStringsRule(uint16_t language, uint16_t codePage) {
  // The rule's text spells the number out, so adding a row to the table stops the build until the
  // wording follows.
  static_assert(std::size(kStringEntries) == 9, "the rule says nine entries");
  return "version block string table " + VersionTableKey(language, codePage) +
         " and its nine entries";
}

// An empty result has two meanings: the key isn't in the table, or its value may be any non-empty
// text, as for LegalCopyright. The view points at a string literal and stays valid for the whole
// run.
std::u16string_view ExpectedVersionString(std::u16string_view key) {
  for (const auto& [name, value] : kStringEntries)
    if (name == key) return value;
  return {};
}

void CheckVersionFixedPart(const StringLibrary& library, Findings& findings) {
  const auto version = ReadVersion(library, findings);
  if (!version) return;
  for (const FixedField& f : kFixedFields)
    if ((*version).*f.field != f.expected)
      findings.push_back({std::string(f.name) + " is " + common::Hex((*version).*f.field, 8) +
                              ", expected " + common::Hex(f.expected, 8),
                          {}});
}

void CheckVersionStringsKeyed(const StringLibrary& library, Findings& findings,
                              std::u16string_view tableKey) {
  const auto version = ReadVersion(library, findings);
  if (!version) return;
  // The size is tested first, so element 0 is read only when there is exactly one table.
  if (version->stringTables.size() != 1 || version->stringTables[0].first != tableKey) {
    std::string keys;
    for (const auto& table : version->stringTables)
      keys += (keys.empty() ? "" : ", ") + common::Utf16ToUtf8(table.first);
    findings.push_back({"expected one string table " + common::Utf16ToUtf8(tableKey) + ", found " +
                            std::to_string(version->stringTables.size()) +
                            (keys.empty() ? "" : ": " + keys),
                        {}});
    // A wrong key or a surplus table doesn't end the check: the first table's entries are still
    // compared. Only with no table at all is there nothing to index.
    if (version->stringTables.empty()) return;
  }
  const auto& entries = version->stringTables[0].second;
  const size_t expectedCount = std::size(kStringEntries);
  if (entries.size() != expectedCount)
    findings.push_back({"string table has " + std::to_string(entries.size()) +
                            " entries, expected " + std::to_string(expectedCount),
                        {}});
  // Entries are matched by position, up to the shorter length. If the third of nine is missing,
  // positions 3 to 8 are each reported, besides the wrong count.
  for (size_t i = 0; i < std::min(entries.size(), expectedCount); ++i) {
    const auto& [key, value] = entries[i];
    const auto& [expectedKey, expectedValue] = kStringEntries[i];
    // When the key differs the value is not compared, as it belongs to another entry.
    if (key != expectedKey) {
      findings.push_back({"entry " + std::to_string(i + 1) + " is " + common::Utf16ToUtf8(key) +
                              ", expected " + common::Utf16ToUtf8(expectedKey),
                          {}});
    } else if (std::u16string_view(expectedValue).empty() ? value.empty()
                                                          : value != expectedValue) {
      std::string message = common::Utf16ToUtf8(key);
      message += " is \"" + common::Utf16ToUtf8(value) + "\", expected ";
      if (std::u16string_view(expectedValue).empty())
        message += "a non-empty text";
      else
        message += "\"" + common::Utf16ToUtf8(expectedValue) + "\"";
      findings.push_back({message, {}});
    }
  }
}

void CheckVersionTranslationIs(const StringLibrary& library, Findings& findings, uint16_t language,
                               uint16_t codePage) {
  const auto version = ReadVersion(library, findings);
  if (!version) return;
  // The whole list must be exactly this pair in this order; a second pair after a correct first
  // one is also a difference.
  if (version->translation != std::vector<uint16_t>{language, codePage}) {
    std::string message = "Translation is";
    for (uint16_t w : version->translation) message.append(" ").append(common::Hex(w, 4));
    // With no words the loop adds nothing, and the message reads "Translation is missing, expected
    // ...".
    if (version->translation.empty()) message += " missing";
    message += ", expected " + common::Hex(language, 4) + " " + common::Hex(codePage, 4);
    findings.push_back({message, {}});
  }
}

}  // namespace corvmsg_rules
