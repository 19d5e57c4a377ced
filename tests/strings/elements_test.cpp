// The element records, data set names and reserved selection names, read
// from the built corvmsg.dll. The application parses the element records
// by fixed columns, so the layout is checked column by column on every
// record, and the columns that are fixed for every element against their
// full tables.
#include <array>
#include <cctype>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "corvmsg_fixture.h"

namespace {

constexpr int kElementCount = 104;  // the lone pair (Z = 0), then Z = 1 to 103
// String numbers start 16 above Z, so the lone pair (Z = 0) is at 16, iron (Z = 26) at 42 and Lr
// (Z = 103) at 119. The sum is an int, and the cast brings it back to the 16-bit width of a string
// number.
constexpr uint16_t RecordOf(int z) { return static_cast<uint16_t>(16 + z); }

// Indexed by Z, so the order is part of the data. The array size is fixed by kElementCount: one
// symbol too many does not compile, but one too few leaves an empty view at the end, which shows
// up as a mismatch in columns 40-41.
constexpr std::array<std::string_view, kElementCount> kSymbols = {
    "Lp", "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si",
    "P",  "S",  "Cl", "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu",
    "Zn", "Ga", "Ge", "As", "Se", "Br", "Kr", "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru",
    "Rh", "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe", "Cs", "Ba", "La", "Ce", "Pr",
    "Nd", "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu", "Hf", "Ta", "W",
    "Re", "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn", "Fr", "Ra", "Ac",
    "Th", "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr"};

// Columns given in full for every record, indexed by Z.
constexpr std::array<int, kElementCount> kValence = {
    1, 1, 0, 1, 2, 3, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 2, 1, 0, 1, 2, 3, 4, 5, 6, 4,
    3, 3, 2, 2, 2, 3, 4, 5, 6, 1, 0, 1, 2, 3, 4, 5, 4, 4, 4, 3, 4, 1, 2, 3, 4, 5,
    6, 1, 0, 1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 5, 6, 4, 4, 4,
    4, 3, 2, 3, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 5, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3};
// Compared with column 35, which is one digit wide, so each entry must stay within 0 to 9. Iron,
// index 26, has 3 here and 3 in kValence, as its record "3 0 255 ... 3  8 Fe" shows.
constexpr std::array<int, kElementCount> kSecondElectronCount = {
    2, 1, 2, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 3, 2,
    3, 2, 2, 2, 2, 3, 4, 3, 4, 7, 8, 1, 2, 3, 4, 5, 2, 7, 3, 3, 2, 1, 2, 3, 4, 3,
    4, 7, 8, 1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 5, 6, 7, 4, 4,
    4, 3, 2, 1, 2, 1, 2, 7, 8, 1, 2, 3, 4, 5, 6, 5, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3};
// Compared with columns 37-38, so entries may have two digits. Ytterbium, index 70, has 16, the
// largest value; the count then starts again at 3 for Lu.
constexpr std::array<int, kElementCount> kValenceElectrons = {
    0,  1,  2,  1,  2, 3, 4, 5, 6, 7, 8, 1, 2,  3,  4,  5,  6,  7,  8,  1,  2,  3,  4,  5,  6, 7,
    8,  9,  10, 11, 2, 3, 4, 5, 6, 7, 8, 1, 2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 2,  3,  4, 5,
    6,  7,  8,  1,  2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 3,  4,  5,  6,  7,  8, 9,
    10, 11, 2,  3,  4, 5, 6, 7, 8, 1, 2, 3, 4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 2, 3};

// Elements whose mass is the mass number of one isotope.
const std::set<std::string_view> kMassNumberOnly = {"Tc", "Pm", "Po", "At", "Rn", "Fr", "Ra",
                                                    "Ac", "Pa", "Np", "Pu", "Am", "Cm", "Bk",
                                                    "Cf", "Es", "Fm", "Md", "No", "Lr"};

// One record split into its columns.
struct Record {
  std::string text;
  // Columns count from 1 and both ends are included, while substr counts from 0: Column(17, 23)
  // becomes substr(16, 7). A text that ends before the first column makes substr throw
  // std::out_of_range, and one that ends inside the field gives a shorter result.
  std::string Column(int first, int last) const { return text.substr(first - 1, last - first + 1); }
  // stoi skips leading blanks, so this reads the value but does not prove how it is aligned. A
  // field without a digit throws std::invalid_argument.
  int Number(int first, int last) const { return std::stoi(Column(first, last)); }
  // The name starts at column 43 (offset 42) and the last character, the ';', is left off. The
  // lone pair record has 52 characters, so 52 - 43 = 9 are taken: "Lone pair". The text must have
  // at least 43 characters, as the unsigned subtraction would wrap below that.
  std::string Name() const { return text.substr(42, text.size() - 43); }
};

Record RecordAt(int z) { return {Corvmsg().Utf8(RecordOf(z))}; }

TEST(ElementTable, TellingRecordsVerbatim) {
  const std::map<uint16_t, std::string> expected = {
      {16, "1 1 255 255 255   0.001 0.90 0.10 2  0 Lp Lone pair;"},
      {17, "1 0 255 255 255   1.008 0.83 0.32 1  1 H  Hydrogen;"},
      {22, "4 0   0 255 255  12.011 1.20 0.77 4  4 C  Carbon;"},
      {23, "3 0   0   0 255  14.007 1.12 0.75 5  5 N  Nitrogen;"},
      {24, "2 0 255   0   0  15.999 1.05 0.73 6  6 O  Oxygen;"},
      {32, "2 0 255 255   0  32.064 1.40 1.02 6  6 S  Sulfur;"},
      {42, "3 0 255   0   0  55.847 1.17 1.17 3  8 Fe Iron;"},
      {45, "2 0   0 255   0  63.540 1.17 1.17 2 11 Cu Copper;"},
      {86, "3 0 255 255 255 173.040 1.56 1.56 3 16 Yb Ytterbium;"},
      {118, "3 0 255 255 255 254.000 1.65 1.65 3  2 No Nobelium;"},
      {119, "3 0 255 255 255 257.000 1.65 1.65 3  3 Lr Lawrencium;"},
  };
  for (const auto& [number, text] : expected)
    EXPECT_EQ(Corvmsg().Utf8(number), text) << "number " << number;
}

// Every record: blanks in the separator columns, numbers right-aligned in
// their fields, the name from column 43 up to a final ';', and the same
// eleven fields whether read by columns or split at blanks.
TEST(ElementTable, EveryRecordHasTheFixedColumnLayout) {
  for (int z = 0; z < kElementCount; ++z) {
    const Record r = RecordAt(z);
    SCOPED_TRACE("Z = " + std::to_string(z) + ": \"" + r.text + "\"");
    // The shortest record is 42 columns, a three-letter name such as "Tin" and the ';', which
    // makes 46. The longest has a twelve-letter name such as "Praseodymium": 42 + 12 + 1 = 55.
    // These are ASSERTs because the checks below index fixed columns and would run off a short
    // text; a failure ends the test at that record.
    ASSERT_GE(r.text.size(), 46u);
    ASSERT_LE(r.text.size(), 55u);
    EXPECT_EQ(r.text.back(), ';');
    // The first ';' must also be the last character, so a second one inside the name is caught.
    EXPECT_EQ(r.text.find(';'), r.text.size() - 1);
    for (int blank : {2, 4, 8, 12, 16, 24, 29, 34, 36, 39, 42})
      EXPECT_EQ(r.text[blank - 1], ' ') << "column " << blank;
    // Bytes of a multi-byte UTF-8 character fail on either kind of char: they are negative where
    // char is signed and above 0x7E where it is not.
    for (char c : r.text) EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << "not printable ASCII";

    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(r.text[0])));
    EXPECT_EQ(r.Column(3, 3), z == 0 ? "1" : "0") << "pseudo-atom flag";
    for (int first : {5, 9, 13}) {
      const std::string component = r.Column(first, first + 2);
      EXPECT_TRUE(component == "  0" || component == "255")
          << "colour component '" << component << "'";
    }
    // Mass: width 7, three decimals, leading blanks.
    const std::string mass = r.Column(17, 23);
    EXPECT_EQ(mass[3], '.');
    // The first character that is not a blank must be a digit, which rules out a sign or a letter
    // ahead of the number. Taken with the point at offset 3, "  6.939" passes.
    EXPECT_EQ(mass.find_first_not_of(' '), mass.find_first_of("0123456789"));
    EXPECT_EQ(mass.substr(4).find_first_not_of("0123456789"), std::string::npos);
    // Radii: one digit, point, two decimals.
    for (int first : {25, 30}) {
      const std::string radius = r.Column(first, first + 3);
      EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(radius[0])) && radius[1] == '.' &&
                  std::isdigit(static_cast<unsigned char>(radius[2])) &&
                  std::isdigit(static_cast<unsigned char>(radius[3])))
          << "radius '" << radius << "'";
    }
    // One-letter symbols stand on the left and are padded with a blank, so hydrogen is "H ". The
    // subtraction is unsigned and relies on no symbol being longer than two letters.
    EXPECT_EQ(r.Column(40, 41),
              std::string(kSymbols[z]) + std::string(2 - kSymbols[z].size(), ' '));
    const std::string name = r.Name();
    EXPECT_FALSE(name.empty());
    EXPECT_NE(name.front(), ' ');
    EXPECT_NE(name.back(), ' ');
    for (char c : name)
      EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(c)) || c == ' ')
          << "name '" << name << "'";

    // The split stops at column 41 because a name may hold a blank itself: "Lone pair" would add
    // two fields instead of one.
    std::istringstream fields(r.text.substr(0, 41));
    std::vector<std::string> split;
    for (std::string field; fields >> field;) split.push_back(field);
    const std::vector<std::string> byColumn = {r.Column(1, 1),   r.Column(3, 3),   r.Column(5, 7),
                                               r.Column(9, 11),  r.Column(13, 15), r.Column(17, 23),
                                               r.Column(25, 28), r.Column(30, 33), r.Column(35, 35),
                                               r.Column(37, 38), r.Column(40, 41)};
    // Has to be an ASSERT, since the loop below uses the index of split to read byColumn, which
    // has eleven entries.
    ASSERT_EQ(split.size(), 11u);
    for (size_t i = 0; i < split.size(); ++i) {
      std::string trimmed = byColumn[i];
      // A field of blanks alone is handled too: find_first_not_of gives npos and everything is
      // erased, then npos + 1 wraps to 0 in the next line and the second erase has nothing left to
      // remove.
      trimmed.erase(0, trimmed.find_first_not_of(' '));
      trimmed.erase(trimmed.find_last_not_of(' ') + 1);
      EXPECT_EQ(split[i], trimmed) << "field " << i;
    }
  }
}

