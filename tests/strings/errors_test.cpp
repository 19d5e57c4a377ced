// Error and warning messages: the numbers 12288-18784 of corvmsg.dll, read
// back from the built library. The floating-point and common dialog texts
// that share the band belong to the platform error tables and are skipped.
#include <algorithm>
#include <cctype>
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

// Texts whose wording is fixed, byte for byte: odd spellings, double blanks,
// unit signs and missing full stops included. Families built by a rule are
// checked further down from their rule.
const Entry fixedTexts[] = {
    // dBase III table files
    {12288, "dbf: allocation error: dbf_file."},
    {12289, "dbf: allocation error: fld_des*[]."},
    {12290, "dbf: allocation error: fld_des[0]."},
    {12291, "dbf: allocation error: fld_des[i]."},
    {12292, "dbf: allocation error: record buffer."},
    {12293, "dbf: seek error, end of file."},
    {12294, "dbf: write error."},
    {12295, "dbf: fld_num out of range."},
    {12296, "dbf: dec_pos not valid for field, ignored."},
    {12297, "dbf: read error."},
    {12298, "dbf: both datafile names are empty."},
    {12299, "dbf: error in copy."},
    {12300, "dbf: error opening file."},
    {12301, "dbf: error closing file."},
    {12302, "dbf: lseek error."},
    {12304, "dbf: file not in dBase III format."},
    {12305, "dbf: allocation error."},
    {12306, "dbf: record size check error."},
    {12307, "dbf: no <CR> after header."},
    {12308, "dbf: seek error, end of header."},
    {12309, "dbf: Seek past EOF on Input file."},
    {12310, "dbf: seek error, beginning of file."},
    {12311, "dbf: write header error."},
    {12312, "dbf: write record error."},
    {12313, "dbf: error forming record."},
    {12314, "dbf: error writing record."},
    // Value and range checks
    {14144, "Please enter a number from 1 to %d."},
    {14720, "Temperature step must be greater than or equal to %g and less than or equal to %g."},
    {15712, "Ignoring update for %s: %ld is below the lower bound of %d."},
    {15728, "Ignoring update for %s %ld is above the upper bound of %d."},
    {15744, "Ignoring update for '%s': %ld is below the lower bound of %ld."},
    {15760, "Ignoring update for '%s': %ld is above the upper bound of %ld."},
    {15776, "Ignoring update for '%s': %g is below the lower bound of %g."},
    {15792, "Ignoring update for %s: %g is above the upper bound of %g."},
    {16256, "Angle '%s' is invalid.  Please enter an angle from %g to %g."},
    {16272, "Value '%s' is invalid.  Please enter a value from %ld to %ld."},
    {16960, "%s: %d is not in the range from %ld to %ld (inclusive)."},
    {16961, "%s: %.7g is not in the range from %.7g to %.7g (inclusive)."},
    // Computation, back end and conversations
    {12368, "Computation aborted.  Backend was terminated."},
    {12370, "Computation aborted.  Communications problem."},
    {12371, "Computation aborted.  Unable to initiate conversation with backend."},
    {12372, "Computation aborted.  Unable to start backend process %s."},
    {12373, "Computation aborted.  Unable to establish conversation with remote server."},
    {12374, "%s"},
    {12375, "Computation cancelled by user."},
    {12376, "Backend termination caused by WINSOCK.DLL (%s)."},
    {12377, "WINSOCK (%s) cause (%s)."},
    {12608, "ERROR message received from node=%ld:\n%Fs"},
    {14592, "Ignoring bad text message: '%.150Fs'."},
    {14594, "Ignoring bad binary message."},
    {14596, "Bad binary mid: %x"},
    {17249, "Backend version does not match current Corvane."},
    {17584, "Backend slow to respond.  Disconnecting abruptly."},
    // Network connection to a remote host
    {17008, "Unknown network hostname (%s)."},
    {17009, "User id must be specified."},
    {17010, "Local hostname unknown."},
    {17011, "Password must be specified."},
    {17120, "Unable to find WINSOCK library entry (%s)."},
    {17137, "Unable to load version 1.1 of WINSOCK.DLL"},
    {17152, "WINSOCK Error %d during network transmission."},
    // Files in general
    {12816, "%Fs is not a legal file name."},
    {12864, "Unrecognized type %s in record %i of %s."},
    {14080, "Non-printable character encountered at line %d of text parameter file %s."},
    {14384, "Filename %s has %s extension, please choose another."},
    {14640, "Invalid integer '%s' encountered at line %d in file %s."},
    {18018,
     "Windows Registry does not contain a PATH definition. Defaulting to current directory."},
    {18770, "Line too long in %s.\n There may be data lost."},
    // Molecule file reader
    {13104, "Bad atom record in file %s at line %ld."},
    {13105, "Unknown atomic symbol %s at line %ld in file %s."},
    {13106, "Error in file %s at line %ld, atom %d is not in a molecule."},
    {13107, "Missing 'endres %d' in file %s at line %ld."},
    {13108, "Missing 'endmol %d' in file %s at line %ld."},
    {13109, "Missing 'endselection' in file %s at line %ld."},
    {13110, "Error in file %s at line %ld, residue %s %d is not in a molecule."},
    {13111, "Mismatched record in file %s at line %ld."},
    {13112, "Bad molecule reference: molecule %d in file %s at line %ld."},
    {13113, "Bad atom reference: atom %d in file %s at line %ld."},
    {13114, "Mismatched endselection record '%s' in file %s at line %ld."},
    {13115, "Error in file %s at line %ld."},
    {13116, "Clipping slab too thick in file %s at line %ld."},
    {13117, "Bad reference to atom %d from atom %d in file %s."},
    {13118, "Mismatched bond orders %d %c <-> %d %c in file %s."},
    {13119, "Unknown force field %s in file %s at line %ld."},
    {13120, "Unknown atom type '%s' in file %s at line %ld."},
    {13121, "Multiple force field record %s in file %s at line %ld."},
    {13122, "Bad bond order tag %c in file %s at line %ld."},
    {13123, "Velocity record at line %ld in file %s is not preceded by an atom record."},
    {13124, "Mass record at line %ld in file %s is not preceded by an atom record."},
    {13125, "Basisset record at line %ld in file %s is not preceded by an atom record."},
    {13126, "Basisset record at line %ld in file %s references an unknown basis function (%s)."},
    {13127, "Error in file %s at line %ld, atom %d must be defined in a separated molecule."},
    {13128, "Formalcharge record at line %ld in file %s has too large a formal charge (%ld)."},
    {13136, "Too many atoms for named selection %Fs, encountered in file %s at line %ld."},
    // Brookhaven PDB files
    {14641,
     "PDB Location field should contain blank, 1, or A; check PDB file.\n Click on Ignore to bypass these records."},
    {16368, "No ATOM records found in file %s."},
    {16448, "Bad CONECT record with serial number %d at line %d of file %s."},
    // Residue templates, type rules and parameter files
    {12624, "Template %Fs referred to unknown atoms: %s."},
    {12656, "No stretch internal coordinate for %Fs template at line %ld in file %s."},
    {12736, "Wrong improper torsion list in template for atom %Fs residue %Fs."},
    {12880, "Duplicate %storsions for %Fs, %Fs, %Fs, %Fs."},
    {13072, "Too many residues in template (more than %d).  All residues after %s ignored."},
    {13376, "There are no type rules for force field [%s]."},
    {14096, "Incomplete tag on line %d of type rules file %s."},
    {14097, "Undefined atom type %s.  Rules will set to undefined type."},
    {14098, "Unknown element '%s' on line %d of type rules file %s."},
    {14099, "Illegal force field name on line %d of type rules file %s."},
    {14100, "Force field on line %d of type rules file %s already defined."},
    {14101, "Element rule on line %d of type rules file %s already defined."},
    {14102, "Missing forcefield, element, or test on line %d of type rules file %s."},
    {14416, "%g is not a valid n-fold parameter, value must be 1 or greater."},
    {15072, "Too many aliases in template file (max %d) for residue [%Fs ...]."},
    {16224, "Selected parameter set [%s,%s] as default for %s."},
    // Basis sets and orbital import
    {17888, "Internal error, Invalid Basis Set (%d) index detected."},
    {17889, "Basis set definition error.  Too many shells on line %d in file %s."},
    {17890, "Basis set definition error.  Malformed shell definition on line %d in file %s."},
    {17891, "Basis set definition error.  Unknown shell (%s)on line %d in file %s."},
    {17892, "Basis set definition error.  Too many primitives on line %d in file %s."},
    {17893, "Basis set definition error.  Malformed primitive definition on line %d in file %s."},
    {17894, "Basis set definition error.  Cannot open definition file %s."},
    {17895, "Basis set definition error.  Unknown element (%s) on line %d in file %s."},
    {17896, "Basis file (%s) does not contain any definitions for element with atomic number %d."},
    {17897, "Basis set (%s) not defined, select another basis set."},
    {17898, "System contains atoms which have not been assigned any basis functions."},
    {17899, "Error encountered reading basis file (%s) on line %d."},
    {18690, "Frontend and backend disagree on size of basis!"},
    {18692,
     "Number of coefficients incompatible with current method or basis set:  Basis-set count is %d functions."},
    {18696, "DLL function %s not found.  Update file %s."},
    // Building, editing, residues and chirality
    {12464, "Atom limit reached."},
    {13360, "Mutation is not possible for residues without a proper backbone."},
    {13968, "Unable to build only part of a ring or high-coordination system."},
    {14048, "Atom %d has too many bonds for stereochemistry."},
    {14480, "Residue %Fs has been modified, unable to change to zwitterionic form."},
    {16112, "Maximum ring-system atoms %d exceeded, unable to build."},
    {16864, "Cannot constrain to change chirality: atom %d is planar."},
    {16880, "No bond available for constraint display at atom %d: remove an adjacent constraint."},
    {17280, "Erroneous chirality (%s) specified for atom %d.  Value must be 'R' or 'S'."},
    {18773, "First residue in clipboard has no appropriate N-terminal connection"},
    {18774, "Last residue in clipboard has no appropriate C-terminal connection"},
    {18775, "Clipboard contains no replacement residues.  Do you want to cut with no paste?"},
    // Selections and named selections
    {13152, "Unknown name for selection: %s."},
    {13168, "%s: Unknown name for selection: %s."},
    {13456, "Extend-to-side-chain requires exactly 2 selected atoms that are not in a ring."},
    {13472, "Set-bond-length requires exactly 2 selected atoms that are not in a ring."},
    {13488, "Selection is inappropriate for set-torsion."},
    {14176, "'%s' is invalid, please enter a name with no spaces that is not all capitals."},
    {14240, "Special selection %s requires at least %d atoms."},
    {14256, "LINE does not specify a unique axis."},
    {14800, "There is no current selection."},
    {14816, "%s: there is no current selection."},
    {14864, "Invert requires that POINT be defined."},
    {14876, "Set velocity along line requires that LINE be defined."},
    {14880, "Reflect requires that PLANE be defined."},
    {15344, "%s: selection name '%s' is too long, cannot exceed %d characters."},
    {15360, "%s: selection %s has %d atoms, allowable range is between 2 and 4."},
    {15361, "%s: selection %s has %d atoms, allowable range is 1."},
    {15376, "%s: D-prefixed name '%s' is too long, cannot exceed %d characters."},
    {15456, "%s: Bad selection.  Please select exactly one bond."},
    {15472, "%s: Bad selection.  Please select exactly two adjacent bonds."},
    {15488, "%s: Bad selection. Please select exactly one 4 atom path."},
    {16144, "The named selection LINE has not been defined."},
    // Display, rendering, plotting and printing
    {12752,
     "Corvane cannot plot contour lines in perspective mode.  Please turn perspective mode off."},
    {12768, "Corvane cannot plot contour lines in stereo mode.  Please turn stereo mode off."},
    {13584, "Stereo is available only for sticks rendering."},
    {13600, "Stereo is set, so you can't change rendering from sticks."},
    {13616, "Perspective is on, so you can't change rendering to spheres."},
    {14288, "Corvane can only plot up to %d items."},
    {16080, "Maximum grid points is 16384, vertical is now %ld, horizontal limited to %ld."},
    {16656, "CPKMaxDoubleBufferAtoms must be a positive integer less than 32767."},
    {17424, "%s: render-method must be {sticks}."},
    {17425, "%s: render-method must not be {spheres}"},
    {17426, "%s: render-method must not be {disks,spheres}."},
    {17910, "Switching to Sticks rendering to display Isosurface."},
    {17911, "Dipole Moment %g (%g, %g, %g)."},
    {18784, "Cannot Zoom Text or Symbols. Change Font Size Instead."},
    // Computation settings and results
    {13920, "Cutoff radius must be greater than 0 Å."},
    {14688, "Total simulation time is 0 (heat+run+cool), please enter one non-zero value."},
    {14704, "Bath relaxation time must be greater than or equal to time step."},
    {14784, "Temperataure step is too small or total run time is too large."},
    {15040, "Optimization not available for Extended Hückel."},
    {15168, "Cannot set inner cut-off radius when cut-off type is %s."},
    {15184, "Inner cut-off must be less than outer, %g."},
    {15264, "Ending snapshot must be in the range greater than %ld and less than %ld."},
    {15592, "Cannot have UHF for configuration interaction computations."},
    {15600, "Multiplicity %d is invalid. Switch to 'lowest state' and enter a value 2 or 4."},
    {16016, "Block Diagonal Newton Raphson optimizer available only under MM+."},
    {16064, "%s: Cannot set distance-dependent dielectric for OPLS force field."},
    {16128, "Constant dielectric scaled by 1 is recommended for solutions.  Continue anyway?"},
    {16288, "Multiplicity %d is invalid. Please enter 2, 4 or 6."},
    {16304, "Multiplicity %d is invalid. Please enter 1, 3 or 5."},
    {16336, "%ld is invalid.  Only singlet allowed with configuration interaction."},
    {16449, "Number of Solutions %d must be less than or equal to 10 and Number of Basis."},
    {16450, "Number of Regions %d must be from 1 to 10."},
    {16752, "Occupied and Unoccupied orbitals must not exceed 20 for Microstate CI."},
    {17344, "No IR spectrum data available."},
    {17901,
     "There is no reaction map.  Please define reactants and products with Select/Name Selection and the reaction map from Setup/Reaction Map."},
    {17904, "core-hamiltonian, projected-huckel, projected-cndo, projected-indo"},
    {17905, "raffenetti, regular"},
    {17906, "five, six"},
    // Scripts, script commands and script variables
    {12344, "%s: Unknown file type %s. Valid file types are (%s)."},
    {13184, "'%s' is not a number."},
    {13280, "%s: '%s' is not a number."},
    {13680, "Missing required value for '%s'."},
    {13696, "Missing closing parenthesis in update for '%s'."},
    {13712, "Extra text after new value for %s."},
    {13728, "Extra text after argument(s) to %s."},
    {13736, "Variable %s is read-only."},
    {13792, "Ignoring update for %s.  Missing or inappropriate new value."},
    {13794, "(Possible) Partial update for array '%s.'  Missing or inappropriate new value."},
    {13824, "Unknown atom color '%s' in update for '%s'."},
    {13872, "%s: Molecule %d does not exist."},
    {15392, "%s exceeds maximum precision, %s used instead."},
    {15520, "%s: unknown element %d is outside the allowable range of %d to %d inclusive."},
    {15808, "Reference to unregistered variable: '%s' (%d)."},
    {15816, "%s: String is longer than maximum allowed length of %d."},
    {15824, "%s: Supplied value '%s' isn't in the enumerated list of legal values: %s."},
    {15968, "Ignoring query for unregistered variable %s."},
    {15984, "%s: Unknown variable '%s'."},
    {16000, "Ignoring attempted update.  %s is read-only."},
    {16456, "Maximum script nesting reached.  Unable to run script %s."},
    {16560, "%s: Selection %s is not a restraint.  Use restraint to make it one."},
    {17024, "Poorly formed or out of range array/vector indexing for %s."},
    {17040, "Index out of range for %s\n"},
    {17648, "Inconsistent pop for '%s': stack held '%s'."},
    {17664, "Popped value from empty stack."},
    {17696, "You cannot push the read-only variable '%s'."},
    {17728, "Mismatched parentheses on a line."},
    {17744, "Mismatched quotes on a line."},
    {17760, "Missing update callback for '%s'"},
    {17776, "'%s' has no value to query."},
    {17872, "'%s:' Cannot re-declare hard-wired variable '%s'"},
    // Custom menu files
    {15137, "Unable to open custom menu file '%s'."},
    {15138, "Unknown keyword on line %d in menu file '%s'."},
    // Environment, settings file, memory, clipboard and file filters
    {12897, "Molecule Name Must be Enclosed in Double Quotes."},
    {13296, "Maximum comment size exceeded.  Truncated to %d characters."},
    {13936, "Corvane must be run under Windows Enchanced mode."},
    {13952,
     "Corvane requires a processor with floating-point hardware (387, 487, 486dx, Pentium, etc.)"},
    {15408, "Corv.ini error.  Print level must be a number from 0 to 9 inclusive."},
    {16208, "Invalid CurrentFile=%d in section %s of corv.ini."},
    {16320, "Unknown corv.ini FileFormat defined in section [%s], defaulted to Text."},
    {16761, "Filter %Fs is not registered (Unknown file format?)."},
    {16768, "Unable to load file filter %Fs.  Please re-install the Corvane file filters."},
    {16784, "File filter %Fs cannot import files.  Please check with its supplier."},
    {17472, "Internal error: ID of size 0x%lx is too big.  Contact your Corvane Dealer."},
    {17568, "System is out of timers.  Please close clocks and timers."},
    // Tcl/Tk
    {18432, "The function %s not found in Tcl/Tk DLL."},
    {18433, "The Tcl DLL can not be located in file %s."},
    {18434, "The Tk DLL can not be located in file %s."},
    {18435, "One or more of Tcl/Tk functions is not mapped correctly."},
    {18436, "Unsuccessfull Tcl/Tk interpreter initialization."},
    {18448, "The Tcl/Tk file '%s' not found."},
    {18464, "Tcl/Tk attempted to exit from Corvane.\nNext Tcl/Tk script may not run properly."},
    {18480, "Errors found during Tcl/Tk script evaluation."},
};

