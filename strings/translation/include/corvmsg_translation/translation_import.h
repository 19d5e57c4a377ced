// Merges a translated PO file with the English library: every number of the
// English table gets a text, the translation where one is given and safe,
// else the English one.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "corvmsg_translation/kept.h"
#include "corvmsg_translation/languages.h"
#include "corvmsg_translation/po_file.h"
#include "corvmsg_translation/translation_checks.h"
#include "reader/string_library.h"

namespace corvmsg_translation {

// A translation that a check refuses; or a text that has no usable
// translation and whose English text the language's code page cannot hold.
struct Refusal {
  size_t line = 0;  // of the entry in the PO file, 0 when the file has none
  uint16_t number = 0;
  std::u16string english;
  std::u16string translation;  // as the file gives it, "" when it gives none
  std::vector<Finding> findings;
  // Set for a text that would keep its English: why (no translation, a fuzzy
  // one, an entry for an older English text).
  std::optional<Kept> keptEnglish;
};

// An entry or number that keeps the English text, and why in words.
struct Note {
  size_t line = 0;  // of the entry in the PO file, 0 when the file has none
  uint16_t number = 0;
  Kept why = Kept::kUntranslated;
  std::string message;         // "number N keeps its English text: ..."
  std::u16string translation;  // the entry's msgstr, "" when it has none
};

// A translation stored with the code page's substitutes for characters it
// lacks (ImportOptions::substitute), and which.
struct Substitution {
  size_t line = 0;
  uint16_t number = 0;
  std::string message;         // "number N: ... stored U+06CC (ی) as U+064A (ي)"
  std::u16string translation;  // the entry's msgstr as typed
};

struct ImportOptions {
  // Store a translation's characters that the code page lacks as the code
  // page's standard substitutes (the Persian keyboard's Farsi yeh and digits
  // in code page 1256), where it has one, rather than refuse them.
  bool substitute = false;
};

struct ImportResult {
  std::map<uint16_t, std::u16string> texts;  // every number of the English table
  size_t translated = 0;
  std::map<Kept, size_t> kept;  // how many notes give each reason
  std::vector<Note> notes;      // in number order; each number once, and none refused
  std::vector<Refusal> refusals;
  std::vector<Substitution> substitutions;
};

// Checks every entry of `po` (named `poName` in messages) against the English
// library for `language`. A malformed file (a number twice, a number that
// msgctxt and the reference give differently, a charset other than UTF-8,
// text that is not UTF-8) throws PoError; unsafe translations are collected
// as refusals. An entry without any string number is skipped with a note:
// Translate Toolkit's po2csv writes the obsolete ("#~") entries that msgmerge
// leaves as rows without a location, and csv2po brings them back so.
// A text whose English the code page cannot hold is refused, not noted,
// whatever keeps it English: each number is counted once.
ImportResult ImportTranslation(const reader::StringLibrary& english, const PoFile& po,
                               const std::string& poName, const Language& language,
                               const ImportOptions& options = {});

// The refusal as the tool prints it: "FILE:LINE: number N: rule: detail" lines,
// then the English and the translated text.
std::string DescribeRefusal(const Refusal& refusal, const std::string& poName);

}  // namespace corvmsg_translation
