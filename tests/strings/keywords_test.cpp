// The vocabulary band 8192-10322 of corvmsg.dll: captions and titles, names
// used in the environment, keyword lists, basis sets, file names, force-field
// parameter files and names, placeholders, file filters, socket entry points
// and tool names. Every text is read back from the built library.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "corvmsg_fixture.h"

namespace {

constexpr uint16_t firstOfBand = 8192;
constexpr uint16_t lastOfBand = 10322;

struct NumberedText {
  uint16_t number;
  std::string_view text;
};

// A run of texts at consecutive numbers.
struct ConsecutiveTexts {
  uint16_t first;
  std::vector<std::string_view> texts;
};

const std::vector<NumberedText> captionsAndTitles = {
    {8192, "Warning"},
    {8208, "Error"},
    {8224, "&Continue"},
    {8240, "About Corvane..."},
    {8241, "About Protavex..."},
    {8256, "Corvane"},
    {8257, "Protavex"},
    {8336, "&Model Build"},
    {8352, "Add H && &Model Build"},
    {8358, "Open File"},
    {8359, "Merge File"},
    {8360, "Save File"},
    {8361, "Run Script"},
    {8362, "Start Log"},
    {8363, "Save Snap File"},
    {8364, "&Append"},
    {8368, "* Current *"},
    {8384, "* Boundary *"},
    {8400, "* Temp *"},
    {8771, "Density Functional"},
    {8976, "Molecular Mechanics."},
    {9088, "Computed"},
    {9104, "Default"},
    {9552, "Please click OK when done."},
    {9568, "Select %s Parameter Set"},
    {9569, "Edit %s Parameter"},
    {9584, "Molecular Mechanics Optimization"},
    {9585, "Semi-empirical Optimization"},
    {9586, "Ab Initio Optimization"},
    {9587, "Density Functional Optimization"},
    {9632, "--Clipboard--"},
    {9840, "Release %s for Windows"},
    {9841, "Student Release %s for Windows"},
    {9842, "Lite Release %s for Windows"},
    {9843, "Personal Release %s for Windows"},
    {10068, "Options in Molecular Dynamics changed to make use of velocities."},
};

// Spin multiplicity m (1 to 4) is named at spinNameBase + m.
constexpr uint16_t spinNameBase = 10063;
const std::vector<std::string_view> spinMultiplicityNames = {"Singlet", "Doublet", "Triplet",
                                                             "Quartet"};

const std::vector<NumberedText> environmentNames = {
    {8272, "CorvIniPath"},
    {8276, "CorvExePath"},
    {8280, "CorvParmPath"},
    {8288, "Packet"},
    {8296, "Corvane Binary"},
    {8304, "CorvBackend"},
    {8754, "AbInitio"},
    {8755, "BasisSet"},
    {9760, "DDE, PIPE"},
    {9824, "%s%s.exe %s %lx %s"},
    {9825, "%s\\%s.exe %s %lx %s"},
};

const std::vector<NumberedText> keywordLists = {
    {8432, "Drawing, Selecting, Rotating, ZRotating, Translating, ZTranslating, Zooming, Clipping"},
    {8448,
     "None, AtomSymbol, AtomName, AtomNumber, AtomType, Charge, AtomSpin, Mass, BasisSet, Chirality, RMSGradient, Custom"},
    {8464,
     "None, Symbol, Name, Number, Type, Charge, Spin, Mass, BasisSet, Chirality, RMSGradient, Custom"},
    {8465, "wiremesh, jorgensen, lines, flatsurface, shadedsurface, gouraud"},
    {8480, "mmplus, amber, bioplus, opls"},
    {8496,
     "mmptyp.txt, ambertyp.txt, biotyp.txt, oplstyp.txt, amber94typ.txt, charmmtyp.txt, ambertyp.txt"},
    {8512, "Text, Text, Text, Text, Text, Text"},
    {8528, "mm+, amber, bio+, opls, amber94, charmm22, tndo"},
    {8544,
     "ExtendedHuckel, CNDO, INDO, MINDO3, MNDO, AM1, RM1, PM3, ZINDO1, ZINDOS, MNDOd, TNDO, TNDORM1"},
    {8545, "Interactive, Batch, InputOnly"},
    {8546, "Native, PQS, Firefly, WinGamess, Gaussian, QChem, Mopac2009, Other"},
    {8560, "none, playback, record"},
    {8561, "NoCI, SinglyExcited, Microstate"},
    {8562, "Energy, Orbital"},
    {8563, "LumoPlus, HomoMinus, Number"},
    {8564, "Electrostatic, ChargeDensity, Orbital, OrbitalSquared, SpinDensity"},
    {8608, "MolecularMechanics, SemiEmpirical, AbInitio, DFT"},
    {8609, "Interactive, Batch, File"},
    {8610, "kcal/mol, a.u., kJ/mol"},
    {8688, "Local, Remote"},
    {8704, "Molecules, Residues, Atoms"},
    {8720, "None, ResidueName, Sequence, NameSequence"},
    {8736, "None, Name, Sequence, NameSequence"},
    {8752,
     "SteepestDescents, FletcherReeves, PolakRibiere, NewtonRaphson, EigenvectorFollow, ConjugateDirections"},
    {8753, "SCF, MP2, CI"},
    {8756, "STO-3G, 3-21G, 6-31G*, 6-31G**"},
    {8784,
     "SinglePoint, Optimization, MolecularDynamics, FreeEnergy, VibrationalAnalysis, TransitionStateEF, TransitionStateST, LangevinDynamics, MonteCarlo, Animation"},
    {8785, "Unimolecular, Bimolecular, Other"},
    {8786, "TST, VTST, Other"},
    {8816, "GVN, PDB, SKC, XYZ, VDF"},
    {8832, "Dbf, Text"},
    {8848, "SlowGrowth, Windows, DynamicWindows"},
    {8864, "l, d"},
    {8880, "2-endo, 3-endo"},
    {8904, "none, lines, thin, thick, plus, minus, cylinder, coil, nochange"},
    {8912, "sticks, balls, balls-and-cylinders, spheres, tubes, nochange"},
    {8928, "electrostatic, charge-density, orbital, orbital-squared, spin-density"},
    {8944, "lumo-plus, homo-minus, orbital-number"},
    {8945,
     "wire-mesh, Jorgensen-Salem, lines, flat-surface, shaded-surface, Gouraud-shaded-surface, translucent-surface"},
    {8946, "coarse, medium, fine"},
    {8960, "x, y, z, line"},
    {8992, "primary, secondary, tertiary"},
    {9008, "None, Switched, Shifted"},
    {9024,
     "none, linear, trigonal, tetrahedral, square-planar, bipyramidal, octahedral, high-coordination"},
    {9040, "none, log, message"},
    {9056, "TopLevel, Workspace, Corvane, FullScreen"},
    {9072, "Constant, DistanceDependent"},
    {9073, "BondDipoles, ConnectedBondDipoles, AtomicCharges, None"},
    {9440, "d&x:, d&y:, d&z:"},
    {9456, "dx:, dy:, dz:"},
    {9472, "&X:, &Y:, &Z:"},
    {9488, "X:, Y:, Z:"},
    {9680, "true, y, yes, on, t, 1"},
    {9696, "false, n, no, off, f, 0"},
    {9744, "n, h, s, d, t, a"},
    {9816, "point, line, other"},
    {10320,
     "None, Hartree-Fock, Slater, Becke88, PW91, Gill96, PBE96, HCTH98, B3-LYP, B3-PW91, EDF1, Becke97"},
    {10321, "None, Perdew86, VWN, LYP, PZ81, PW91, PBE96, HCTH98"},
    {10322, "Pople, EML, GCL"},
};

// Colour lists differ only in their first item, the choice that is not a
// fixed colour; the twelve colours after it are shared.
constexpr std::string_view sharedColours =
    "Black, Blue, Green, Cyan, Red, Violet, Yellow, White, User1, User2, User3, User4";
const std::vector<NumberedText> colourListFirstItems = {
    {8624, "Default"}, {8640, "ByElement"}, {8656, "ThickLine"},  {8657, "Default"},
    {8658, "Default"}, {8659, "Default"},   {8660, "Default"},    {8661, "Default"},
    {8662, "Default"}, {8663, "Default"},   {8672, "Monochrome"}, {8905, "Default"},
};

const std::vector<NumberedText> basisSetPairLists = {
    {8757, "3-21G,3-21g.bas, 3-21G*, 3-21gs.bas, 3-21G**,3-21gss.bas"},
    {8758, "4-21G,4-21g.bas, 4-21G*,4-21gs.bas, 4-21G**,4-21gss.bas"},
    {8759, "4-31G,4-31g.bas, 4-31G*,4-31gs.bas, 4-31G**,4-31gss.bas"},
    {8760, "5-31G,5-31g.bas, 5-31G*,5-31gs.bas, 5-31G**,5-31gss.bas"},
    {8761, "6-21G,6-21g.bas, 6-21G*,6-21gs.bas, 6-21G**,6-21gss.bas"},
    {8762, "6-31G,6-31g.bas, 6-31G*,6-31gs.bas, 6-31G**,6-31gss.bas"},
    {8763, "6-311G,6-311g.bas, 6-311G*,6-311gs.bas, 6-311G**,6-311gss.bas"},
    {8764, "D95,d95.bas, D95*,d95s.bas, D95**,d95ss.bas"},
    {8765, "STO-1G,sto-1g.bas, STO-1G*,sto-1gs.bas"},
    {8766, "STO-2G,sto-2g.bas, STO-2G*,sto-2gs.bas"},
    {8767, "STO-3G,sto-3g.bas, STO-3G*,sto-3gs.bas"},
    {8768, "STO-4G,sto-4g.bas, STO-4G*,sto-4gs.bas"},
    {8769, "STO-5G,sto-5g.bas, STO-5G*,sto-5gs.bas"},
    {8770, "STO-6G,sto-6g.bas, STO-6G*,sto-6gs.bas"},
};

const std::vector<NumberedText> fileNames = {
    {9120, "corv.tpl"},    {9136, "corvnt.tpl"},   {9152, "corvct.tpl"},  {9168, "corv.ini"},
    {9184, "corvbin.ini"}, {9200, "corv.chm"},     {9208, "corv.log"},    {9216, "corv.scr"},
    {9232, "corv.wmf"},    {9248, "corv.bmp"},     {9264, "wat216c.bin"}, {9280, "wat5832c.bin"},
    {9360, "corv.rul"},    {9376, "typerule.bin"}, {9504, ".snp"},        {9520, ".csv"},
    {9536, "corv.csv"},    {9616, "scr"},          {9617, "ocr"},         {9624, "gvn"},
    {9628, "log"},
};

// Default parameter files of each force field: base + 0 the file format,
// base + 1 the parameter set or sets, then one file per parameter kind.
constexpr uint16_t amberGroup = 9296, oplsGroup = 9312, tndoGroup = 9322, bioGroup = 9328,
                   mmGroup = 9344;
const std::vector<NumberedText> forceFieldGroups = {
    {amberGroup + 0, "Text"},
    {amberGroup + 1, "amber3, amber94, amber96"},
    {amberGroup + 2, "amberstr.txt"},
    {amberGroup + 3, "amberben.txt"},
    {amberGroup + 4, "ambertor.txt"},
    {amberGroup + 5, "amberimp.txt"},
    {amberGroup + 6, "ambernbd.txt"},
    {amberGroup + 8, "amberhbd.txt"},
    {amberGroup + 10, "amber94"},
    {amberGroup + 11, "amber2, amber3, ambers, amber94, amber96, amber99"},
    {oplsGroup + 0, "Text"},
    {oplsGroup + 1, "opls"},
    {oplsGroup + 2, "oplsstr.txt"},
    {oplsGroup + 3, "oplsben.txt"},
    {oplsGroup + 4, "oplstor.txt"},
    {oplsGroup + 5, "oplsimp.txt"},
    {oplsGroup + 6, "oplsnbd.txt"},
    {tndoGroup + 0, "Text"},
    {tndoGroup + 1, "default"},
    {tndoGroup + 2, "default.abp"},
    {bioGroup + 0, "Text"},
    {bioGroup + 1, "charmm22"},
    {bioGroup + 2, "charmm22str.txt"},
    {bioGroup + 3, "charmm22ben.txt"},
    {bioGroup + 4, "charmm22tor.txt"},
    {bioGroup + 5, "charmm22imp.txt"},
    {bioGroup + 6, "charmm22nbd.txt"},
    {bioGroup + 7, "charmm22npr.txt"},
    {bioGroup + 9, "charmm22ub.txt"},
    {bioGroup + 10, "charmm22"},
    {bioGroup + 11, "bio83, bio85, charmm19, charmm22, charmm27"},
    {mmGroup + 0, "Text"},
    {mmGroup + 1, "mmplus"},
    {mmGroup + 2, "mmpstr.txt"},
    {mmGroup + 4, "mmpben.txt"},
    {mmGroup + 5, "mmpben4.txt"},
    {mmGroup + 6, "mmpben3.txt"},
    {mmGroup + 7, "mmpoop.txt"},
    {mmGroup + 8, "mmptor.txt"},
    {mmGroup + 9, "mmptor4.txt"},
    {mmGroup + 10, "mmpnbd.txt"},
};

// Gaps inside the force-field groups: parameter kinds a force field has no file for.
const std::vector<uint16_t> forceFieldGroupGaps = {
    amberGroup + 7, amberGroup + 9, oplsGroup + 7, oplsGroup + 8, oplsGroup + 9, tndoGroup + 3,
    tndoGroup + 4,  tndoGroup + 5,  bioGroup + 8,  mmGroup + 3,   mmGroup + 11,
};

const std::vector<NumberedText> lonePlaceholders = {
    {9712, "%Fs"}, {9856, "%s"}, {9857, "%Fs"}, {9872, "%x"}, {9888, "%d"},
};

const std::vector<NumberedText> fileFilters = {
    {10000,
     "Corvane (*.GVN)|*.gvn|Brookhaven PDB (*.PDB, *.ENT)|*.ent;*.pdb|ISIS Sketch (*.SKC)|*.skc|Cartesian (*.XYZ)|*.xyz|CVData (*.VDF)|*.vdf|"},
    {10016,
     "Corvane Command Language-Cvl(*.SCR)|*.scr|Binary Cvl(*.OCR)|*.ocr|Tool Command Language-Tcl/Tk(*.TCL)|*.tcl|"},
    {10017, "Script(*.SCR)|*.scr|"},
    {10032, "Corvane(*.GVN)|*.gvn|"},
    {10048, "Log(*.LOG)|*.log|"},
};

const std::vector<ConsecutiveTexts> consecutiveTables = {
    // Semi-empirical parameter files.
    {9392, {"exhuckel.abp", "cindo.abp",    "mindo3_1.abp", "mindo3_2.abp", "mindo3_3.abp",
            "am1_1.abp",    "am1_2.abp",    "am1_3.abp",    "mndo_1.abp",   "mndo_2.abp",
            "pm3_1.abp",    "pm3_2.abp",    "pm3_3.abp",    "zindo1_1.abp", "zindo1_2.abp",
            "zindo1_3.abp", "zindos_1.abp", "zindos_2.abp", "zindos_3.abp", "zindos_4.abp",
            "mndod_1.abp",  "mndod_2.abp",  "rm1_1.abp",    "rm1_2.abp",    "rm1_3.abp"}},
    // Value names of a force-field parameter set.
    {9648,
     {"FileFormat",
      "AtomTypeMass",
      "Dielectric",
      "DielectricScale",
      "1-4ElectrostaticScale",
      "1-4vanderWaalsScale",
      "6-12AtomVDWFormat",
      "6-12PairVDWFormat",
      "QuadraticStretch",
      "QuadraticBend",
      "FourierTorsion",
      "FourierImpTorsion",
      "QuadraticImpTorsion",
      "6-12AtomVDW",
      "6-12PairVDW",
      "6-12Atom14VDW",
      "10-12PairHBond",
      "MMPElectrostatics",
      "MMPStretch",
      "MMPBend",
      "MMPBend4",
      "MMPBend3",
      "MMPOOPBend",
      "MMPStretchBend",
      "MMPTorsion",
      "MMPTorsion4",
      "MMPAtomVDW",
      "MMPPairVDW",
      "MMPCubicStretch",
      "UreyBradleyStretch"}},
    // Windows Sockets entry points looked up by name.
    {10240, {"__WSAFDIsSet",  "WSAAsyncSelect", "WSAStartup",  "WSACleanup",  "WSAGetLastError",
             "accept",        "bind",           "closesocket", "connect",     "gethostbyname",
             "getservbyname", "getsockname",    "listen",      "recv",        "send",
             "socket",        "setsockopt",     "gethostname", "ioctlsocket", "getsockopt"}},
    // Drawing tools; the first eight belong to the mouse modes of 8432, in order.
    {10288,
     {"Draw", "Select", "Rotate out-of-plane", "Rotate in-plane", "Translate", "Z-Translate",
      "Magnify/shrink", "Z-Clipping planes", "Text Annotation", "Line Annotation",
      "Circle Annotation", "Rectangle Annotation", "Draw with Carbon", "Draw with Nitrogen",
      "Draw with Oxygen", "Invoke Model Builder"}},
};

// Every text of the band by number, assembled from the tables above.
const std::map<uint16_t, std::string>& ExpectedBand() {
  static const std::map<uint16_t, std::string> band = [] {
    std::map<uint16_t, std::string> texts;
    auto add = [&texts](uint16_t number, std::string text) {
      auto [where, inserted] = texts.emplace(number, text);
      if (!inserted && where->second != text)
        ADD_FAILURE() << "two different expected texts for number " << number;
    };
    for (const auto* table :
         {&captionsAndTitles, &environmentNames, &keywordLists, &basisSetPairLists, &fileNames,
          &forceFieldGroups, &lonePlaceholders, &fileFilters})
      for (const auto& [number, text] : *table) add(number, std::string(text));
    for (const auto& [number, first] : colourListFirstItems)
      add(number, std::string(first) + ", " + std::string(sharedColours));
    for (std::size_t m = 1; m <= spinMultiplicityNames.size(); ++m)
      add(static_cast<uint16_t>(spinNameBase + m), std::string(spinMultiplicityNames[m - 1]));
    for (const auto& [first, run] : consecutiveTables)
      for (std::size_t k = 0; k < run.size(); ++k)
        add(static_cast<uint16_t>(first + k), std::string(run[k]));
    return texts;
  }();
  return band;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> items;
  for (std::size_t start = 0;;) {
    std::size_t end = text.find(separator, start);
    items.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return items;
    start = end + separator.size();
  }
}

std::vector<std::string> KeywordItems(uint16_t number) {
  return Split(Corvmsg().Utf8(number), ", ");
}

}  // namespace

