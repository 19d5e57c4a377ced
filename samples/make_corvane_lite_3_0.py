#!/usr/bin/env python3
"""Writes corvane-lite-3.0.reg: the machine-wide registry branch that an
administrator's installation of Corvane Lite 3.0 leaves, as `reg export
HKLM\\SOFTWARE\\Quorrel` writes it (UTF-16LE with BOM, CRLF, subkeys sorted).

Run from this folder: python3 make_corvane_lite_3_0.py
"""

import os

ROOT = r"HKEY_LOCAL_MACHINE\SOFTWARE\Quorrel"
PRODUCT = "Corvane Lite\\3.0"
# A 32-bit installation on 64-bit Windows, as the shipped 32-bit programs
# expect it: the folder below Program Files (x86), the settings in the 32-bit
# registry view. usernest.exe goes beside the application, in CorvExePath.
HOME = "C:\\Program Files (x86)\\Quorrel\\Corvane Lite 3.0\\"
PARMS = HOME + "Parms\\"

PREFERENCES = [
    ("UseCustomMenu", "No"), ("CustomMenuFile", HOME + "Program\\corv.mnu"),
    ("ButtonRotationAngle", "15"), ("ButtonZRotationAngle", "15"),
    ("DraggingRotationAngle", "360"), ("DraggingZRotationAngle", "360"),
    ("ButtonTranslateStep", "1"), ("ButtonZTranslateStep", "1"), ("DraggingZTranslateStep", "10"),
    ("ButtonClippingStep", "1"), ("DraggingClippingStep", "10"), ("ButtonZoomStep", "2"),
    ("DraggingZoomStep", "10"), ("MouseMode", "Drawing"), ("MultipleSelections", "No"),
    ("SelectSphere", "No"), ("SelectLevel", "Atoms"), ("FastTranslate", "No"),
    ("TranslateMolecules", "No"), ("DefaultAtomicNumber", "6"), ("ExplicitHydrogens", "No"),
    ("AllowIons", "No"), ("HydrogenBondDistance", "3.2"), ("HydrogenBondAngle", "120"),
    ("Perspective", "No"), ("HydrogenShown", "Yes"), ("MultipleBondShown", "Yes"),
    ("HBondShown", "No"), ("IsosurfaceType", "wiremesh"), ("StickPixelWidth", "1"),
    ("BallsRadius", "50"), ("BallsCylindersRadius", "30"), ("CylindersRadius", "15"),
    ("BackgroundColor", "Black"), ("AtomColor", "ByElement"), ("SelectionColor", "Green"),
    ("DefaultAtomLabels", "None"), ("DefaultResidueLabels", "None"), ("CPKNumberOfRings", "10"),
    ("CPKMaxDoubleBufferAtoms", "1000"), ("DotSurfaceAngle", "10"),
    ("BondSpacingDisplayRatio", "0.1"), ("WallEyedStereo", "No"), ("FillPDBRecords", "Yes"),
    ("WritePDBHydrogens", "Yes"), ("WritePDBConnect", "Yes"), ("SaveVelocities", "No"),
    ("PrinterBackgroundWhite", "Yes"), ("ToolHelpPopup", "Yes"), ("FileFormat", "GVN"),
    ("PlotInterpPoints", "10"), ("PlotOutliersEliminated", "No"), ("ShadedBalls", "Yes"),
    ("ShadedCPK", "Yes"), ("HighlightedBalls", "Yes"), ("HighlightedCPK", "Yes"),
    ("UseSockets", "No"), ("AnnotationColor", "White"), ("AromRingsShown", "No"),
    ("ColorCylindersByElement", "Yes"), ("TCPNetMask", "255.255.255.0"), ("TCPRetry", "3"),
    ("TCPTimeout", "30"), ("UseAsyncTrans", "No"), ("SecondaryStructureShown", "No"),
    ("RenderUsingOpenGL", "Yes"), ("User1Color", "255 128 0"), ("User1Text", "Orange"),
    ("User2Color", "128 0 255"), ("User2Text", "Purple"), ("User3Color", "128 64 0"),
    ("User3Text", "Brown"), ("User4Color", "255 192 203"), ("User4Text", "Pink"),
]

