// Look-ups by name on small libraries whose name table has empty numbers in
// awkward places: at the start, at the end, in the middle, several in a row.
// Every answer of the bisection is compared with a plain walk over the table.
#include "corvmsg_rules/name_lookup.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "pe_builder.h"

namespace {

constexpr corvmsg_rules::NameTable kTable =
    corvmsg_rules::PairNames("thing", "note", {100, 107, "things", 8}, "notes", 100, 156);

struct Layout {
  const char* label;
  std::vector<std::string> names;  // at 100, 101, ...; "" leaves the number empty
};

const Layout kLayouts[] = {
    {"no empty number", {"a", "b", "b-c", "bc", "c", "d", "e", "f"}},
    {"empty first", {"", "b", "b-c", "bc", "c", "d", "e", "f"}},
    {"empty last", {"a", "b", "b-c", "bc", "c", "d", "e", ""}},
    {"empty in the middle", {"a", "b", "b-c", "", "c", "d", "e", "f"}},
    {"three empty in a row", {"a", "b", "", "", "", "d", "e", "f"}},
    {"every other empty", {"a", "", "b-c", "", "c", "", "e", ""}},
    {"all empty", {"", "", "", "", "", "", "", ""}},
};

reader::StringLibrary LibraryWith(const std::vector<std::string>& names) {
  std::map<uint16_t, std::u16string> texts = {{99, u"before the table"}, {108, u"after the table"}};
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i].empty()) continue;
    const auto number = static_cast<uint16_t>(kTable.names.first + i);
    texts[number] = std::u16string(names[i].begin(), names[i].end());
    texts[corvmsg_rules::PairedNumber(kTable, number)] = u"note";
  }
  return reader::StringLibrary::FromBytes(testpe::Build(testpe::Library(texts)), "names.dll");
}

// Every name, every prefix of one, and texts that sort just before, just
// after or between the names.
std::set<std::string> QueriesFor(const std::vector<std::string>& names) {
  std::set<std::string> queries = {"", "0", "zz", "before the table", "after the table", "B", "b-"};
  for (const std::string& name : names) {
    for (size_t length = 1; length <= name.size(); ++length) queries.insert(name.substr(0, length));
    queries.insert(name + "!");  // '!' sorts below '-'
    queries.insert(name + "~");  // '~' sorts above every letter
  }
  return queries;
}

std::optional<uint16_t> WalkForName(const std::vector<std::string>& names,
                                    const std::string& query) {
  for (size_t i = 0; i < names.size(); ++i)
    if (!names[i].empty() && names[i] == query)
      return static_cast<uint16_t>(kTable.names.first + i);
  return std::nullopt;
}

std::vector<uint16_t> WalkForPrefix(const std::vector<std::string>& names,
                                    const std::string& prefix) {
  std::vector<uint16_t> numbers;
  for (size_t i = 0; i < names.size(); ++i)
    if (!names[i].empty() && names[i].starts_with(prefix))
      numbers.push_back(static_cast<uint16_t>(kTable.names.first + i));
  return numbers;
}

}  // namespace

TEST(NameLookupOnSmallTables, BisectionAgreesWithAWalkWhereverTheEmptyNumbersAre) {
  for (const Layout& layout : kLayouts) {
    SCOPED_TRACE(layout.label);
    const reader::StringLibrary library = LibraryWith(layout.names);
    for (const std::string& query : QueriesFor(layout.names)) {
      EXPECT_EQ(corvmsg_rules::FindName(library, kTable, query), WalkForName(layout.names, query))
          << "name '" << query << "'";
      EXPECT_EQ(corvmsg_rules::FindNamesWithPrefix(library, kTable, query),
                WalkForPrefix(layout.names, query))
          << "prefix '" << query << "'";
    }
  }
}

TEST(NameLookupOnSmallTables, IgnoringCaseFindsTheStoredSpelling) {
  const reader::StringLibrary library = LibraryWith({"a", "b", "b-c", "", "cRGB", "d", "e", "f"});
  EXPECT_EQ(corvmsg_rules::FindName(library, kTable, "B-C"), std::nullopt);
  EXPECT_EQ(corvmsg_rules::FindNameIgnoringCase(library, kTable, "B-C"), uint16_t{102});
  EXPECT_EQ(corvmsg_rules::FindNameIgnoringCase(library, kTable, "crgb"), uint16_t{104});
  EXPECT_EQ(corvmsg_rules::FindNameIgnoringCase(library, kTable, "b-d"), std::nullopt);
  EXPECT_EQ(corvmsg_rules::FindNameIgnoringCase(library, kTable, ""), std::nullopt);
}

// A library without the table at all finds nothing and does not stray
// outside the table's numbers.
TEST(NameLookupOnSmallTables, TextsBesideTheTableAreNotNames) {
  const reader::StringLibrary library =
      reader::StringLibrary::FromBytes(testpe::Build(testpe::Library()));
  EXPECT_EQ(corvmsg_rules::FindName(library, corvmsg_rules::kCommandNames, "menu-help"),
            std::nullopt);
  EXPECT_TRUE(
      corvmsg_rules::FindNamesWithPrefix(library, corvmsg_rules::kScriptVariables, "").empty());

  const reader::StringLibrary empty = LibraryWith(kLayouts[6].names);
  EXPECT_EQ(corvmsg_rules::FindName(empty, kTable, "before the table"), std::nullopt);
  EXPECT_EQ(corvmsg_rules::FindName(empty, kTable, "after the table"), std::nullopt);
}