TEST(ElementTable, ColumnsGivenForEveryElement) {
  for (int z = 0; z < kElementCount; ++z) {
    const Record r = RecordAt(z);
    SCOPED_TRACE("Z = " + std::to_string(z) + " " + std::string(kSymbols[z]));
    EXPECT_EQ(r.Number(1, 1), kValence[z]) << "valence";
    EXPECT_EQ(r.Number(35, 35), kSecondElectronCount[z]) << "second electron count";
    // Compared as text and not through Number, so that the alignment counts as well: 8 must be
    // stored as " 8", and "8 " would fail.
    EXPECT_EQ(r.Column(37, 38),
              (kValenceElectrons[z] < 10 ? " " : "") + std::to_string(kValenceElectrons[z]))
        << "valence electrons";
  }
}

TEST(ElementTable, ColoursAreWhiteExceptTheListedElements) {
  const std::map<std::string_view, std::string> coloured = {
      {"C", "  0 255 255"},  {"N", "  0   0 255"},  {"Co", "  0   0 255"}, {"O", "255   0   0"},
      {"Fe", "255   0   0"}, {"I", "255   0   0"},  {"F", "255 255   0"},  {"P", "255 255   0"},
      {"S", "255 255   0"},  {"Br", "255 255   0"}, {"Au", "255 255   0"}, {"Na", "255   0 255"},
      {"K", "255   0 255"},  {"Cu", "  0 255   0"},
  };
  for (int z = 0; z < kElementCount; ++z) {
    const auto found = coloured.find(kSymbols[z]);
    // Columns 5-15 take the three components together with the blanks between them, eleven
    // characters in one comparison. A symbol missing from the map is expected to be white, so a
    // newly coloured element fails here until it is listed.
    EXPECT_EQ(RecordAt(z).Column(5, 15), found == coloured.end() ? "255 255 255" : found->second)
        << kSymbols[z];
  }
}