COMPUTE = [
    ("Optimizer", "PolakRibiere"), ("RMSGradientCriterion", "0.1"), ("HeatTime", "0.1"),
    ("RunTime", "0.5"), ("CoolTime", "0"), ("TimeStep", "0.001"), ("StartingTemperature", "100"),
    ("SimulationTemperature", "300"), ("FinalTemperature", "0"), ("TemperatureStep", "30"),
    ("ConstantTemperature", "No"), ("TemperatureRelaxationTime", "0.1"), ("Restart", "No"),
    ("DataFrequency", "4"), ("RefreshFrequency", "1"), ("SnapShotFrequency", "0"),
    ("AveragesFrequency", "0"), ("SCFConvergence", "0.01"), ("SCFIteration", "50"),
    ("Qpt", "Electrostatic"), ("Orbital", "LumoPlus"), ("HorizontalGrid", "60"),
    ("VerticalGrid", "60"), ("GraphContours", "30"), ("UHF", "No"), ("ExcitedState", "No"),
    ("AccelerateConvergence", "Yes"), ("HuckelConstant", "1.75"), ("HuckelScalingFactor", "1"),
    ("Weight", "1"), ("DOrbitalsSecondRow", "No"), ("BetaOrbitals", "No"),
    ("ConfigurationInteraction", "NoCI"), ("QuantumLevelShift", "0"), ("CICriterion", "Energy"),
    ("CIOccupied", "1"), ("CIUnoccupied", "1"), ("CIExcitationEnergy", "10"),
    ("QuantumMultiplicity", "1"), ("MolecularMechanicsMethod", "mm+"),
    ("SemiEmpiricalMethod", "AM1"), ("CalculationMethod", "MolecularMechanics"),
    ("MechanicsPrintLevel", "0"), ("QuantumPrintLevel", "0"), ("WarningType", "message"),
    ("DynamicsGraphOnset", "0"), ("AnimateVibrations", "No"), ("IRAnimateAmplitude", "0.5"),
    ("IRAnimateSteps", "10"), ("UseSmallDensityCutoff", "No"), ("SmallDensityCutoff", "0.000001"),
    ("MechanicsComponentFlags", "0x3f"), ("Zindo1PiPi", "1"), ("Zindo1SigmaSigma", "1"),
    ("ZindoSPiPi", "0.585"), ("ZindoSSigmaSigma", "1.267"), ("PerturbationMethod", "None"),
    ("AnnotationFilled", "No"), ("AnnotationLayerHidden", "No"), ("AnnotationLayerInFront", "Yes"),
    ("AuxilliaryBasis", "DGauss A1C"), ("CorrelationFunctional", "LYP"),
    ("ElectricFieldDirection", "0 0 1"), ("ElectricFieldStrength", "0"),
    ("ExchangeFunctional", "Becke88"), ("MagneticFieldDirection", "0 0 1"),
    ("MagneticFieldStrength", "0"), ("ReadHCTHCoefficients", "No"), ("StateToOptimize", "SCF"),
    ("TndoVersion", "2"), ("UseAuxilliaryBasis", "No"), ("UseElectricField", "No"),
    ("UseMagneticField", "No"), ("UseMullikanApproximationToDensity", "No"),
    ("CIStateToOptimize", "0"),
]

NETWORK = [
    ("Networking", "No"), ("BackendCommunications", "Local"), ("BackendEthernetServer", "localhost"),
    ("BackendUserId", "corvane"), ("BackendNodes", "1"),
]

FILTER = [("MDL MOL", "mol"), ("MOPAC Z-Matrix", "zmt"), ("Tripos MOL2", "ml2"), ("ChemDraw CHM", "chm")]


def group(field, sets, typ):
    """The keys of a force-field group (mm+, opls, tndo)."""
    return [
        ("CurrentFiles", sets), ("AtomTypeMass", PARMS + field + "\\" + typ),
        ("FileFormat", "Text"), ("CustomNames", "No"),
    ]


def parameter_set(field, name, kinds, improper):
    """The values of one parameter set; each parameter kind names its file."""
    files = {
        "QuadraticStretch": "str", "QuadraticBend": "ben", "FourierTorsion": "tor",
        improper: "imp", "6-12AtomVDW": "nbd", "6-12PairVDW": "npr", "6-12Atom14VDW": "n14",
        "10-12PairHBond": "hbd", "UreyBradleyStretch": "ub",
    }
    numbers = {"DielectricScale": "1", "1-4ElectrostaticScale": "0.5", "1-4vanderWaalsScale": "0.5"}
    values = []
    for kind in kinds:
        if kind == "FileFormat":
            values.append((kind, "Text"))
        elif kind == "Dielectric":
            values.append((kind, "Constant"))
        elif kind in numbers:
            values.append((kind, numbers[kind]))
        elif kind.endswith("Format"):
            values.append((kind, "RStar-Epsilon" if "Atom" in kind else "Aij-Bij"))
        else:
            values.append((kind, PARMS + field + "\\" + name + files[kind] + ".txt"))
    return values


