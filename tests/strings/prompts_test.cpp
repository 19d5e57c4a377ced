// Confirmation questions, status, progress and log texts: the numbers
// 1024-1200 and 4096-6177 of corvmsg.dll, read back from the built library.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "corvmsg_fixture.h"

namespace {

struct Entry {
  uint16_t number;
  const char* text;  // UTF-8
};

// Texts whose wording is fixed, byte for byte: odd spellings, blanks, unit
// signs and missing full stops included.
const Entry fixedTexts[] = {
    // Confirmation questions and node notices
    {1024, "Recalculate atom type.  Old types will be lost.  Proceed?"},
    {1040, "WARNING message received from node=%ld:\n%Fs"},
    {1056, "DEBUG message received from node=%ld:\n%Fs"},
    {1072, "Error encountered.  Exit Corvane?"},
    {1088, "Counter-ions may already be present.  Add again anyway?"},
    {1104, "Abort script %s?"},
    {1120, "Save current changes: %s?"},
    {1152, "Saving this file will cause stored dynamics snapshots to be lost, proceed?"},
    {1168, "Do you really want to delete the selected atoms?"},
    {1200, "Keep current charges? (Instead of replacing with template values)."},
    // Residues and model building
    {4096, "Scanning residue %Fs %d..."},
    {4112, " (build to %s)"},
    {4120, " (build stereo %c)"},
    {4128, " (build to %g Å)"},
    {4144, " (build to %g°)"},
    {4160, " (build to %g°)"},
    {4256, "Caching residue template %Fs%s..."},
    {4800, "Proline phi angle forced to %g."},
    {5376, "Ring or high coordination system %d: Generate initial structure."},
    {5728, "Ring %d built as chickenwire."},
    // Water and periodic box
    {4240, "%d water molecules added to box, cutoff from %gÅ to %gÅ."},
    {4976, "MoleculeBox (x, y, z) = %f, %f, %f."},
    // Selection reports
    {4288, "Selected molecule %d, charge %g, mass %g."},
    {4304, "Molecule %d is %Fs, charge %g, mass %g."},
    {4352, "Selected residue:%s, charge %g."},
    {4368, "%s atom %Fs %d."},
    {4416, "%s atoms in rectangle."},
    {4432, "%s bond %Fs %d - %Fs %d."},
    {4448, "%s all atoms."},
    {4464, "%s ring or side chain from bond %Fs %d - %Fs %d."},
    {4480, "%s path from atom %Fs %d to %Fs %d."},
    {4496, "%s %g Å radius from atom %Fs %d."},
    {4752, "%s bond."},
    {4768, "%s ring."},
    // Geometry reports
    {4512, "Atom number %d is %Fs %Fs (%s %Fs %g) at %g %g %g %s."},
    {4528, "%sistance from atom %Fs %d to atom %Fs %d is %g Å %s."},
    {4544, "%sngle of atoms %Fs %d - %Fs %d - %Fs %d is %g° %s."},
    {4560, "%sorsion angle of atoms %Fs %d - %Fs %d - %Fs %d - %Fs %d is %g° %s."},
    // Constraint assignment
    {4592, "Ring or high coordination system %d: Assigning constraints..."},
    // Energies and molecular properties
    {4624, "Energy=%f kcal/mol Gradient=%f Converged=%s (%ld cycles %ld points)."},
    {4640, "Bond=%g   Angle=%g   Dihedral=%g Vdw=%g   H-bond=%g   Electrostatic=%g."},
    {4656, "Bond=%g   Angle=%g   Dihedral=%g Vdw=%g   Stretch-bend=%g   Electrostatic=%g."},
    {4672, "Energy=%f kcal/mol Gradient=%f."},
    {4673, "Energy=%f kcal/mol."},
    {4688, "Total Energy=%f kcal/mol Gradient=%f."},
    {4929, "Mean Polarizability=%f"},
    {5296, "Moments of inertia: %g, %g, %g."},
    {5297, "Partition Functions: Rot=%g Vib=%g."},
    // Isosurface stages
    {4737, "Getting isosurface grid data..."},
    {4738, "Generating isosurface..."},
    {4740, "Rendering isosurface..."},
    // Computation headings
    {5008, "Single Point, %s, molecule = %s."},
    {5016, "Vibrational Analysis, %s, molecule = %s."},
    {5017, "Transition State Search: Eigenvector Following, %s, molecule = %s."},
    {5018, "Transition State Search: Synchronous Transit, %s, molecule = %s."},
    {5024, "Geometry optimization, %s, molecule = %s."},
    {5056, "Molecular dynamics, %s, molecule = %s."},
    {5057, "Langevin dynamics, %s, molecule = %s."},
    {5058, "Monte Carlo, %s, molecule = %s."},
    {5088, "Free Energy, %s, molecule = %s."},
    // Dynamics lines
    {4848, "Time=%g ps  TotalEnergy=%g kcal/mol   T=%g K."},
    {4864, "Time=%g ps  Potential=%g  Kinetic=%g  TotalEnergy=%g kcal/mol  T=%g K."},
    {4865, "Time=%g steps  Potential=%g kcal/mol  T=%g K."},
    {4866, "Time=%g steps  Potential=%g kcal/mol  T=%g K."},
    {4880, "Time=%g ps  FreeEnergy->=%g  FreeEnergy<-=%g kcal/mol  T=%g K."},
    {4896, "\tFreeEnergy->=%g  FreeEnergy<-=%g kcal/mol  T=%g K."},
    {5072,
     "MechanicsData: RunTime=%f ps  SimulationTemperature=%f K  TimeStep=%f ps  StepsToRefresh=%d."},
    {5104, "%s perturbation  LambdaInitial=%g  LambdaFinal=%g."},
    // View
    {4784, "Please select Display/Show hydrogens."},
    {4912, "Clipping slab: front %.1f Å, back %.1f Å."},
    {5744, "Reached minimum zoom value of %f.\n"},
    {5760, "Reached maximum zoom value of %f.\n"},
    {5768, "Reached maximum zoom value for this rendering."},
    // Counts
    {5120, "%d atoms."},
    {5128, "%ld bonds."},
    // Screen capture
    {5152, "Screen capture to %s complete."},
    // Hydrogens and counter-ions
    {5248, "Added %d hydrogen atom%c."},
    {5280, "Added %d counter-ion(s)."},
    // Reading structure files
    {5344, "Reading HETATOM %d..."},
    {5616, "Ignoring bad CONECT record with serial number %d at line %d of file %s."},
    {5664, "Comment size exceeded beginning with record '%s'."},
    {5680, "Too many SSBOND records, ignoring SSBOND %d."},
    {5713, "Only blank, 1, or A allowed for Location in PDB reader"},
    {5808, "Maximum file filter count %d exceeded."},
    // Titles
    {4993, "(untitled)"},
    {5393, "Contour Isosurface Options"},
    {5394, "Orbital Isosurface Options"},
    // Log
    {5408, "Corvane log start -- %s."},
    {5424, "Corvane log stop -- %s."},
    // Back end and hosts
    {5456, "Backend atom number %d\tis atom %d in molecule %d.\n"},
    {5488, "Only host computations are available."},
    {5776, "Loading host %s with %d node(s)."},
    {5777, "Completed loading host %s with %d node(s)."},
    // Drawing and editing
    {5568, "Maximum bond order is 3."},
    {5584, "Valence limit reached.  Select Allow Arbitrary Valence to exceed valence limit."},
    {5585, "Corvane does not handle atoms with greater than %d neighbours."},
    // Stereo constraints: bond messages with the note at the base, without it at base + 8
    {5824, "Stereochemistry about atom %d constrainted %c. (Must model build for effect.)\n"},
    {5840, "Bond from atom %d to atom %d is constrained up. (Must model build for effect.)"},
    {5848, "Bond from atom %d to atom %d is constrained up."},
    {5856, "Bond from atom %d to atom %d is constrained down. (Must model build for effect.)"},
    {5864, "Bond from atom %d to atom %d is constrained down."},
    {5888,
     "Assigned constraint will change stereochemistry about atom %d. (Must model build for effect.)"},
    {5904, "Assigned constraint will enforce current stereochemistry about atom %d."},
    // Back-end module names, each twice
    {5968, "mmplus"},
    {5969, "mmplus"},
    {5970, "newton"},
    {5971, "newton"},
    {5972, "eht"},
    {5973, "eht"},
    {5974, "ndo"},
    {5975, "ndo"},
    {5976, "gauss"},
    {5977, "gauss"},
    {5978, "tndo"},
    {5979, "tndo"},
    {5980, "dft"},
    {5981, "dft"},
    // Properties import and export
    {6144, "Reading properties from file %s"},
    {6145, "Properties read from file %s"},
    {6146, "No known properties found in file %s"},
    {6147, "Writing properties to file %s"},
    {6148, "Properties written to file %s"},
    {6149, "No properties available to export."},
    {6150, "Error writing properties to file %s"},
    // Orbital energies
    {6176, "Alpha: Orbital Index = %d Orbital Energy = %.6f(eV)"},
    {6177, "Beta: Orbital Index = %d Orbital Energy = %.6f(eV)"},
};

// Status texts whose wording is ours; they must exist and follow the house
// style, but their words are not pinned here.
const uint16_t wordedTexts[] = {
    4176, 4192, 4208, 4224, 4272, 4320, 4336, 4384, 4400, 4576, 4608, 4704, 4720, 4736, 4744, 4816,
    4832, 4928, 4960, 5040, 5136, 5168, 5184, 5200, 5216, 5232, 5264, 5312, 5328, 5360, 5392, 5440,
    5472, 5504, 5520, 5536, 5552, 5600, 5632, 5648, 5696, 5712, 5792, 5872, 5920, 5936, 5952,
};

struct Band {
  uint16_t first, last;
};
const Band bands[] = {{1024, 1200}, {4096, 6177}};

std::set<uint16_t> NumbersWithText() {
  std::set<uint16_t> found;
  for (const Band& band : bands)
    for (unsigned n = band.first; n <= band.last; ++n)
      if (!Corvmsg().Text(static_cast<uint16_t>(n)).empty()) found.insert(static_cast<uint16_t>(n));
  return found;
}

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

TEST(PromptTexts, FixedTextsAreStoredExactly) {
  for (const Entry& entry : fixedTexts)
    EXPECT_EQ(Corvmsg().Utf8(entry.number), entry.text) << "number " << entry.number;
}

TEST(PromptTexts, TextsStandAtTheirNumbersAndNowhereElseInTheBands) {
  std::set<uint16_t> expected(std::begin(wordedTexts), std::end(wordedTexts));
  for (const Entry& entry : fixedTexts) expected.insert(entry.number);
  ASSERT_EQ(expected.size(), 173u) << "the table above lists a number twice";

  const std::set<uint16_t> found = NumbersWithText();
  std::vector<uint16_t> missing, unexpected;
  std::ranges::set_difference(expected, found, std::back_inserter(missing));
  std::ranges::set_difference(found, expected, std::back_inserter(unexpected));
  EXPECT_TRUE(missing.empty()) << "numbers without a text: " << ::testing::PrintToString(missing);
  EXPECT_TRUE(unexpected.empty()) << "numbers that should be empty: "
                                  << ::testing::PrintToString(unexpected);
}

TEST(PromptTexts, GapsBesideTextsHoldNothing) {
  // Empty numbers next to texts: between prompts,
  // beside the lone title of its block, between the two families of a block
  // and past the end of the paired tables.
  for (uint16_t n : std::initializer_list<uint16_t>{
           1136, 1184, 1201, 4992, 4994, 4121, 4674, 4739, 4741, 4867, 4930, 5019, 5121, 5129,
           5298, 5395, 5586, 5714, 5769, 5778, 5849, 5865, 5967, 5982, 6143, 6151, 6175, 6178})
    ExpectNoText(n);
}

TEST(PromptTexts, WordedTextsFollowTheHouseStyle) {
  // One sentence, a step under way ending in "..." or a result ending in a
  // full stop; no unit signs, line breaks, tabs or leading blanks, which
  // belong to the fixed texts only; only text and integer placeholders.
  const std::regex placeholder("%(Fs|s|d)");
  for (uint16_t n : wordedTexts) {
    const std::string text = Corvmsg().Utf8(n);
    SCOPED_TRACE("number " + std::to_string(n) + ": " + text);
    ASSERT_GE(text.size(), 2u);
    EXPECT_LE(text.size(), 156u);
    EXPECT_TRUE(EndsWith(text, ".")) << "ends neither in \"...\" nor in a full stop";
    EXPECT_NE(text.front(), ' ');
    EXPECT_EQ(text.find_first_of("\n\r\t\"`&"), std::string::npos);
    EXPECT_EQ(text.find("  "), std::string::npos) << "a text of one sentence has no double blank";
    for (unsigned char c : text) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "non-ASCII byte " << int(c);
    const std::string rest = std::regex_replace(text, placeholder, "");
    EXPECT_EQ(rest.find('%'), std::string::npos) << "unexpected placeholder kind";
  }
}

TEST(PromptTexts, UnitSignsReachAnsiCallersAsSingleBytes) {
  // Through the 8-bit call the angstrom and degree signs are one byte each.
  char buffer[64];
  ASSERT_GT(Corvmsg().LoadStringA(4240, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "%d water molecules added to box, cutoff from %g\xC5 to %g\xC5.");
  ASSERT_GT(Corvmsg().LoadStringA(4144, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, " (build to %g\xB0)");
}