// A run of numbers that hold texts; a lone number has last == 0.
struct Span {
  uint16_t first;
  uint16_t last = 0;
};

// Every number of the band that holds one of the application's own texts, by theme.
const Span ownNumbers[] = {
    // dBase III table files
    {12288, 12314},
    // value and range checks
    {12320, 12323},
    {12336, 12339},
    {14144},
    {14720},
    {15712},
    {15728},
    {15744},
    {15760},
    {15776},
    {15792},
    {16256},
    {16272},
    {16960},
    {16961},
    // computation, back end and conversations
    {12368},
    {12370, 12377},
    {12608},
    {13040},
    {13632},
    {14592},
    {14594},
    {14596},
    {14608},
    {14624},
    {15876},
    {15936},
    {16032},
    {16496},
    {17249},
    {17544},
    {17552},
    {17584},
    // network connection
    {17008, 17011},
    {17120},
    {17137},
    {17152},
    {17168},
    {17184},
    {17200},
    {17216},
    {17232},
    {17248},
    // files in general
    {12448},
    {12528},
    {12592},
    {12800},
    {12816},
    {12848},
    {12864},
    {12928},
    {14080},
    {14384},
    {14640},
    {14656},
    {15136},
    {17616},
    {17632},
    {18018},
    {18768, 18770},
    // molecule file reader
    {13104, 13128},
    {13136},
    // PDB files
    {14641},
    {16368},
    {16448},
    // residue templates, type rules, parameter files
    {12624},
    {12640},
    {12656},
    {12672},
    {12688},
    {12704},
    {12720},
    {12736},
    {12880},
    {13072},
    {13216},
    {13232},
    {13248},
    {13264},
    {13376},
    {13392},
    {14096, 14102},
    {14416},
    {14432},
    {15072},
    {15104},
    {15152},
    {16192},
    {16224},
    // basis sets, orbital import
    {17888, 17899},
    {18688, 18697},
    // building, editing, residues, chirality
    {12464},
    {12560},
    {12576},
    {12832, 12834},
    {13056},
    {13344},
    {13360},
    {13408},
    {13424},
    {13968},
    {13984},
    {14000},
    {14048},
    {14064},
    {14112},
    {14208},
    {14448},
    {14464},
    {14480},
    {14496},
    {15008},
    {15024},
    {16112},
    {16160},
    {16176},
    {16544},
    {16576},
    {16848},
    {16864},
    {16880},
    {16896},
    {17264},
    {17280},
    {17296},
    {17312},
    {18771, 18775},
    // selections
    {13152},
    {13168},
    {13440},
    {13456},
    {13472},
    {13488},
    {13504},
    {13840},
    {13856},
    {14128},
    {14160},
    {14176},
    {14192},
    {14213},
    {14224},
    {14229},
    {14240},
    {14256},
    {14800},
    {14816},
    {14864},
    {14876},
    {14880},
    {14896},
    {14912},
    {14928},
    {14944},
    {14960},
    {15328},
    {15344},
    {15360},
    {15361},
    {15376},
    {15456},
    {15472},
    {15488},
    {16136},
    {16140, 16142},
    {16144},
    {16432},
    {16480},
    {17392},
    // display, rendering, plotting, printing
    {12544},
    {12752},
    {12753},
    {12768, 12771},
    {13584},
    {13600},
    {13616},
    {13648},
    {13664},
    {14288},
    {15088},
    {16080},
    {16096},
    {16464},
    {16656},
    {16672},
    {17424, 17426},
    {17428},
    {17909, 17911},
    {18016},
    {18017},
    {18784},
    // computation settings and results
    {12416},
    {12432},
    {13904},
    {13920},
    {14304},
    {14320},
    {14321},
    {14400},
    {14672},
    {14688},
    {14704},
    {14752},
    {14768},
    {14784},
    {15040},
    {15056},
    {15168},
    {15184},
    {15200},
    {15216},
    {15232},
    {15248},
    {15264},
    {15280},
    {15584},
    {15592},
    {15600},
    {15616},
    {15632},
    {15648},
    {15664},
    {16016},
    {16064},
    {16128},
    {16288},
    {16304},
    {16305},
    {16336},
    {16400},
    {16449},
    {16450},
    {16752},
    {16912},
    {16928},
    {16944},
    {17072},
    {17088},
    {17104},
    {17136},
    {17344},
    {17360},
    {17376},
    {17408},
    {17440},
    {17441},
    {17456},
    {17457},
    {17488},
    {17504},
    {17520},
    {17536},
    {17600},
    {17901},
    {17902},
    {17904, 17906},
    // scripts
    {12344},
    {13184},
    {13200},
    {13280},
    {13680},
    {13696},
    {13712},
    {13728},
    {13736},
    {13792, 13794},
    {13824},
    {13826},
    {13872},
    {13888},
    {14512},
    {14520},
    {14528},
    {14544},
    {14576},
    {15392},
    {15424},
    {15440},
    {15504},
    {15520},
    {15536},
    {15552},
    {15808},
    {15816},
    {15824},
    {15968},
    {15984},
    {15992},
    {16000},
    {16048},
    {16456},
    {16560},
    {17024},
    {17040},
    {17648},
    {17664},
    {17696},
    {17728},
    {17744},
    {17760},
    {17776},
    {17792},
    {17808},
    {17824},
    {17840},
    {17856},
    {17872},
    // custom menu files
    {15137},
    {15138},
    // environment, settings, memory, clipboard, filters
    {12496},
    {12784},
    {12896},
    {12897},
    {13088},
    {13296},
    {13312},
    {13328},
    {13936},
    {13952},
    {14832},
    {14848},
    {14976},
    {14992},
    {15408},
    {16208},
    {16320},
    {16592},
    {16640},
    {16761},
    {16768},
    {16784},
    {16800},
    {16816},
    {16832},
    {17328},
    {17472},
    {17568},
    // Tcl/Tk
    {18432, 18436},
    {18448},
    {18464},
    {18480},
};