AMBER_KINDS = [
    "FileFormat", "Dielectric", "DielectricScale", "1-4ElectrostaticScale", "1-4vanderWaalsScale",
    "6-12AtomVDWFormat", "6-12PairVDWFormat", "QuadraticStretch", "QuadraticBend", "FourierTorsion",
    "FourierImpTorsion", "6-12AtomVDW", "6-12PairVDW", "10-12PairHBond",
]
BIO_KINDS = [
    "FileFormat", "Dielectric", "DielectricScale", "1-4ElectrostaticScale", "6-12AtomVDWFormat",
    "6-12PairVDWFormat", "QuadraticStretch", "QuadraticBend", "FourierTorsion",
    "QuadraticImpTorsion", "6-12AtomVDW", "6-12PairVDW", "6-12Atom14VDW",
]
CHARMM_KINDS = BIO_KINDS[:10] + ["UreyBradleyStretch"] + BIO_KINDS[10:]
OPLS_KINDS = AMBER_KINDS[:13]

MMPLUS = [
    ("FileFormat", "Text"), ("MMPElectrostatics", "BondDipoles"),
    ("MMPStretch", PARMS + "mm+\\mmpstr.txt"), ("MMPBend", PARMS + "mm+\\mmpben.txt"),
    ("MMPBend4", PARMS + "mm+\\mmpben4.txt"), ("MMPBend3", PARMS + "mm+\\mmpben3.txt"),
    ("MMPOOPBend", PARMS + "mm+\\mmpoop.txt"), ("MMPStretchBend", PARMS + "mm+\\mmpstb.txt"),
    ("MMPTorsion", PARMS + "mm+\\mmptor.txt"), ("MMPTorsion4", PARMS + "mm+\\mmptor4.txt"),
    ("MMPAtomVDW", PARMS + "mm+\\mmpnbd.txt"), ("MMPPairVDW", PARMS + "mm+\\mmpnpr.txt"),
    ("MMPCubicStretch", "-2"),
]

AMBER = [
    ("CurrentFiles", "amber94"), ("FileFormat", "Text"), ("CustomNames", "No"),
    ("MMVersionIdItem", "amber94"), ("AtomTypeMass", PARMS + "amber\\ambertyp.txt"),
    ("Amber94AtomTypeMass", PARMS + "amber\\amber94typ.txt"), ("Amber94CurrentFiles", "amber94"),
]

BIO = [
    ("CurrentFiles", "charmm22"), ("AtomTypeMass", PARMS + "bio+\\biotyp.txt"), ("FileFormat", "Text"),
    ("CustomNames", "No"), ("MMVersionIdItem", "charmm22"),
    ("Charmm22AtomTypeMass", PARMS + "bio+\\charmmtyp.txt"), ("Charmm22CurrentFiles", "charmm22"),
]

BASIS_SETS = [
    "STO-1G", "STO-1G*", "STO-2G", "STO-2G*", "STO-3G", "STO-3G*", "STO-4G", "STO-4G*", "STO-5G",
    "STO-5G*", "STO-6G", "STO-6G*", "3-21G", "3-21G*", "3-21G**", "4-21G", "4-21G*", "4-21G**",
    "4-31G", "4-31G*", "4-31G**", "5-31G", "5-31G*", "5-31G**", "6-21G", "6-21G*", "6-21G**",
    "6-311G", "6-311G*", "6-311G**", "6-31G", "6-31G*", "6-31G**", "3-21++G**", "3-21++G*",
    "3-21++G", "6-31+G*", "6-31++G", "6-31++G*", "6-31++G**", "6-311+G*", "6-311++G**",
    "6-311++g2d2p", "aug-cc-pVDZ", "aug-cc-pCV5Z", "aug-cc-pCVDZ", "aug-cc-pCVQZ", "aug-cc-pCVTZ",
    "aug-cc-pV5Z", "aug-cc-pVQZ", "aug-cc-pVTZ", "cc-pCV5Z", "cc-pCVDZ", "cc-pCVQZ", "cc-pCVTZ",
    "cc-pV5Z", "cc-pVDZ", "cc-pVQZ", "cc-pVTZ", "DGauss A1C", "DZ (Dunning)", "SV", "TZ (Dunning)",
    "Ahlrichs TZV", "Ahlrichs VDZ", "Ahlrichs VTZ", "D95", "D95*", "D95**", "DZVP", "DZVP2", "TZVP",
    "DZP", "pVDZ", "721/51/1*", "7111/411/1*",
]


