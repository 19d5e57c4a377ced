// The settings catalogue: its blocks, their sizes and the names whose
// spelling matters.
#include <fstream>
#include <string>
#include <vector>

#include "setup_fixture.h"

namespace {

struct ListedBlock {
  std::string section;
  std::vector<std::string> names;
};

// The catalogue as catalogue_listing.txt lists it.
std::vector<ListedBlock> ReadListing() {
  std::ifstream in(CATALOGUE_LISTING);
  std::vector<ListedBlock> blocks;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      blocks.push_back({line.substr(1, line.size() - 2), {}});
    } else if (!blocks.empty()) {
      blocks.back().names.push_back(line);
    }
  }
  return blocks;
}

// The order of the names decides what a run has copied when it stops at a
// missing setting, so every block is held name by name, in order.
TEST(CatalogueTest, EveryBlockHoldsTheListedNamesInOrder) {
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

TEST(CatalogueTest, BlocksInOrderWithTheirSizes) {
  const std::pair<const char*, std::size_t> expected[] = {
      {"Preferences", 74},
      {"Compute", 75},
      {"Network", 5},
      {"Filter", 4},
      {"mm+", 4},
      {"mm+\\mmplus", 13},
      {"amber", 7},
      {"amber\\amber2", 14},
      {"amber\\amber3", 14},
      {"amber\\ambers", 14},
      {"amber\\amber94", 14},
      {"amber\\amber96", 14},
      {"amber\\amber99", 14},
      {"bio+", 7},
      {"bio+\\bio83", 13},
      {"bio+\\bio85", 13},
      {"bio+\\charmm19", 13},
      {"bio+\\charmm22", 14},
      {"bio+\\charmm27", 14},
      {"opls", 4},
      {"opls\\opls", 13},
      {"BasisSet", 76},
      {"tndo", 4},
      {"tndo\\default", 1},
      {"tndo\\tndo", 1},
      {"AbInitio", 10},
      {"amber", 7},
      {"amber\\amber2", 14},
      {"amber\\amber3", 14},
      {"amber\\ambers", 14},
      {"amber\\amber94", 14},
      {"amber\\amber96", 14},
  };
  const auto catalogue = SettingsCatalogue();
  ASSERT_EQ(catalogue.size(), std::size(expected));
  std::size_t copies = 0;
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    EXPECT_EQ(catalogue[i].section, expected[i].first) << "block " << i + 1;
    EXPECT_EQ(catalogue[i].valueNames.size(), expected[i].second) << "block " << i + 1;
    copies += catalogue[i].valueNames.size();
  }
  EXPECT_EQ(copies, 526u);
}

TEST(CatalogueTest, SpellingsThatDecideWhatIsReported) {
  const auto catalogue = SettingsCatalogue();
  // The first amber visit writes capitals; amber99 lists the names in byte order.
  for (std::size_t block = 6; block < 13; ++block) {
    for (const auto name : catalogue[block].valueNames) {
      EXPECT_EQ(std::string(name), [&] {
        std::string upper(name);
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return upper;
      }()) << catalogue[block].section;
    }
  }
  EXPECT_TRUE(std::is_sorted(catalogue[12].valueNames.begin(), catalogue[12].valueNames.end()));
  EXPECT_EQ(catalogue[7].valueNames[0], "FILEFORMAT");
  EXPECT_EQ(catalogue[12].valueNames[9], "FILEFORMAT");
  EXPECT_EQ(catalogue[29].valueNames[10], "FourierImpTOrsion");
  EXPECT_EQ(catalogue[28].valueNames[10], "FourierImpTorsion");
  EXPECT_EQ(catalogue[26].valueNames[3], "MMVersionIditem");
  EXPECT_EQ(catalogue[3].valueNames[0], "MDL MOL");
  EXPECT_EQ(catalogue[21].valueNames.back(), "7111/411/1*");
  EXPECT_EQ(catalogue[1].valueNames.back(), "CIStateToOptimize");
  // The AbInitio block leaves IntegralPath to the temporary folder values.
  for (const auto name : catalogue[25].valueNames) EXPECT_NE(name, "IntegralPath");
}

TEST(CatalogueTest, MissingAmberValueIsReportedInCapitals) {
  SetupHarness h;
  InstallEverything(h.registry);
  FindKey(h.Machine(), kMachineKey + "\\amber\\amber2")->RemoveValue(u"FileFormat");

  EXPECT_THROW(h.form.CopyAllSettings(), ProgramEnd);
  ASSERT_FALSE(h.dialogs.shown.empty()) << "no message was shown";
  EXPECT_EQ(h.dialogs.shown.back().text, MissingMessage("amber\\amber2", "FILEFORMAT"));
}

TEST(CatalogueTest, CompleteWalkCreatesEverySectionKey) {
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