TEST(KeywordBand, EveryTextIsStoredExactly) {
  for (const auto& [number, text] : ExpectedBand())
    EXPECT_EQ(Corvmsg().Utf8(number), text) << "string " << number;
}

TEST(KeywordBand, HoldsTheGivenTextsAndNoOthers) {
  EXPECT_EQ(ExpectedBand().size(), 299u) << "the expected table itself is incomplete";
  std::set<uint16_t> expected, stored;
  for (const auto& entry : ExpectedBand()) expected.insert(entry.first);
  for (uint32_t number = firstOfBand; number <= lastOfBand; ++number)
    if (!Corvmsg().Text(static_cast<uint16_t>(number)).empty())
      stored.insert(static_cast<uint16_t>(number));
  EXPECT_EQ(stored, expected);
  // The neighbours of the band belong to no band.
  EXPECT_TRUE(Corvmsg().Text(firstOfBand - 1).empty());
  EXPECT_TRUE(Corvmsg().Text(lastOfBand + 1).empty());
}

TEST(KeywordBand, GapsInsideForceFieldGroupsHoldNoText) {
  char16_t buffer[64] = u"unchanged";
  for (uint16_t number : forceFieldGroupGaps) {
    EXPECT_EQ(Corvmsg().LoadStringW(number, buffer, 64), 0) << "string " << number;
    EXPECT_EQ(buffer[0], u'\0') << "string " << number;
  }
}

