// Reading and writing gettext PO files: the entries as gettext's tools write
// them (comments, flags, msgctxt, msgid, msgstr), texts in UTF-8. Obsolete
// ("#~") entries are skipped; plural entries are refused, since
// a string table has no plural forms.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/input_error.h"

namespace corvmsg_translation {

// A malformed PO file, or one that names no usable language; what() begins
// "FILE:LINE: " (or "FILE: " when no line is at fault).
class PoError : public common::InputError {
 public:
  using common::InputError::InputError;
};

struct PoEntry {
  std::vector<std::string> translatorComments;  // "# ..."
  std::vector<std::string> extractedComments;   // "#. ..."
  std::vector<std::string> references;          // "#: ..."
  std::vector<std::string> flags;               // "#, fuzzy, c-format" as {"fuzzy", "c-format"}
  std::optional<std::string> context;           // msgctxt
  std::string msgid;
  std::string msgstr;
  size_t line = 0;  // of the entry's msgid

  bool HasFlag(std::string_view flag) const;
  bool IsHeader() const { return msgid.empty() && !context; }
};

struct PoFile {
  std::vector<PoEntry> entries;  // in file order, the header entry included
  size_t obsoleteLines = 0;      // "#~" lines, skipped

  const PoEntry* Header() const;
  // A field of the header entry ("Language", "Content-Type"), without
  // surrounding blanks; empty when absent.
  std::string HeaderField(std::string_view name) const;
};

// Parses a whole PO file; `fileName` is used in error messages. Binary data
// (a NUL byte) is refused as a whole, before any line is read.
PoFile ParsePo(std::string_view content, const std::string& fileName);

// Writes entries as a PO file in gettext's layout without line wrapping
// (msgcat --no-wrap): one blank line between entries, texts with line feeds
// inside split after each "\n".
std::string FormatPo(const std::vector<PoEntry>& entries);

}  // namespace corvmsg_translation
