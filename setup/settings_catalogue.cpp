/*
 * Holds, as compile-time tables, which registry values are copied for a user and in what order.
 * The name lists come first and kCatalogue pairs each section with one of them; some lists serve
 * several sections, so one edit can reach them all. SettingsCatalogue hands the table to
 * CopyAllSettings, which creates each section's key and copies its names one by one. Every name
 * listed is required: the first whose machine value is missing or empty ends the run, with the
 * earlier ones already copied.
 */
#include "settings_catalogue.h"

#include <array>

namespace {

using std::string_view_literals::operator""sv;

// An empty machine value counts as missing, so texts such as User1Text must hold something: data
// of a single NUL loses its padding blanks, then the NUL, and comes back as "". The array's length
// is deduced, so a new name needs no count, but it does need the sv suffix, as mixed types stop
// the deduction.
constexpr std::array kPreferences{
    "UseCustomMenu"sv,
    "CustomMenuFile"sv,
    "ButtonRotationAngle"sv,
    "ButtonZRotationAngle"sv,
    "DraggingRotationAngle"sv,
    "DraggingZRotationAngle"sv,
    "ButtonTranslateStep"sv,
    "ButtonZTranslateStep"sv,
    "DraggingZTranslateStep"sv,
    "ButtonClippingStep"sv,
    "DraggingClippingStep"sv,
    "ButtonZoomStep"sv,
    "DraggingZoomStep"sv,
    "MouseMode"sv,
    "MultipleSelections"sv,
    "SelectSphere"sv,
    "SelectLevel"sv,
    "FastTranslate"sv,
    "TranslateMolecules"sv,
    "DefaultAtomicNumber"sv,
    "ExplicitHydrogens"sv,
    "AllowIons"sv,
    "HydrogenBondDistance"sv,
    "HydrogenBondAngle"sv,
    "Perspective"sv,
    "HydrogenShown"sv,
    "MultipleBondShown"sv,
    "HBondShown"sv,
    "IsosurfaceType"sv,
    "StickPixelWidth"sv,
    "BallsRadius"sv,
    "BallsCylindersRadius"sv,
    "CylindersRadius"sv,
    "BackgroundColor"sv,
    "AtomColor"sv,
    "SelectionColor"sv,
    "DefaultAtomLabels"sv,
    "DefaultResidueLabels"sv,
    "CPKNumberOfRings"sv,
    "CPKMaxDoubleBufferAtoms"sv,
    "DotSurfaceAngle"sv,
    "BondSpacingDisplayRatio"sv,
    "WallEyedStereo"sv,
    "FillPDBRecords"sv,
    "WritePDBHydrogens"sv,
    "WritePDBConnect"sv,
    "SaveVelocities"sv,
    "PrinterBackgroundWhite"sv,
    "ToolHelpPopup"sv,
    "FileFormat"sv,
    "PlotInterpPoints"sv,
    "PlotOutliersEliminated"sv,
    "ShadedBalls"sv,
    "ShadedCPK"sv,
    "HighlightedBalls"sv,
    "HighlightedCPK"sv,
    "UseSockets"sv,
    "AnnotationColor"sv,
    "AromRingsShown"sv,
    "ColorCylindersByElement"sv,
    "TCPNetMask"sv,
    "TCPRetry"sv,
    "TCPTimeout"sv,
    "UseAsyncTrans"sv,
    "SecondaryStructureShown"sv,
    "RenderUsingOpenGL"sv,
    "User1Color"sv,
    "User1Text"sv,
    "User2Color"sv,
    "User2Text"sv,
    "User3Color"sv,
    "User3Text"sv,
    "User4Color"sv,
    "User4Text"sv,
};

// Spellings such as AuxilliaryBasis are the names looked up in the registry; a corrected spelling
// would ask for a different value.
constexpr std::array kCompute{
    "Optimizer"sv,
    "RMSGradientCriterion"sv,
    "HeatTime"sv,
    "RunTime"sv,
    "CoolTime"sv,
    "TimeStep"sv,
    "StartingTemperature"sv,
    "SimulationTemperature"sv,
    "FinalTemperature"sv,
    "TemperatureStep"sv,
    "ConstantTemperature"sv,
    "TemperatureRelaxationTime"sv,
    "Restart"sv,
    "DataFrequency"sv,
    "RefreshFrequency"sv,
    "SnapShotFrequency"sv,
    "AveragesFrequency"sv,
    "SCFConvergence"sv,
    "SCFIteration"sv,
    "Qpt"sv,
    "Orbital"sv,
    "HorizontalGrid"sv,
    "VerticalGrid"sv,
    "GraphContours"sv,
    "UHF"sv,
    "ExcitedState"sv,
    "AccelerateConvergence"sv,
    "HuckelConstant"sv,
    "HuckelScalingFactor"sv,
    "Weight"sv,
    "DOrbitalsSecondRow"sv,
    "BetaOrbitals"sv,
    "ConfigurationInteraction"sv,
    "QuantumLevelShift"sv,
    "CICriterion"sv,
    "CIOccupied"sv,
    "CIUnoccupied"sv,
    "CIExcitationEnergy"sv,
    "QuantumMultiplicity"sv,
    "MolecularMechanicsMethod"sv,
    "SemiEmpiricalMethod"sv,
    "CalculationMethod"sv,
    "MechanicsPrintLevel"sv,
    "QuantumPrintLevel"sv,
    "WarningType"sv,
    "DynamicsGraphOnset"sv,
    "AnimateVibrations"sv,
    "IRAnimateAmplitude"sv,
    "IRAnimateSteps"sv,
    "UseSmallDensityCutoff"sv,
    "SmallDensityCutoff"sv,
    "MechanicsComponentFlags"sv,
    "Zindo1PiPi"sv,
    "Zindo1SigmaSigma"sv,
    "ZindoSPiPi"sv,
    "ZindoSSigmaSigma"sv,
    "PerturbationMethod"sv,
    "AnnotationFilled"sv,
    "AnnotationLayerHidden"sv,
    "AnnotationLayerInFront"sv,
    "AuxilliaryBasis"sv,
    "CorrelationFunctional"sv,
    "ElectricFieldDirection"sv,
    "ElectricFieldStrength"sv,
    "ExchangeFunctional"sv,
    "MagneticFieldDirection"sv,
    "MagneticFieldStrength"sv,
    "ReadHCTHCoefficients"sv,
    "StateToOptimize"sv,
    "TndoVersion"sv,
    "UseAuxilliaryBasis"sv,
    "UseElectricField"sv,
    "UseMagneticField"sv,
    "UseMullikanApproximationToDensity"sv,
    "CIStateToOptimize"sv,
};

// Each value must fit the 255-byte read buffer with its NUL, so 254 bytes of text at most; a
// longer one reads as "Error" and counts as missing.
constexpr std::array kNetwork{
    "Networking"sv,    "BackendCommunications"sv, "BackendEthernetServer"sv,
    "BackendUserId"sv, "BackendNodes"sv,
};

// The blanks belong to the names: a value name reaches the registry call as it is, and only the
// key path is split.
constexpr std::array kFilter{"MDL MOL"sv, "MOPAC Z-Matrix"sv, "Tripos MOL2"sv, "ChemDraw CHM"sv};

// Force-field groups mm+ and opls.
constexpr std::array kForceFieldGroup{"CurrentFiles"sv, "AtomTypeMass"sv, "FileFormat"sv,
                                      "CustomNames"sv};

// FileFormat also stands in other lists, but each section is a key of its own, so the copies do
// not overwrite each other.
constexpr std::array kMmPlus{
    "FileFormat"sv, "MMPElectrostatics"sv, "MMPStretch"sv,      "MMPBend"sv,    "MMPBend4"sv,
    "MMPBend3"sv,   "MMPOOPBend"sv,        "MMPStretchBend"sv,  "MMPTorsion"sv, "MMPTorsion4"sv,
    "MMPAtomVDW"sv, "MMPPairVDW"sv,        "MMPCubicStretch"sv,
};

// The first visit of the amber sections names every value in capitals.
constexpr std::array kAmberGroupCapitals{
    "FILEFORMAT"sv,   "CUSTOMNAMES"sv,         "AMBER94CURRENTFILES"sv, "MMVERSIONIDITEM"sv,
    "CURRENTFILES"sv, "AMBER94ATOMTYPEMASS"sv, "ATOMTYPEMASS"sv,
};

// Shared by amber2, amber3, ambers, amber94 and amber96, so a name added here must exist in each
// of them on the machine.
constexpr std::array kAmberSetCapitals{
    "FILEFORMAT"sv,      "1-4ELECTROSTATICSCALE"sv, "QUADRATICBEND"sv,
    "DIELECTRICSCALE"sv, "10-12PAIRHBOND"sv,        "6-12ATOMVDWFORMAT"sv,
    "DIELECTRIC"sv,      "6-12PAIRVDWFORMAT"sv,     "1-4VANDERWAALSSCALE"sv,
    "6-12ATOMVDW"sv,     "FOURIERIMPTORSION"sv,     "QUADRATICSTRETCH"sv,
    "6-12PAIRVDW"sv,     "FOURIERTORSION"sv,
};

// The same names as kAmberSetCapitals, in alphabetical order. amber99 has no block in the second
// visit, so a name left out here is not copied for it at all.
constexpr std::array kAmber99Capitals{
    "1-4ELECTROSTATICSCALE"sv, "1-4VANDERWAALSSCALE"sv, "10-12PAIRHBOND"sv,    "6-12ATOMVDW"sv,
    "6-12ATOMVDWFORMAT"sv,     "6-12PAIRVDW"sv,         "6-12PAIRVDWFORMAT"sv, "DIELECTRIC"sv,
    "DIELECTRICSCALE"sv,       "FILEFORMAT"sv,          "FOURIERIMPTORSION"sv, "FOURIERTORSION"sv,
    "QUADRATICBEND"sv,         "QUADRATICSTRETCH"sv,
};

// The four names of kForceFieldGroup and three more; the Charmm22 pair sits here in the group
// section, not under bio+\charmm22.
constexpr std::array kBioGroup{
    "CurrentFiles"sv,    "AtomTypeMass"sv,         "FileFormat"sv,           "CustomNames"sv,
    "MMVersionIdItem"sv, "Charmm22AtomTypeMass"sv, "Charmm22CurrentFiles"sv,
};

// Unlike the amber sets, this one has QuadraticImpTorsion instead of FourierImpTorsion, and
// 6-12Atom14VDW, but neither 1-4vanderWaalsScale nor 10-12PairHBond.
constexpr std::array kBioSet{
    "FileFormat"sv,        "Dielectric"sv,          "DielectricScale"sv,  "1-4ElectrostaticScale"sv,
    "6-12AtomVDWFormat"sv, "6-12PairVDWFormat"sv,   "QuadraticStretch"sv, "QuadraticBend"sv,
    "FourierTorsion"sv,    "QuadraticImpTorsion"sv, "6-12AtomVDW"sv,      "6-12PairVDW"sv,
    "6-12Atom14VDW"sv,
};

// kBioSet with UreyBradleyStretch added. Merging the two lists would make that value required in
// bio83, bio85 and charmm19 as well.
constexpr std::array kCharmmSet{
    "FileFormat"sv,         "Dielectric"sv,
    "DielectricScale"sv,    "1-4ElectrostaticScale"sv,
    "6-12AtomVDWFormat"sv,  "6-12PairVDWFormat"sv,
    "QuadraticStretch"sv,   "QuadraticBend"sv,
    "FourierTorsion"sv,     "QuadraticImpTorsion"sv,
    "UreyBradleyStretch"sv, "6-12AtomVDW"sv,
    "6-12PairVDW"sv,        "6-12Atom14VDW"sv,
};

// The names of kAmberSet without 10-12PairHBond.
constexpr std::array kOplsSet{
    "FileFormat"sv,          "Dielectric"sv,
    "DielectricScale"sv,     "1-4ElectrostaticScale"sv,
    "1-4vanderWaalsScale"sv, "6-12AtomVDWFormat"sv,
    "6-12PairVDWFormat"sv,   "QuadraticStretch"sv,
    "QuadraticBend"sv,       "FourierTorsion"sv,
    "FourierImpTorsion"sv,   "6-12AtomVDW"sv,
    "6-12PairVDW"sv,
};

// The asterisks, plus signs, slashes, blanks and parentheses are part of the names and mean no
// wildcard or path: 721/51/1* is one value directly below BasisSet.
constexpr std::array kBasisSet{
    "STO-1G"sv,       "STO-1G*"sv,      "STO-2G"sv,       "STO-2G*"sv,      "STO-3G"sv,
    "STO-3G*"sv,      "STO-4G"sv,       "STO-4G*"sv,      "STO-5G"sv,       "STO-5G*"sv,
    "STO-6G"sv,       "STO-6G*"sv,      "3-21G"sv,        "3-21G*"sv,       "3-21G**"sv,
    "4-21G"sv,        "4-21G*"sv,       "4-21G**"sv,      "4-31G"sv,        "4-31G*"sv,
    "4-31G**"sv,      "5-31G"sv,        "5-31G*"sv,       "5-31G**"sv,      "6-21G"sv,
    "6-21G*"sv,       "6-21G**"sv,      "6-311G"sv,       "6-311G*"sv,      "6-311G**"sv,
    "6-31G"sv,        "6-31G*"sv,       "6-31G**"sv,      "3-21++G**"sv,    "3-21++G*"sv,
    "3-21++G"sv,      "6-31+G*"sv,      "6-31++G"sv,      "6-31++G*"sv,     "6-31++G**"sv,
    "6-311+G*"sv,     "6-311++G**"sv,   "6-311++g2d2p"sv, "aug-cc-pVDZ"sv,  "aug-cc-pCV5Z"sv,
    "aug-cc-pCVDZ"sv, "aug-cc-pCVQZ"sv, "aug-cc-pCVTZ"sv, "aug-cc-pV5Z"sv,  "aug-cc-pVQZ"sv,
    "aug-cc-pVTZ"sv,  "cc-pCV5Z"sv,     "cc-pCVDZ"sv,     "cc-pCVQZ"sv,     "cc-pCVTZ"sv,
    "cc-pV5Z"sv,      "cc-pVDZ"sv,      "cc-pVQZ"sv,      "cc-pVTZ"sv,      "DGauss A1C"sv,
    "DZ (Dunning)"sv, "SV"sv,           "TZ (Dunning)"sv, "Ahlrichs TZV"sv, "Ahlrichs VDZ"sv,
    "Ahlrichs VTZ"sv, "D95"sv,          "D95*"sv,         "D95**"sv,        "DZVP"sv,
    "DZVP2"sv,        "TZVP"sv,         "DZP"sv,          "pVDZ"sv,         "721/51/1*"sv,
    "7111/411/1*"sv,
};

// kForceFieldGroup in another order; the order decides which missing value is reported, as the
// copy stops at the first.
constexpr std::array kTndoGroup{"AtomTypeMass"sv, "CurrentFiles"sv, "CustomNames"sv,
                                "FileFormat"sv};

// Used for both tndo\default and tndo\tndo, each of which needs its own value.
constexpr std::array kTndoSet{"ABPFile"sv};

// The user's AbInitio key also receives IntegralPath, which is not copied from the machine:
// SetTempPaths writes it from the temporary folder.
constexpr std::array kAbInitio{
    "2ElectronBufferSize"sv,  "2ElectronCutoff"sv,     "CalculateGradient"sv, "DirectSCF"sv,
    "FiveDOrbitals"sv,        "GaussSCFConvergence"sv, "IntegralFormat"sv,    "MOInitialGuess"sv,
    "MP2CorrelationEnergy"sv, "MP2FrozenCore"sv,
};

// The second visit of the amber sections, in mixed case.
constexpr std::array kAmberGroup{
    "CurrentFiles"sv, "FileFormat"sv,          "CustomNames"sv,         "MMVersionIditem"sv,
    "AtomTypeMass"sv, "Amber94AtomTypeMass"sv, "Amber94CurrentFiles"sv,
};

// The same names as kAmberSetCapitals in other case and order. Windows finds values without regard
// to case, so this visit reads the same data and stores it again.
constexpr std::array kAmberSet{
    "FileFormat"sv,          "Dielectric"sv,
    "DielectricScale"sv,     "1-4ElectrostaticScale"sv,
    "1-4vanderWaalsScale"sv, "6-12AtomVDWFormat"sv,
    "6-12PairVDWFormat"sv,   "QuadraticStretch"sv,
    "QuadraticBend"sv,       "FourierTorsion"sv,
    "FourierImpTorsion"sv,   "6-12AtomVDW"sv,
    "6-12PairVDW"sv,         "10-12PairHBond"sv,
};

// amber\ambers spells one name differently on its second visit.
constexpr std::array kAmbersSet{
    "FileFormat"sv,          "Dielectric"sv,
    "DielectricScale"sv,     "1-4ElectrostaticScale"sv,
    "1-4vanderWaalsScale"sv, "6-12AtomVDWFormat"sv,
    "6-12PairVDWFormat"sv,   "QuadraticStretch"sv,
    "QuadraticBend"sv,       "FourierTorsion"sv,
    "FourierImpTOrsion"sv,   "6-12AtomVDW"sv,
    "6-12PairVDW"sv,         "10-12PairHBond"sv,
};

// The size is written out here: one block too many does not compile, while a size larger than the
// list leaves empty blocks at the end. The doubled backslash is one separator in the key path. A
// section must not end with one, since SplitKeyPath then gives root 0 and its values read as
// missing.
constexpr std::array<SectionBlock, 32> kCatalogue{{
    {"Preferences", kPreferences},
    {"Compute", kCompute},
    {"Network", kNetwork},
    {"Filter", kFilter},
    {"mm+", kForceFieldGroup},
    {"mm+\\mmplus", kMmPlus},
    {"amber", kAmberGroupCapitals},
    {"amber\\amber2", kAmberSetCapitals},
    {"amber\\amber3", kAmberSetCapitals},
    {"amber\\ambers", kAmberSetCapitals},
    {"amber\\amber94", kAmberSetCapitals},
    {"amber\\amber96", kAmberSetCapitals},
    {"amber\\amber99", kAmber99Capitals},
    {"bio+", kBioGroup},
    {"bio+\\bio83", kBioSet},
    {"bio+\\bio85", kBioSet},
    {"bio+\\charmm19", kBioSet},
    {"bio+\\charmm22", kCharmmSet},
    {"bio+\\charmm27", kCharmmSet},
    {"opls", kForceFieldGroup},
    {"opls\\opls", kOplsSet},
    {"BasisSet", kBasisSet},
    {"tndo", kTndoGroup},
    {"tndo\\default", kTndoSet},
    {"tndo\\tndo", kTndoSet},
    {"AbInitio", kAbInitio},
    {"amber", kAmberGroup},
    {"amber\\amber2", kAmberSet},
    {"amber\\amber3", kAmberSet},
    {"amber\\ambers", kAmbersSet},
    {"amber\\amber94", kAmberSet},
    {"amber\\amber96", kAmberSet},
}};

}  // namespace

// The span points into the constant table, which lives as long as the program, so the caller may
// keep it and frees nothing.
std::span<const SectionBlock> SettingsCatalogue() { return kCatalogue; }
