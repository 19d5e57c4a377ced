// The settings catalogue: its blocks, their sizes and the names whose
// spelling matters.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "setup_fixture.h"

namespace {

// Holds the settings catalogue against a text listing, a table of block sizes and a few chosen
// spellings, then runs the copy over a fully installed test registry. The first tests compare data
// by block position, so moving a block breaks the index-based checks as well as the listing. The
// last two show what the catalogue decides in a run: the name in the error message and the user
// keys that exist afterwards.
struct ListedBlock {
  std::string section;
  std::vector<std::string> names;
};

// The catalogue as catalogue_listing.txt lists it.
std::vector<ListedBlock> ReadListing() {
  // A listing that cannot be opened yields no lines and so an empty result; the block count
  // asserted by the caller turns that into a failure.
  std::ifstream in(CATALOGUE_LISTING);
  std::vector<ListedBlock> blocks;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    // The line is not empty here, so front() and back() are valid. "[amber\amber2]" has 14
    // characters and gives the 12 between the brackets.
    if (line.front() == '[' && line.back() == ']') {
      blocks.push_back({line.substr(1, line.size() - 2), {}});
    } else if (!blocks.empty()) {
      // Names are kept whole, inner blanks included, as in "MDL MOL". A name ahead of the first
      // section line belongs to no block and is dropped.
      blocks.back().names.push_back(line);
    }
  }
  return blocks;
}

// The order of the names decides what a run has copied when it stops at a
// missing setting, so every block is held name by name, in order.
TEST(Catalogue, EveryBlockHoldsTheListedNamesInOrder) {
  const std::vector<ListedBlock> listing = ReadListing();
  const auto catalogue = SettingsCatalogue();
  ASSERT_EQ(listing.size(), 32u) << "cannot read " << CATALOGUE_LISTING;
  ASSERT_EQ(catalogue.size(), listing.size());
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    SCOPED_TRACE("block " + std::to_string(i + 1) + " [" + listing[i].section + "]");
    EXPECT_EQ(catalogue[i].section, listing[i].section);
    const std::vector<std::string> names(catalogue[i].valueNames.begin(),
                                         catalogue[i].valueNames.end());
    EXPECT_EQ(names, listing[i].names);
  }
}

// The program copies 526 settings: the listing holds them, and the test
// above holds the catalogue to the listing block by block.
TEST(Catalogue, ListingHolds526Settings) {
  std::size_t listed = 0;
  for (const ListedBlock& block : ReadListing()) listed += block.names.size();
  EXPECT_EQ(listed, 526u) << "in " << CATALOGUE_LISTING;
}

// The index of the first block of `section`.
std::size_t FirstBlock(std::string_view section) {
  const auto catalogue = SettingsCatalogue();
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    if (catalogue[i].section == section) return i;
  }
  ADD_FAILURE() << "no block " << section;
  return catalogue.size();
}

// Rules of the names' spelling that decide what a missing setting's message
// shows and which per-user name a value gets first.
TEST(Catalogue, SpellingsThatDecideWhatIsReported) {
  const auto catalogue = SettingsCatalogue();
  // The first amber visit, up to bio+, writes capitals.
  for (std::size_t block = FirstBlock("amber"); block < FirstBlock("bio+"); ++block) {
    for (const auto name : catalogue[block].valueNames) {
      std::string upper(name);
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      EXPECT_EQ(std::string(name), upper) << catalogue[block].section;
    }
  }
  // amber99 lists its names in byte order.
  const auto& amber99 = catalogue[FirstBlock("amber\\amber99")].valueNames;
  EXPECT_TRUE(std::is_sorted(amber99.begin(), amber99.end()));
  // The AbInitio block leaves IntegralPath to the temporary folder values.
  for (const auto name : catalogue[FirstBlock("AbInitio")].valueNames)
    EXPECT_NE(name, "IntegralPath");
}

TEST(Catalogue, MissingAmberValueIsReportedInCapitals) {
  SetupHarness h;
  InstallEverything(h.registry);
  FindKey(h.Machine(), kMachineKey + "\\amber\\amber2")->RemoveValue(u"FileFormat");

  EXPECT_THROW(h.form.CopyAllSettings(), ProgramEnd);
  ASSERT_FALSE(h.dialogs.shown.empty()) << "no message was shown";
  EXPECT_EQ(h.dialogs.shown.back().text, MissingMessage("amber\\amber2", "FILEFORMAT"));
  // The walk creates a block's key before its first copy, so the key of the
  // block that stopped at its first value is there, empty.
  const platform::RegKey* stopped = FindKey(h.User(), kUserKey + "\\amber\\amber2");
  ASSERT_NE(stopped, nullptr);
  EXPECT_TRUE(stopped->Values().empty());
}

TEST(Catalogue, CompleteWalkCreatesEverySectionKey) {
  SetupHarness h;
  InstallEverything(h.registry);

  h.form.CopyAllSettings();

  for (const SectionBlock& block : SettingsCatalogue()) {
    const platform::RegKey* key = FindKey(h.User(), kUserKey + "\\" + std::string(block.section));
    ASSERT_NE(key, nullptr) << block.section;
  }
  EXPECT_EQ(FindKey(h.User(), kUserKey + "\\tndo\\tndo")->Values().size(), 1u);
  EXPECT_TRUE(h.dialogs.shown.empty());
}

}  // namespace