TEST(ElementTable, FirstRadiusEqualsCovalentRadiusExceptTheListedTen) {
  const std::map<std::string_view, std::string> larger = {
      {"Lp", "0.90 0.10"}, {"H", "0.83 0.32"},  {"C", "1.20 0.77"},  {"N", "1.12 0.75"},
      {"O", "1.05 0.73"},  {"F", "0.90 0.72"},  {"Ne", "0.90 0.71"}, {"S", "1.40 1.02"},
      {"Cl", "1.35 0.99"}, {"Br", "1.40 1.14"},
  };
  for (int z = 0; z < kElementCount; ++z) {
    const Record r = RecordAt(z);
    const auto found = larger.find(kSymbols[z]);
    // For the listed elements both radii are compared as one piece, columns 25-33 with the
    // separator at 29. For the others no value is given here, just that the two fields have the
    // same text.
    if (found != larger.end())
      EXPECT_EQ(r.Column(25, 33), found->second) << kSymbols[z];
    else
      EXPECT_EQ(r.Column(25, 28), r.Column(30, 33)) << kSymbols[z];
  }
}

TEST(ElementTable, MassesAndRadiiInTheirForms) {
  // Masses from 100 on fill the field; smaller ones have leading blanks.
  EXPECT_EQ(RecordAt(44).Column(17, 23), "101.070");  // Ru
  EXPECT_EQ(RecordAt(3).Column(17, 23), "  6.939");   // Li
  EXPECT_EQ(RecordAt(43).Column(17, 23), " 98.000");  // Tc
  EXPECT_EQ(RecordAt(17).Column(30, 33), "0.99");     // Cl

  // Elements without stable isotopes carry a mass number; the others do not.
  for (int z = 1; z < kElementCount; ++z) {
    const std::string mass = RecordAt(z).Column(17, 23);
    // The form of the number decides: " 98.000" for Tc is whole, "101.070" for Ru is not. The
    // comparison works in both directions, so a listed element with decimals fails just as an
    // unlisted one without them does.
    const bool whole = mass.ends_with(".000");
    EXPECT_EQ(whole, kMassNumberOnly.count(kSymbols[z]) == 1) << kSymbols[z] << " " << mass;
  }
}