TEST(KeywordBand, SpinMultiplicityNameSitsAtItsComputedNumber) {
  for (int m = 1; m <= 4; ++m)
    EXPECT_EQ(Corvmsg().Utf8(static_cast<uint16_t>(spinNameBase + m)), spinMultiplicityNames[m - 1])
        << "multiplicity " << m;
  EXPECT_TRUE(Corvmsg().Text(spinNameBase).empty()) << "there is no multiplicity 0";
}

TEST(KeywordBand, KeywordListsSplitIntoTheirItems) {
  struct ListSize {
    uint16_t number;
    std::size_t items;
  };
  const ListSize lists[] = {
      {8432, 8},  {8448, 12}, {8464, 12},  {8465, 6},  {8480, 4},  {8496, 7},  {8512, 6},
      {8528, 7},  {8544, 13}, {8545, 3},   {8546, 8},  {8560, 3},  {8561, 3},  {8562, 2},
      {8563, 3},  {8564, 5},  {8608, 4},   {8609, 3},  {8610, 3},  {8624, 13}, {8640, 13},
      {8656, 13}, {8657, 13}, {8658, 13},  {8659, 13}, {8660, 13}, {8661, 13}, {8662, 13},
      {8663, 13}, {8672, 13}, {8688, 2},   {8704, 3},  {8720, 4},  {8736, 4},  {8752, 6},
      {8753, 3},  {8756, 4},  {8784, 10},  {8785, 3},  {8786, 3},  {8816, 5},  {8832, 2},
      {8848, 3},  {8864, 2},  {8880, 2},   {8904, 9},  {8905, 13}, {8912, 6},  {8928, 5},
      {8944, 3},  {8945, 7},  {8946, 3},   {8960, 4},  {8992, 3},  {9008, 3},  {9024, 8},
      {9040, 3},  {9056, 4},  {9072, 2},   {9073, 4},  {9297, 3},  {9307, 6},  {9339, 5},
      {9440, 3},  {9456, 3},  {9472, 3},   {9488, 3},  {9680, 6},  {9696, 6},  {9744, 6},
      {9760, 2},  {9816, 3},  {10320, 12}, {10321, 8}, {10322, 3},
  };
  const std::regex item("[A-Za-z0-9+*/.&:-]+");
  for (const auto& [number, count] : lists) {
    const auto items = KeywordItems(number);
    EXPECT_EQ(items.size(), count) << "string " << number;
    for (const auto& word : items)
      EXPECT_TRUE(std::regex_match(word, item))
          << "string " << number << " has item \"" << word << '"';
  }
}