// Platform error tables inside the band: math-error kinds and common dialog errors.
const Span platformNumbers[] = {{12352, 12358}, {18177, 18185}, {18192, 18201}, {18208, 18217}};

constexpr unsigned bandFirst = 12288;
constexpr unsigned bandLast = 18784;

std::set<uint16_t> Expand(const Span* begin, const Span* end) {
  std::set<uint16_t> numbers;
  for (const Span* span = begin; span != end; ++span)
    for (unsigned n = span->first; n <= std::max(span->first, span->last); ++n)
      numbers.insert(static_cast<uint16_t>(n));
  return numbers;
}

std::set<uint16_t> OwnSet() { return Expand(std::begin(ownNumbers), std::end(ownNumbers)); }

// Where the application looks for the text of a value outside two bounds.
uint16_t BoundsCheckNumber(bool lowerExcluded, bool upperExcluded, bool named) {
  return static_cast<uint16_t>(12320 + 2 * lowerExcluded + upperExcluded + (named ? 16 : 0));
}

enum class ArgumentKind { string, variableName, integer, number, boolean };

// Where the application looks for the text of a script argument of the wrong kind.
uint16_t ArgumentKindNumber(ArgumentKind kind) {
  switch (kind) {
    case ArgumentKind::string:
      return 14512;
    case ArgumentKind::variableName:
      return 14512 + 8;
    case ArgumentKind::integer:
      return 14512 + 16;
    case ArgumentKind::number:
      return 14512 + 32;
    case ArgumentKind::boolean:
      return 14512 + 64;
  }
  return 0;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// One instance of every placeholder the band uses; "%Fs" takes a text like "%s".
const std::regex placeholder(R"(%(s|d|ld|g|Fs|c|x|lx|i|\.7g|\.150Fs))");

}  // namespace

