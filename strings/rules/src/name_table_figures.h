// The figures both name tables share, computed by one function from the
// NameTable: the lengths of the names and of their paired texts, the names'
// alphabet and byte order, entries without a partner either way, and paired
// texts that are not plain. Each table adds its own figures at fixed places
// of its report, and counts texts by TextPattern.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "corvmsg_rules/table_layout.h"
#include "figures.h"

namespace corvmsg_rules {

using Texts = std::vector<NumberedText>;
using MoreFigures = std::function<void(FigureList&, const Texts&)>;

// How the report names the figures of one side of a name table.
struct TableWords {
  const char* lengthStem;  // shortest-<stem>, longest-<stem>
  const char* ruleStem;    // <stem>-alphabet, <stem>-byte-order, <stem>-not-plain
  const char* pairStem;    // <stem>-without-<other side's stem>
  const char* noun;        // one entry in a definition: "command name"
};

struct NameTableReport {
  const NameTable& table;
  TableWords names, paired;
  const char* alphabet;  // the characters of a name, as the definition says them
  bool (*nameCharacter)(char16_t);
  long shortestName, longestName, shortestPaired, longestPaired;
  // The table's own figures, in report order after the shared one named.
  MoreFigures afterNameAlphabet, afterNameOrder, afterPairing, afterPairedPlain;
};

// The figures of `report.table` in report order: the side with the lower
// numbers first, then the pairing both ways, then the other side.
void AddNameTableFigures(FigureList& figures, const StringLibrary& library,
                         const NameTableReport& report);

// Texts counted by how they begin, end, contain or are a given text.
enum class Where { kBegins, kEnds, kContains, kWhole };
struct TextPattern {
  const char* name;
  Where where;
  const char* text;
  long texts;
};

// One figure per pattern: `noun` is the plural of what is counted ("help texts").
void AddPatternFigures(FigureList& figures, const Texts& texts, const std::string& noun,
                       const std::vector<TextPattern>& patterns);

}  // namespace corvmsg_rules