TEST(KeywordBand, CorrespondingListsMatchItemByItem) {
  const std::pair<uint16_t, uint16_t> pairs[] = {
      {8528, 8496},  // force field and its atom-type file
      {8448, 8464},  // atom label kinds, long and short
      {8720, 8736},  // residue label kinds, long and short
      {8564, 8928},  // plotted quantities and their hyphenated form
      {8563, 8944},  // orbital selection and its hyphenated form
      {9680, 9696},  // true words and their false counterparts
  };
  for (const auto& [left, right] : pairs)
    EXPECT_EQ(KeywordItems(left).size(), KeywordItems(right).size())
        << "strings " << left << " and " << right;

  // The long isosurface renderings add one without a compact form at the end.
  const auto longForms = KeywordItems(8945);
  ASSERT_EQ(longForms.size(), KeywordItems(8465).size() + 1);
  EXPECT_EQ(longForms.back(), "translucent-surface");

  // Every colour list ends in the four user colours.
  for (const auto& [number, first] : colourListFirstItems) {
    const auto colours = KeywordItems(number);
    ASSERT_EQ(colours.size(), 13u) << "string " << number;
    EXPECT_EQ(colours.front(), first) << "string " << number;
    EXPECT_EQ(std::vector<std::string>(colours.end() - 4, colours.end()),
              (std::vector<std::string>{"User1", "User2", "User3", "User4"}))
        << "string " << number;
  }
}