TEST(ErrorTexts, FixedTextsAreStoredExactly) {
  for (const Entry& entry : fixedTexts)
    EXPECT_EQ(Corvmsg().Utf8(entry.number), entry.text) << "number " << entry.number;
}

TEST(ErrorTexts, BoundsCheckTextFollowsTheKindsOfTheBounds) {
  struct Case {
    bool lowerExcluded, upperExcluded, named;
    const char* text;
  };
  const Case cases[] = {
      {false, false, false,
       "Value '%s' is not greater or equal to %g and less than or equal to %g."},
      {false, true, false, "Value '%s' is not greater or equal to %g and less than %g."},
      {true, false, false, "Value '%s' is not greater than %g and less than or equal to %g."},
      {true, true, false, "Value '%s' is not greater than %g and less than %g."},
      {false, false, true,
       "'%s': '%s' is not greater or equal to %g and less than or equal to %g."},
      {false, true, true, "'%s': '%s' is not greater or equal to %g and less than %g."},
      {true, false, true, "'%s': '%s' is not greater than %g and less than or equal to %g."},
      {true, true, true, "'%s': '%s' is not greater than %g and less than %g."},
  };
  for (const Case& c : cases) {
    const uint16_t n = BoundsCheckNumber(c.lowerExcluded, c.upperExcluded, c.named);
    EXPECT_EQ(Corvmsg().Utf8(n), c.text) << "number " << n;
  }
  EXPECT_EQ(BoundsCheckNumber(true, true, false), 12323);
  EXPECT_EQ(BoundsCheckNumber(false, false, true), 12336);
}