TEST(ElementTable, NamesInTheirAmericanForms) {
  const std::map<int, std::string> names = {
      {0, "Lone pair"},     {13, "Aluminum"}, {16, "Sulfur"},   {55, "Cesium"},
      {59, "Praseodymium"}, {50, "Tin"},      {74, "Tungsten"}, {101, "Mendelevium"},
  };
  for (const auto& [z, name] : names) EXPECT_EQ(RecordAt(z).Name(), name) << "Z = " << z;
}

TEST(ElementTable, EndsWithLawrenciumAt119) {
  EXPECT_EQ(RecordAt(103).Column(40, 41), "Lr");
  // A string table is stored in blocks of 16, and 120 lies in the same block as 112-119. It is
  // therefore an empty slot in a stored block, while 15 is the last slot of the block before the
  // lone pair.
  EXPECT_TRUE(Corvmsg().Text(120).empty());
  EXPECT_TRUE(Corvmsg().Text(15).empty());
}

TEST(DataNames, DataSetAndReservedSelectionNames) {
  const std::map<uint16_t, std::string> expected = {
      {256, "EKIN"},
      {257, "EPOT"},
      {258, "ETOT"},
      {259, "TEMP"},
      {260, "ACCR"},
      {273, "POINT"},
      {274, "LINE"},
      {275, "PLANE"},
      {276, "REACTANT"},
      {277, "PRODUCT"},
      {278, "TRANSITIONSTATE"},
      {279, "PLOT1"},
      {280, "PLOT2"},
      {281, "FIXEDATOMS"},
      {282, "MECHANICALATOMS"},
      {283, "dummy-atoms"},
      {284, "nmr-atoms"},
      {285, "ghost-atoms"},
  };
  // The range covers two full blocks of 16, so the slots without a name, 261-272 and 286-287, are
  // checked to be empty along with the names.
  for (uint16_t n = 256; n <= 287; ++n) {
    const auto found = expected.find(n);
    EXPECT_EQ(Corvmsg().Utf8(n), found == expected.end() ? "" : found->second) << "number " << n;
  }
}

}  // namespace