TEST(KeywordBand, BasisSetListsPairEachLabelWithItsFile) {
  // Read as the application reads them: split at every comma, drop the blanks after it.
  for (const auto& [number, unused] : basisSetPairLists) {
    std::vector<std::string> items;
    for (std::string piece : Split(Corvmsg().Utf8(number), ","))
      items.push_back(piece.substr(piece.find_first_not_of(' ')));
    const std::size_t expectedItems = Corvmsg().Utf8(number).starts_with("STO-") ? 4 : 6;
    ASSERT_EQ(items.size(), expectedItems) << "string " << number;
    for (std::size_t k = 0; k < items.size(); k += 2) {
      std::string file;
      for (char c : items[k])
        file += c == '*' ? 's' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      EXPECT_EQ(items[k + 1], file + ".bas") << "string " << number << ", label " << items[k];
    }
    EXPECT_EQ(items[2], items[0] + "*") << "string " << number;
  }
}

TEST(KeywordBand, FileFiltersAlternateDescriptionAndPattern) {
  const std::pair<uint16_t, std::size_t> filters[] = {
      {10000, 10}, {10016, 6}, {10017, 2}, {10032, 2}, {10048, 2}};
  const std::regex pattern(R"(\*\.[a-z]+(;\*\.[a-z]+)*)");
  for (const auto& [number, fieldCount] : filters) {
    const std::string text = Corvmsg().Utf8(number);
    ASSERT_TRUE(text.ends_with('|')) << "string " << number;
    auto fields = Split(std::string_view(text).substr(0, text.size() - 1), "|");
    ASSERT_EQ(fields.size(), fieldCount) << "string " << number;
    for (std::size_t k = 0; k < fields.size(); k += 2) {
      EXPECT_FALSE(fields[k].empty()) << "string " << number << ", field " << k;
      EXPECT_TRUE(std::regex_match(fields[k + 1], pattern))
          << "string " << number << ", field " << k + 1;
    }
  }
  EXPECT_EQ(Split(Corvmsg().Utf8(10000), "|")[3], "*.ent;*.pdb");
}