TEST(ErrorTexts, ArgumentKindTextFollowsTheKind) {
  struct Case {
    ArgumentKind kind;
    const char* expected;
  };
  const Case cases[] = {
      {ArgumentKind::string, "a string"},    {ArgumentKind::variableName, "a variable name"},
      {ArgumentKind::integer, "an integer"}, {ArgumentKind::number, "a number"},
      {ArgumentKind::boolean, "a boolean"},
  };
  for (const Case& c : cases) {
    const uint16_t n = ArgumentKindNumber(c.kind);
    EXPECT_EQ(Corvmsg().Utf8(n),
              std::string("Argument %d for command %s should be ") + c.expected + ".")
        << "number " << n;
  }
  // The slot between the number and boolean texts stays empty.
  EXPECT_TRUE(Corvmsg().Utf8(14560).empty());
}

TEST(ErrorTexts, PatternFamiliesJoinTheirCommonPartsAroundOneWord) {
  struct Case {
    uint16_t number;
    const char* head;
    const char* word;
    const char* tail;
  };
  const char* winsock = "WINSOCK Error (%s) cannot ";
  const char* host = " network host (%s).";
  const char* value = "'%s:' argument is not ";
  const char* named = "%s: the named selection ";
  const char* undefined = " has not been defined.";
  const char* noAtoms = "There are no atoms to ";
  const Case cases[] = {
      {17184, winsock, "resolve name of", host},
      {17200, winsock, "create socket to", host},
      {17216, winsock, "connect to", host},
      {17232, winsock, "bind to", host},
      {17248, winsock, "listen for", host},
      {17808, value, "a number.", ""},
      {17824, value, "an integer.", ""},
      {17840, value, "boolean.", ""},
      {17856, value, "string.", ""},
      {16136, named, "POINT", undefined},
      {16140, named, "LINE", undefined},
      {16141, named, "REACTANT", undefined},
      {16142, named, "PRODUCT", undefined},
      {12832, noAtoms, "perform a calculation on.", ""},
      {12833, noAtoms, "print.", ""},
      {12834, noAtoms, "edit.", ""},
      {13216, "Invalid force field label", "", " on line %d of type rules file %s."},
      {13232, "Invalid element label", "", " on line %d of type rules file %s."},
      {13248, "Invalid test or assignment", "", " on line %d of type rules file %s."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Corvmsg().Utf8(c.number), std::string(c.head) + c.word + c.tail)
        << "number " << c.number;
}

TEST(ErrorTexts, TwinsDifferFromTheirSisterOnlyInTheirOwnWords) {
  struct Case {
    uint16_t twin, sister;
    const char* from;
    const char* to;
  };
  const Case cases[] = {
      {12753, 12752, "plot contour lines", "plot isosurfaces"},
      {12769, 12768, "plot contour lines", "plot isosurfaces"},
      {12672, 12656, "No stretch", "No bend"},
      {12688, 12656, "stretch internal coordinate for", "torsion internal coordinate in"},
      {14064, 14048, "too many bonds", "too few bonds"},
      {14496, 14480, "zwitterionic form", "neutral form"},
      {14656, 14640, "Invalid integer", "Invalid real"},
      {16096, 16080, "vertical is now %ld, horizontal limited",
       "horizontal is now %ld, vertical limited"},
      {16672, 16656, "CPKMaxDoubleBufferAtoms", "CPKNumberOfRings"},
      {16800, 16784, "cannot import", "cannot export"},
      {17168, 17152, "transmission", "reception"},
      {12303, 12297, "", ""},
      {17428, 17426, "", ""},
  };
  for (const Case& c : cases) {
    const std::string sister = Corvmsg().Utf8(c.sister);
    ASSERT_NE(sister.find(c.from), std::string::npos) << "number " << c.sister << ": " << sister;
    EXPECT_EQ(Corvmsg().Utf8(c.twin), Replaced(sister, c.from, c.to)) << "number " << c.twin;
  }
}

TEST(ErrorTexts, ScriptFormsPrefixThePlainFormWithTheCommandName) {
  // The script form names the command first; the plain form may start with
  // a capital that the script form lowers.
  struct Case {
    uint16_t plain, script;
  };
  const Case cases[] = {{13152, 13168}, {13184, 13280}, {14448, 14464},
                        {14800, 14816}, {15008, 15024}, {16144, 16140}};
  for (const Case& c : cases) {
    std::string plain = Corvmsg().Utf8(c.plain);
    const std::string script = Corvmsg().Utf8(c.script);
    ASSERT_FALSE(plain.empty()) << "number " << c.plain;
    const std::string lowered =
        char(std::tolower(static_cast<unsigned char>(plain[0]))) + plain.substr(1);
    EXPECT_TRUE(script == "%s: " + plain || script == "%s: " + lowered)
        << "numbers " << c.plain << " and " << c.script << ": " << plain << " / " << script;
  }
}

TEST(ErrorTexts, TextsStandAtTheirNumbersAndNowhereElseInTheBand) {
  const std::set<uint16_t> own = OwnSet();
  const std::set<uint16_t> platform =
      Expand(std::begin(platformNumbers), std::end(platformNumbers));
  std::vector<uint16_t> missing, unexpected;
  for (unsigned n = bandFirst; n <= bandLast; ++n) {
    const auto number = static_cast<uint16_t>(n);
    if (platform.contains(number)) continue;
    const bool hasText = !Corvmsg().Text(number).empty();
    if (own.contains(number) && !hasText) missing.push_back(number);
    if (!own.contains(number) && hasText) unexpected.push_back(number);
  }
  EXPECT_TRUE(missing.empty()) << "numbers without a text: " << ::testing::PrintToString(missing);
  EXPECT_TRUE(unexpected.empty()) << "numbers that should be empty: "
                                  << ::testing::PrintToString(unexpected);
  for (const Entry& entry : fixedTexts)
    EXPECT_TRUE(own.contains(entry.number))
        << "fixed text outside the theme lists: " << entry.number;
}

TEST(ErrorTexts, GapsInsideFamiliesHoldNothing) {
  // The empty slots inside the consecutive families and between the
  // argument-kind texts, through both calls.
  for (uint16_t n : std::initializer_list<uint16_t>{12369, 14560, 17900, 17903, 17907, 17908, 12315,
                                                    12324, 12340, 13825, 18698, 18776})
    ExpectNoText(n);
}

TEST(ErrorTexts, EveryTextKeepsTheTableWideRules) {
  // 2 to 156 characters, no double quote, backtick or "%%", no blank at
  // either end, only the placeholders of the table and only the allowed
  // characters; 12374 alone consists of a lone placeholder.
  for (uint16_t n : OwnSet()) {
    const std::u16string text = Corvmsg().Text(n);
    const std::string utf8 = Corvmsg().Utf8(n);
    SCOPED_TRACE("number " + std::to_string(n) + ": " + utf8);
    ASSERT_GE(text.size(), 2u);
    EXPECT_LE(text.size(), 156u);
    EXPECT_EQ(utf8.find_first_of("\"`\r\t"), std::string::npos);
    EXPECT_EQ(utf8.find("%%"), std::string::npos);
    EXPECT_NE(text.front(), u' ');
    EXPECT_NE(text.back(), u' ');
    for (char16_t c : text)
      EXPECT_TRUE((c >= 0x20 && c < 0x7F) || c == u'\n' || c == u'\u00C5' || c == u'\u00FC')
          << "unexpected character U+" << std::hex << unsigned(c);
    const std::string rest = std::regex_replace(utf8, placeholder, "");
    EXPECT_EQ(rest.find('%'), std::string::npos) << "unknown placeholder kind";
    EXPECT_EQ(rest.empty(), n == 12374) << "only 12374 is a lone placeholder";
  }
}

TEST(ErrorTexts, WordedTextsFollowTheHouseStyle) {
  // The texts without a fixed wording: one line each, ending in a full stop
  // (18772 alone has none, like its clipboard neighbours), text, integer and
  // plain real placeholders only, no unit signs, and "Hückel" where the
  // method is named.
  std::set<uint16_t> worded = OwnSet();
  for (const Entry& entry : fixedTexts) worded.erase(entry.number);
  for (uint16_t ruled : std::initializer_list<uint16_t>{
           12320, 12321, 12322, 12323, 12336, 12337, 12338, 12339, 14512, 14520, 14528, 14544,
           14576, 17184, 17200, 17216, 17232, 17248, 17808, 17824, 17840, 17856, 16136, 16140,
           16141, 16142, 12832, 12833, 12834, 13216, 13232, 13248, 12753, 12769, 12672, 12688,
           14064, 14496, 14656, 16096, 16672, 16800, 17168, 12303, 17428})
    worded.erase(ruled);
  ASSERT_FALSE(worded.empty());
  const std::regex wordedPlaceholder("%(s|d|ld|g|Fs)");
  for (uint16_t n : worded) {
    const std::string text = Corvmsg().Utf8(n);
    SCOPED_TRACE("number " + std::to_string(n) + ": " + text);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(EndsWith(text, "."), n != 18772);
    EXPECT_EQ(std::regex_replace(text, wordedPlaceholder, "").find('%'), std::string::npos);
    EXPECT_EQ(text.find("\u00C5"), std::string::npos);
    EXPECT_EQ(text.find("Huckel"), std::string::npos);
  }
}

TEST(ErrorTexts, SpecialLettersReachAnsiCallersAsSingleBytes) {
  char buffer[64];
  ASSERT_GT(Corvmsg().LoadStringA(13920, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "Cutoff radius must be greater than 0 \xC5.");
  ASSERT_GT(Corvmsg().LoadStringA(15040, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer,
               "Optimization not available for Extended H\xFC"
               "ckel.");
}