def basis_file(label):
    """The definition file of a basis set: the label in lower case, '*' as 's'."""
    name = label.lower().replace("*", "s").replace("+", "p").replace("/", "-")
    name = name.replace(" (", "-").replace(")", "").replace(" ", "-")
    return name + ".bas"


ABINITIO = [
    ("2ElectronBufferSize", "8190"), ("2ElectronCutoff", "0.0000000001"), ("CalculateGradient", "No"),
    ("DirectSCF", "No"), ("FiveDOrbitals", "No"), ("GaussSCFConvergence", "0.00001"),
    ("IntegralFormat", "Raffenetti"), ("MOInitialGuess", "CoreHamiltonian"),
    ("MP2CorrelationEnergy", "No"), ("MP2FrozenCore", "Yes"),
]

PATH = [
    ("CorvExePath", HOME + "Program\\"), ("CorvLogPath", HOME + "Log\\"),
    ("CorvParmPath", PARMS), ("CorvScriptPath", HOME + "Scripts\\"),
    ("CorvTutorPath", HOME + "Tutorial\\"),
]

SECTIONS = {
    "Path": PATH,
    "Preferences": PREFERENCES,
    "Compute": COMPUTE,
    "Network": NETWORK,
    "Filter": FILTER,
    "mm+": group("mm+", "mmplus", "mmptyp.txt"),
    "mm+\\mmplus": MMPLUS,
    "amber": AMBER,
    "bio+": BIO,
    "opls": group("opls", "opls", "oplstyp.txt"),
    "opls\\opls": parameter_set("opls", "opls", OPLS_KINDS, "FourierImpTorsion"),
    "BasisSet": [(label, basis_file(label)) for label in BASIS_SETS],
    "tndo": [
        ("AtomTypeMass", PARMS + "tndo\\ambertyp.txt"), ("CurrentFiles", "default"),
        ("CustomNames", "No"), ("FileFormat", "Text"),
    ],
    "tndo\\default": [("ABPFile", PARMS + "tndo\\default.abp")],
    "tndo\\tndo": [("ABPFile", PARMS + "tndo\\tndo.abp")],
    "AbInitio": ABINITIO,
}
for name in ["amber2", "amber3", "ambers", "amber94", "amber96", "amber99"]:
    SECTIONS["amber\\" + name] = parameter_set("amber", name, AMBER_KINDS, "FourierImpTorsion")
for name in ["bio83", "bio85", "charmm19"]:
    SECTIONS["bio+\\" + name] = parameter_set("bio+", name, BIO_KINDS, "QuadraticImpTorsion")
for name in ["charmm22", "charmm27"]:
    SECTIONS["bio+\\" + name] = parameter_set("bio+", name, CHARMM_KINDS, "QuadraticImpTorsion")


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def keys():
    """Every key below ROOT with its values, in the order `reg export` lists them."""
    tree = {}
    for section, values in SECTIONS.items():
        node = tree
        for level in (PRODUCT + "\\" + section).split("\\"):
            node = node.setdefault(level, {})
        node[None] = values

    def walk(node, path):
        yield path, node.get(None, [])
        for name in sorted((k for k in node if k is not None), key=str.upper):
            yield from walk(node[name], path + "\\" + name)

    yield from walk(tree, ROOT)


def main():
    lines = ["Windows Registry Editor Version 5.00", ""]
    for path, values in keys():
        lines.append("[" + path + "]")
        lines.extend(quoted(name) + "=" + quoted(value) for name, value in values)
        lines.append("")
    text = "\r\n".join(lines) + "\r\n"
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "corvane-lite-3.0.reg"), "wb") as out:
        out.write(b"\xff\xfe" + text.encode("utf-16-le"))


if __name__ == "__main__":
    main()