TEST(KeywordBand, CommandLineFormatsJoinFolderAndProgram) {
  // Both forms read as 8-bit text and formatted as the application does.
  char line[128];
  char format[64];
  ASSERT_GT(Corvmsg().LoadStringA(9824, format, sizeof format), 0);
  std::snprintf(line, sizeof line, format, "C:\\Corvane\\", "backend", "in", 0x2bcL, "out");
  EXPECT_STREQ(line, "C:\\Corvane\\backend.exe in 2bc out");
  ASSERT_GT(Corvmsg().LoadStringA(9825, format, sizeof format), 0);
  std::snprintf(line, sizeof line, format, "C:\\Corvane", "backend", "in", 0x2bcL, "out");
  EXPECT_STREQ(line, "C:\\Corvane\\backend.exe in 2bc out");
}

TEST(KeywordBand, PlaceholdersAndMenuMarksAreTheExpectedOnes) {
  // Placeholder kind -> {occurrences, texts}, and the mnemonic marks, over the whole band.
  const std::regex placeholder(R"(%(\.\d+)?(l|F)?[a-zA-Z])");
  std::map<std::string, std::pair<int, int>> placeholders;
  int percentSigns = 0, marks = 0, textsWithMarks = 0, literalAmpersands = 0;
  for (uint32_t number = firstOfBand; number <= lastOfBand; ++number) {
    const std::string text = Corvmsg().Utf8(static_cast<uint16_t>(number));
    std::set<std::string> kinds;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
         it != std::sregex_iterator(); ++it) {
      ++placeholders[it->str()].first;
      kinds.insert(it->str());
    }
    for (const auto& kind : kinds) ++placeholders[kind].second;
    int marksHere = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
      percentSigns += text[k] == '%';
      if (text[k] != '&') continue;
      if (k + 1 < text.size() && text[k + 1] == '&') {
        ++literalAmpersands;
        ++k;
      } else {
        ++marksHere;
        EXPECT_TRUE(k + 1 < text.size() && std::isalnum(static_cast<unsigned char>(text[k + 1])))
            << "string " << number << ": a mark must stand before a letter or digit";
      }
    }
    marks += marksHere;
    textsWithMarks += marksHere > 0;
  }
  const std::map<std::string, std::pair<int, int>> expected = {
      {"%s", {15, 9}}, {"%lx", {2, 2}}, {"%Fs", {2, 2}}, {"%x", {1, 1}}, {"%d", {1, 1}},
  };
  EXPECT_EQ(placeholders, expected);
  EXPECT_EQ(percentSigns, 21) << "every percent sign starts a placeholder";
  EXPECT_EQ(marks, 10);
  EXPECT_EQ(textsWithMarks, 6);
  EXPECT_EQ(literalAmpersands, 1);
}

TEST(KeywordBand, LabelsShowAsMenusShowThem) {
  // What a menu or button shows for a label, and its mnemonic: "&&" shows one
  // ampersand, "&" before a character underlines that character.
  struct Shown {
    uint16_t number;
    std::string_view shown;
    char mnemonic;
  };
  const Shown labels[] = {
      {8224, "Continue", 'C'},
      {8336, "Model Build", 'M'},
      {8352, "Add H & Model Build", 'M'},
      {8364, "Append", 'A'},
  };
  for (const auto& [number, shown, mnemonic] : labels) {
    const std::string text = Corvmsg().Utf8(number);
    std::string display;
    char underlined = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
      if (text[k] == '&' && k + 1 < text.size()) {
        ++k;
        if (text[k] != '&') underlined = text[k];
      }
      display += text[k];
    }
    EXPECT_EQ(display, shown) << "string " << number;
    EXPECT_EQ(underlined, mnemonic) << "string " << number;
  }
}

TEST(KeywordBand, TextsKeepToTheCharacterRepertoire) {
  for (uint32_t number = firstOfBand; number <= lastOfBand; ++number) {
    const std::u16string text = Corvmsg().Text(static_cast<uint16_t>(number));
    if (text.empty()) continue;
    EXPECT_GE(text.size(), 2u) << "string " << number;
    EXPECT_LE(text.size(), 156u) << "string " << number;
    EXPECT_NE(text.back(), u' ') << "string " << number;
    for (char16_t c : text)
      EXPECT_TRUE(c >= 0x20 && c <= 0x7E && c != u'"' && c != u'`') << "string " << number;
  }
  const std::string commandLine = Corvmsg().Utf8(9825);
  EXPECT_EQ(std::count(commandLine.begin(), commandLine.end(), '\\'), 1);
  EXPECT_EQ(commandLine.find('\\'), 2u)
      << "the backslash separates the folder from the program name";
}
