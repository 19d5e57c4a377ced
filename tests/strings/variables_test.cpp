// The script variable catalogue of corvmsg.dll: 603 names at 24576-25179 in
// ascending byte order, each with a one-line description 2048 above it. Every
// text is read back from the built library.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "corvmsg_fixture.h"

namespace {

constexpr uint16_t firstName = 24576;
constexpr uint16_t lastName = 25179;
constexpr uint16_t emptyNameNumber = 25042;
constexpr uint16_t descriptionOffset = 2048;
constexpr std::size_t variableCount = 603;

struct NumberedText {
  uint16_t number;
  std::string_view text;
};

struct FixedDescription {
  uint16_t nameNumber;
  std::string_view name;
  std::string_view description;
};

// Every name at its number, in the catalogue's order. 25042 holds no name.
const std::vector<NumberedText> names = {
    {24576, "abinitio-buffer-size"},
    {24577, "abinitio-calculate-gradient"},
    {24578, "abinitio-cutoff"},
    {24579, "abinitio-d-orbitals"},
    {24580, "abinitio-direct-scf"},
    {24581, "abinitio-f-orbitals"},
    {24582, "abinitio-integral-format"},
    {24583, "abinitio-integral-path"},
    {24584, "abinitio-mo-initial-guess"},
    {24585, "abinitio-mp2-correlation-energy"},
    {24586, "abinitio-mp2-frozen-core"},
    {24587, "abinitio-scf-convergence"},
    {24588, "abinitio-use-ghost-atoms"},
    {24589, "accelerate-scf-convergence"},
    {24590, "add-amino-acid"},
    {24591, "add-nucleic-acid"},
    {24592, "align-molecule"},
    {24593, "align-viewer"},
    {24594, "allow-ions"},
    {24595, "alpha-orbital-occupancy"},
    {24596, "alpha-scf-eigenvector"},
    {24597, "amino-alpha-helix"},
    {24598, "amino-beta-sheet"},
    {24599, "amino-isomer"},
    {24600, "amino-omega"},
    {24601, "amino-phi"},
    {24602, "amino-psi"},
    {24603, "animate-vibrations"},
    {24604, "annotation-color"},
    {24605, "annotation-filled"},
    {24606, "annotation-layer-hidden"},
    {24607, "annotation-layer-in-front"},
    {24608, "append-dynamics-average"},
    {24609, "append-dynamics-graph"},
    {24610, "append-omsgs-to-file"},
    {24611, "apply-dots"},
    {24612, "assign-basisset"},
    {24613, "atom-basisset"},
    {24614, "atom-charge"},
    {24615, "atom-color"},
    {24616, "atom-count"},
    {24617, "atom-extra-basisset"},
    {24618, "atom-info"},
    {24619, "atom-label-text"},
    {24620, "atom-labels"},
    {24621, "atom-mass"},
    {24622, "atom-name"},
    {24623, "atom-spin-density-at-nucleus"},
    {24624, "atom-spin-population"},
    {24625, "atom-type"},
    {24626, "atomic-number"},
    {24627, "atomic-symbol"},
    {24628, "auxilliary-basis"},
    {24629, "back-clip"},
    {24630, "backend-active"},
    {24631, "backend-communications"},
    {24632, "backend-host-name"},
    {24633, "backend-process-count"},
    {24634, "backend-user-id"},
    {24635, "backend-user-password"},
    {24636, "balls-highlighted"},
    {24637, "balls-radius-ratio"},
    {24638, "balls-shaded"},
    {24639, "basisset-count"},
    {24640, "batch-index"},
    {24641, "bend-energy"},
    {24642, "beta-orbital-occupancy"},
    {24643, "beta-scf-eigenvector"},
    {24644, "beta-sheet-color"},
    {24645, "beta-turn-color"},
    {24646, "bond-color"},
    {24647, "bond-spacing-display-ratio"},
    {24648, "builder-enforces-stereo"},
    {24649, "calculation-method"},
    {24650, "calculation-type"},
    {24651, "cancel-menu"},
    {24652, "cancel-notify"},
    {24653, "change-stereochem"},
    {24654, "change-user-menuitem"},
    {24655, "chirality"},
    {24656, "ci-criterion"},
    {24657, "ci-excitation-energy"},
    {24658, "ci-occupied-orbitals"},
    {24659, "ci-state-to-optimize"},
    {24660, "ci-unoccupied-orbitals"},
    {24661, "clip-cursor"},
    {24662, "clip-icon-step"},
    {24663, "color-element"},
    {24664, "color-secondary-selection"},
    {24665, "color-selection"},
    {24666, "compile-script-file"},
    {24667, "compute-mode"},
    {24668, "compute-units"},
    {24669, "configuration"},
    {24670, "configuration-interaction"},
    {24671, "connectivity-in-pdb-file"},
    {24672, "constrain-annotation-line"},
    {24673, "constrain-bond-angle"},
    {24674, "constrain-bond-down"},
    {24675, "constrain-bond-length"},
    {24676, "constrain-bond-torsion"},
    {24677, "constrain-bond-up"},
    {24678, "constrain-change-stereo"},
    {24679, "constrain-drawing"},
    {24680, "constrain-fix-stereo"},
    {24681, "constrain-geometry"},
    {24682, "coordinates"},
    {24683, "coordination"},
    {24684, "correlation-functional"},
    {24685, "cpk-max-double-buffer-atoms"},
    {24686, "create-atom"},
    {24687, "current-file-name"},
    {24688, "custom-title"},
    {24689, "cutoff-inner-radius"},
    {24690, "cutoff-outer-radius"},
    {24691, "cutoff-type"},
    {24692, "cycle-atom-stereo"},
    {24693, "cycle-bond-stereo"},
    {24694, "cylinders-color-by-element"},
    {24695, "cylinders-width-ratio"},
    {24696, "d-orbitals-on-second-row"},
    {24697, "declare-float"},
    {24698, "declare-integer"},
    {24699, "declare-string"},
    {24700, "default-element"},
    {24701, "delay-update"},
    {24702, "delete-atom"},
    {24703, "delete-file"},
    {24704, "delete-named-selection"},
    {24705, "delete-selected-atoms"},
    {24706, "dipole-moment"},
    {24707, "dipole-moment-components"},
    {24708, "do-langevin-dynamics"},
    {24709, "do-molecular-dynamics"},
    {24710, "do-monte-carlo"},
    {24711, "do-optimization"},
    {24712, "do-qm-calculation"},
    {24713, "do-qm-graph"},
    {24714, "do-qm-isosurface"},
    {24715, "do-rate-constant"},
    {24716, "do-single-point"},
    {24717, "do-single-point-ci"},
    {24718, "do-transition-state"},
    {24719, "do-ts-search"},
    {24720, "do-vibrational-analysis"},
    {24721, "dont-show-atom-structure"},
    {24722, "dot-surface-angle"},
    {24723, "double-buffered-display"},
    {24724, "dynamics-average-period"},
    {24725, "dynamics-bath-relaxation-time"},
    {24726, "dynamics-collection-period"},
    {24727, "dynamics-constant-temp"},
    {24728, "dynamics-cool-time"},
    {24729, "dynamics-final-temp"},
    {24730, "dynamics-friction-coefficient"},
    {24731, "dynamics-heat-time"},
    {24732, "dynamics-info-elapsed-time"},
    {24733, "dynamics-info-kinetic-energy"},
    {24734, "dynamics-info-last-update"},
    {24735, "dynamics-info-potential-energy"},
    {24736, "dynamics-info-temperature"},
    {24737, "dynamics-info-total-energy"},
    {24738, "dynamics-playback"},
    {24739, "dynamics-playback-end"},
    {24740, "dynamics-playback-period"},
    {24741, "dynamics-playback-start"},
    {24742, "dynamics-restart"},
    {24743, "dynamics-run-time"},
    {24744, "dynamics-seed"},
    {24745, "dynamics-simulation-temp"},
    {24746, "dynamics-snapshot-filename"},
    {24747, "dynamics-snapshot-period"},
    {24748, "dynamics-starting-temp"},
    {24749, "dynamics-temp-step"},
    {24750, "dynamics-time-step"},
    {24751, "electron-energy"},
    {24752, "electron-kinetic-energy"},
    {24753, "electron-potential-energy"},
    {24754, "electronic-energy-at-zero"},
    {24755, "error"},
    {24756, "errors-are-not-omsgs"},
    {24757, "errors-are-omsgs"},
    {24758, "estatic-energy"},
    {24759, "exchange-functional"},
    {24760, "excited-state"},
    {24761, "execute-client"},
    {24762, "execute-corvane-client"},
    {24763, "execute-string"},
    {24764, "exit-script"},
    {24765, "explicit-hydrogens"},
    {24766, "export-dipole"},
    {24767, "export-gvn"},
    {24768, "export-ir"},
    {24769, "export-orbitals"},
    {24770, "export-property-file"},
    {24771, "export-rot"},
    {24772, "export-thermo"},
    {24773, "export-uv"},
    {24774, "extrapolate-scf-convergence"},
    {24775, "factory-settings"},
    {24776, "field-direction"},
    {24777, "field-strength"},
    {24778, "file-diff-message"},
    {24779, "file-format"},
    {24780, "file-needs-saved"},
    {24781, "formal-charge"},
    {24782, "front-clip"},
    {24783, "global-inhibit-redisplay"},
    {24784, "gradient-x"},
    {24785, "gradient-y"},
    {24786, "gradient-z"},
    {24787, "gradients"},
    {24788, "graph-beta"},
    {24789, "graph-contour-increment"},
    {24790, "graph-contour-increment-other"},
    {24791, "graph-contour-levels"},
    {24792, "graph-contour-start"},
    {24793, "graph-contour-start-other"},
    {24794, "graph-data-row"},
    {24795, "graph-data-type"},
    {24796, "graph-horizontal-grid-size"},
    {24797, "graph-orbital-offset"},
    {24798, "graph-orbital-selection-type"},
    {24799, "graph-plane-offset"},
    {24800, "graph-vertical-grid-size"},
    {24801, "grid-max-value"},
    {24802, "grid-min-value"},
    {24803, "hbond-energy"},
    {24804, "heat-of-formation"},
    {24805, "helix-color"},
    {24806, "help"},
    {24807, "hide-dots"},
    {24808, "hide-errors"},
    {24809, "hide-messages"},
    {24810, "hide-toolbar"},
    {24811, "hide-warnings"},
    {24812, "huckel-constant"},
    {24813, "huckel-scaling-factor"},
    {24814, "huckel-weighted"},
    {24815, "hydrogens-in-pdb-file"},
    {24816, "ignore-script-errors"},
    {24817, "image-color"},
    {24818, "image-destination-clipboard"},
    {24819, "image-destination-file"},
    {24820, "image-destination-filename"},
    {24821, "image-file-bitmap"},
    {24822, "image-file-bitmapRGB"},
    {24823, "image-file-metafile"},
    {24824, "image-include-cursor"},
    {24825, "image-source-window"},
    {24826, "import-dipole"},
    {24827, "import-gvn"},
    {24828, "import-gvn-file"},
    {24829, "import-ir"},
    {24830, "import-orbitals"},
    {24831, "import-property-file"},
    {24832, "import-rot"},
    {24833, "import-thermo"},
    {24834, "import-uv"},
    {24835, "info-access"},
    {24836, "info-enum-id-of"},
    {24837, "info-enum-list"},
    {24838, "info-factory-setting"},
    {24839, "info-id-of"},
    {24840, "info-type-of"},
    {24841, "info-type-of-element"},
    {24842, "info-variable-target"},
    {24843, "inhibit-redisplay"},
    {24844, "ir-animate-amplitude"},
    {24845, "ir-animate-cycles"},
    {24846, "ir-animate-steps"},
    {24847, "ir-band-count"},
    {24848, "ir-frequency"},
    {24849, "ir-intensity"},
    {24850, "ir-intensity-components"},
    {24851, "ir-normal-mode"},
    {24852, "is-extended-hydrogen"},
    {24853, "is-ring-atom"},
    {24854, "isosurface-grid-step-size"},
    {24855, "isosurface-hide-molecule"},
    {24856, "isosurface-map-function"},
    {24857, "isosurface-map-function-display-legend"},
    {24858, "isosurface-map-function-range"},
    {24859, "isosurface-mesh-quality"},
    {24860, "isosurface-render-method"},
    {24861, "isosurface-threshold"},
    {24862, "isosurface-transparency-level"},
    {24863, "isosurface-x-min"},
    {24864, "isosurface-x-nodes"},
    {24865, "isosurface-y-min"},
    {24866, "isosurface-y-nodes"},
    {24867, "isosurface-z-min"},
    {24868, "isosurface-z-nodes"},
    {24869, "keep-atom-charges"},
    {24870, "line-color"},
    {24871, "line-to-line"},
    {24872, "line-to-plane"},
    {24873, "load-default-menu"},
    {24874, "load-user-menu"},
    {24875, "log-comment"},
    {24876, "magnetic-field-direction"},
    {24877, "magnetic-field-strength"},
    {24878, "max-iterations"},
    {24879, "mechanics-data"},
    {24880, "mechanics-dielectric"},
    {24881, "mechanics-dielectric-scale-factor"},
    {24882, "mechanics-electrostatic-scale-factor"},
    {24883, "mechanics-info"},
    {24884, "mechanics-mmp-electrostatics"},
    {24885, "mechanics-print-level"},
    {24886, "mechanics-van-der-waals-scale-factor"},
    {24887, "merge-file"},
    {24888, "message"},
    {24889, "mobile-script"},
    {24890, "module-name"},
    {24891, "molecular-mechanics-method"},
    {24892, "molecular-symmetry"},
    {24893, "molecule-count"},
    {24894, "molecule-name"},
    {24895, "moments-of-inertia"},
    {24896, "monte-carlo-cool-steps"},
    {24897, "monte-carlo-heat-steps"},
    {24898, "monte-carlo-info-acceptance-ratio"},
    {24899, "monte-carlo-max-delta"},
    {24900, "monte-carlo-run-steps"},
    {24901, "mouse-mode"},
    {24902, "mp2-energy"},
    {24903, "multiple-selections"},
    {24904, "multiplicity"},
    {24905, "mutate-residue"},
    {24906, "name-molecule"},
    {24907, "name-selection"},
    {24908, "named-selection-count"},
    {24909, "named-selection-name"},
    {24910, "named-selection-value"},
    {24911, "negatives-color"},
    {24912, "neighbors"},
    {24913, "no-source-refs-in-errors"},
    {24914, "non-standard-pdb-names"},
    {24915, "nonbond-energy"},
    {24916, "notify-on-update"},
    {24917, "notify-with-text"},
    {24918, "nucleic-a-form"},
    {24919, "nucleic-alpha"},
    {24920, "nucleic-b-form"},
    {24921, "nucleic-backwards"},
    {24922, "nucleic-beta"},
    {24923, "nucleic-chi"},
    {24924, "nucleic-delta"},
    {24925, "nucleic-double-strand"},
    {24926, "nucleic-epsilon"},
    {24927, "nucleic-gamma"},
    {24928, "nucleic-sugar-pucker"},
    {24929, "nucleic-z-form"},
    {24930, "nucleic-zeta"},
    {24931, "nucleus-energy"},
    {24932, "omsg-file"},
    {24933, "omsgs-not-to-file"},
    {24934, "omsgs-to-file"},
    {24935, "one-line-arrays"},
    {24936, "open-file"},
    {24937, "optim-algorithm"},
    {24938, "optim-converged"},
    {24939, "optim-convergence"},
    {24940, "optim-max-cycles"},
    {24941, "orbital-count"},
    {24942, "orbital-symmetry"},
    {24943, "parameter-set-changed"},
    {24944, "path"},
    {24945, "pause-for"},
    {24946, "periodic-boundaries"},
    {24947, "periodic-box-size"},
    {24948, "plane-color"},
    {24949, "plane-to-plane"},
    {24950, "point-color"},
    {24951, "point-to-line"},
    {24952, "point-to-plane"},
    {24953, "point-to-point"},
    {24954, "polar-field-strength"},
    {24955, "polarizability-calculated"},
    {24956, "pop-no-value"},
    {24957, "pop-value"},
    {24958, "positives-color"},
    {24959, "print"},
    {24960, "print-variable-list"},
    {24961, "printer-background-white"},
    {24962, "push"},
    {24963, "quantum-print-level"},
    {24964, "quantum-total-charge"},
    {24965, "query-response-has-tag"},
    {24966, "query-value"},
    {24967, "random-coil-color"},
    {24968, "re-bond-system"},
    {24969, "reaction-arrhenius-energy"},
    {24970, "reaction-arrhenius-factor"},
    {24971, "reaction-data-filea"},
    {24972, "reaction-data-fileb"},
    {24973, "reaction-data-filec"},
    {24974, "reaction-data-filed"},
    {24975, "reaction-data-filets"},
    {24976, "reaction-gvn-filea"},
    {24977, "reaction-gvn-fileb"},
    {24978, "reaction-gvn-filec"},
    {24979, "reaction-gvn-filed"},
    {24980, "reaction-gvn-filets"},
    {24981, "reaction-method"},
    {24982, "reaction-rate-constant"},
    {24983, "reaction-symmetry-factor"},
    {24984, "reaction-temperature"},
    {24985, "reaction-type"},
    {24986, "read-binary-script"},
    {24987, "read-hcth-coefficients"},
    {24988, "read-script"},
    {24989, "read-tcl-script"},
    {24990, "remove-all-stereo-constraints"},
    {24991, "remove-stereo-constraint"},
    {24992, "render-method"},
    {24993, "reorder-selections"},
    {24994, "request"},
    {24995, "residue-charge"},
    {24996, "residue-coordinates"},
    {24997, "residue-count"},
    {24998, "residue-label-text"},
    {24999, "residue-labels"},
    {25000, "residue-name"},
    {25001, "restraint"},
    {25002, "restraint-tether"},
    {25003, "revert-element-colors"},
    {25004, "ribbon-color"},
    {25005, "rms-gradient"},
    {25006, "rotate-molecules"},
    {25007, "rotate-viewer"},
    {25008, "rotational-energy"},
    {25009, "rotational-entropy"},
    {25010, "rotational-partition-function"},
    {25011, "scf-atom-energy"},
    {25012, "scf-binding-energy"},
    {25013, "scf-convergence"},
    {25014, "scf-core-energy"},
    {25015, "scf-electronic-energy"},
    {25016, "scf-orbital-energy"},
    {25017, "screen-refresh-period"},
    {25018, "script-menu-caption"},
    {25019, "script-menu-checked"},
    {25020, "script-menu-command"},
    {25021, "script-menu-enabled"},
    {25022, "script-menu-help-file"},
    {25023, "script-menu-help-id"},
    {25024, "script-menu-in-use"},
    {25025, "script-menu-message"},
    {25026, "script-refs-in-errors"},
    {25027, "secondary-structure-method"},
    {25028, "select-atom"},
    {25029, "select-name"},
    {25030, "select-none"},
    {25031, "select-path"},
    {25032, "select-pdb-residue"},
    {25033, "select-residue"},
    {25034, "select-secondary-structure"},
    {25035, "select-sphere"},
    {25036, "selected-atom"},
    {25037, "selected-atom-count"},
    {25038, "selection-color"},
    {25039, "selection-target"},
    {25040, "selection-value"},
    {25041, "semi-empirical-method"},
    {25043, "set-atom-charge"},
    {25044, "set-atom-charges-to-formal"},
    {25045, "set-atom-type"},
    {25046, "set-bond"},
    {25047, "set-bond-angle"},
    {25048, "set-bond-length"},
    {25049, "set-bond-torsion"},
    {25050, "set-formal-charge"},
    {25051, "set-tndo-parameter"},
    {25052, "set-tndo-type-index-from-type"},
    {25053, "set-velocity"},
    {25054, "show-aromatic-rings-as-circles"},
    {25055, "show-atoms"},
    {25056, "show-axes"},
    {25057, "show-dipoles"},
    {25058, "show-gradient-vectors"},
    {25059, "show-hydrogen-bonds"},
    {25060, "show-hydrogens"},
    {25061, "show-isosurface"},
    {25062, "show-multiple-bonds"},
    {25063, "show-periodic-box"},
    {25064, "show-perspective"},
    {25065, "show-point-line-plane"},
    {25066, "show-ribbons"},
    {25067, "show-secondary-structure"},
    {25068, "show-stereo"},
    {25069, "show-stereochem-wedges"},
    {25070, "show-vibrational-vectors"},
    {25071, "small-density-cutoff"},
    {25072, "solvate-system"},
    {25073, "solvate-system-in-this-box"},
    {25074, "source-refs-in-errors"},
    {25075, "spheres-highlighted"},
    {25076, "spheres-shaded"},
    {25077, "start-logging"},
    {25078, "state-to-optimize"},
    {25079, "status-message"},
    {25080, "sticks-width"},
    {25081, "stop-logging"},
    {25082, "stretch-energy"},
    {25083, "switch-to-user-menu"},
    {25084, "system-temperature"},
    {25085, "temporary-path"},
    {25086, "third-party-application"},
    {25087, "third-party-output-file"},
    {25088, "tndo-parameter"},
    {25089, "tndo-type-index"},
    {25090, "tndo-version"},
    {25091, "toggle"},
    {25092, "torsion-energy"},
    {25093, "total-energy"},
    {25094, "total-energy-at-temperature"},
    {25095, "total-energy-at-zero"},
    {25096, "total-entropy"},
    {25097, "total-free-energy"},
    {25098, "total-heat-capacity"},
    {25099, "total-mass"},
    {25100, "translate-merged-systems"},
    {25101, "translate-selection"},
    {25102, "translate-view"},
    {25103, "translate-whole-molecules"},
    {25104, "translational-energy"},
    {25105, "translational-entropy"},
    {25106, "ts-eigenvector-following-mode"},
    {25107, "ts-search-method"},
    {25108, "ts-synchronous-transit-algorithm"},
    {25109, "ts-synchronous-transit-lambda"},
    {25110, "ts-synchronous-transit-map"},
    {25111, "uhf"},
    {25112, "un-select-atom"},
    {25113, "un-select-pdb-residue"},
    {25114, "un-select-residue"},
    {25115, "un-select-secondary-structure"},
    {25116, "unconstrain-bond-angle"},
    {25117, "unconstrain-bond-length"},
    {25118, "unconstrain-bond-torsion"},
    {25119, "undo-disabled"},
    {25120, "use-auxilliary-basis"},
    {25121, "use-electric-field"},
    {25122, "use-fast-translation"},
    {25123, "use-magnetic-field"},
    {25124, "use-mullikan-approximation-to-density"},
    {25125, "use-no-restraints"},
    {25126, "use-parameter-set"},
    {25127, "use-restraint"},
    {25128, "use-small-density-cutoff"},
    {25129, "user1-color"},
    {25130, "user1-text"},
    {25131, "user2-color"},
    {25132, "user2-text"},
    {25133, "user3-color"},
    {25134, "user3-text"},
    {25135, "user4-color"},
    {25136, "user4-text"},
    {25137, "uv-band-count"},
    {25138, "uv-dipole-components"},
    {25139, "uv-energy"},
    {25140, "uv-oscillator-strength"},
    {25141, "uv-spin"},
    {25142, "uv-total-dipole"},
    {25143, "uv-transition-dipole"},
    {25144, "variable-changed"},
    {25145, "velocities"},
    {25146, "velocities-in-gvn-file"},
    {25147, "version"},
    {25148, "vibrational-energy"},
    {25149, "vibrational-entropy"},
    {25150, "vibrational-mode"},
    {25151, "vibrational-partition-function"},
    {25152, "vibrational-zero-point-energy"},
    {25153, "view-in-gvn-file"},
    {25154, "wall-eyed-stereo"},
    {25155, "warning"},
    {25156, "warning-type"},
    {25157, "warnings-are-not-omsgs"},
    {25158, "warnings-are-omsgs"},
    {25159, "window-color"},
    {25160, "window-height"},
    {25161, "window-width"},
    {25162, "workspace-height"},
    {25163, "workspace-width"},
    {25164, "write-atom-map"},
    {25165, "write-file"},
    {25166, "x-y-rotation-cursor"},
    {25167, "x-y-rotation-icon-step"},
    {25168, "x-y-translation-icon-step"},
    {25169, "z-rotation-cursor"},
    {25170, "z-rotation-icon-step"},
    {25171, "z-translation-cursor"},
    {25172, "z-translation-icon-step"},
    {25173, "zindo-1-pi-pi"},
    {25174, "zindo-1-sigma-sigma"},
    {25175, "zindo-s-pi-pi"},
    {25176, "zindo-s-sigma-sigma"},
    {25177, "zoom"},
    {25178, "zoom-cursor"},
    {25179, "zoom-icon-step"},
};

// Descriptions whose exact wording is fixed, keyed by the number of their name.
const std::vector<FixedDescription> fixedDescriptions = {
    {24576, "abinitio-buffer-size", "Two electron integral buffer size."},
    {24579, "abinitio-d-orbitals", "Either five (False)  or six (True)."},
    {24581, "abinitio-f-orbitals", "Either seven (False) or ten (True)."},
    {24582, "abinitio-integral-format", "Either regular or raffenetti."},
    {24584, "abinitio-mo-initial-guess",
     "Either core-hamiltonian, projected-huckel, projected-cndo, projected-indo."},
    {24599, "amino-isomer", "Whether amino acids are l or d."},
    {24616, "atom-count", "(imol) The number of atoms in molecule imol."},
    {24619, "atom-label-text", "(iat, imol) RO. The text of the current atom label."},
    {24626, "atomic-number", "(iat, imol) The atomic number of atom iat in molecule imol."},
    {24628, "auxilliary-basis", "1=A1, 2=A2, 3=P1"},
    {24631, "backend-communications", "Whether to compute on local or remote host."},
    {24652, "cancel-notify", "String-1 names a variable to stop watching."},
    {24655, "chirality", "(iat, imol) A, R, S, or ?, for achiral, R, S, or unknown chirality."},
    {24656, "ci-criterion", "One of: energy, orbital."},
    {24657, "ci-excitation-energy", "When ci-criterion=energy, maximum excitation energy."},
    {24658, "ci-occupied-orbitals",
     "When ci-criterion=orbital, count of occupied orbitals included."},
    {24663, "color-element", "Element Int-1 gets color String-2 as its default color."},
    {24666, "compile-script-file", "Compile file string-1, writing result to string-2"},
    {24667, "compute-mode",
     "Calculations are either interactive, batch, or the input only is generated."},
    {24668, "compute-units", "Units are either kcal/mol, kJ/mol or a.u."},
    {24670, "configuration-interaction", "One of: no-ci, singly-excited, microstate."},
    {24673, "constrain-bond-angle",
     "Float-1 gives the angle constraint for the three currently selected atoms."},
    {24682, "coordinates", "(iat, imol) The x, y, and z coordinates of atom iat in molecule imol."},
    {24689, "cutoff-inner-radius", "The distance (in Angstroms) to begin a switched cutoff."},
    {24693, "cycle-bond-stereo",
     "Advance the stereo constraint along the bond (iat1, imol1)--(iat2, imol2)."},
    {24697, "declare-float", "Declare a new floating-point variable."},
    {24727, "dynamics-constant-temp",
     "Whether to keep temperature fixed at dynamics-simulation-temp."},
    {24731, "dynamics-heat-time",
     "Time taken to change from dynamics-starting-temp -> dynamics-simulation-temp."},
    {24749, "dynamics-temp-step", "Step size (K) by which temperature is changed."},
    {24757, "errors-are-omsgs", "Specifies that error messages should be treated like o-msgs."},
    {24760, "excited-state", "False for lowest state, true for next-lowest state."},
    {24763, "execute-string", "Execute the string variable as a script."},
    {24777, "field-strength", "strength (a.u.) of the static electric field applied to the system"},
    {24778, "file-diff-message",
     "Compare file1 to file2; if they are the same say string3, else say string4."},
    {24783, "global-inhibit-redisplay", "Whether redisplay of the system is inhibited (readonly)"},
    {24808, "hide-errors", "Whether to display error messages on the screen (channel specific)."},
    {24835, "info-access", "(RO) Access (R, W, RW) for info-variable-target."},
    {24837, "info-enum-list",
     "(RO) If enumerated type, list of enumerated values for info-variable-target."},
    {24838, "info-factory-setting", "(RO) factory setting value for info-variable-target."},
    {24839, "info-id-of", "(RO) Binary id of info-variable-target."},
    {24840, "info-type-of", "(RO) Type of info-variable-target."},
    {24841, "info-type-of-element", "(RO) If info-type-of is array or vector, type of elements."},
    {24842, "info-variable-target", "Variable for which info is required."},
    {24843, "inhibit-redisplay",
     "Whether redisplay of the system is inhibited by current channel."},
    {24844, "ir-animate-amplitude",
     "The distance in angstroms to move the fastest atom during vib animations(0..10)"},
    {24846, "ir-animate-steps", "The number of steps to use in animating vibrations (3 -- BIG)"},
    {24848, "ir-frequency", "(i) Frequency of the i-th IR band."},
    {24850, "ir-intensity-components",
     "(i) Intensity components (x,y, and z) of the i-th IR band."},
    {24853, "is-ring-atom", "(iat, imol) RO. Is the atom in a ring?"},
    {24862, "isosurface-transparency-level",
     "The isosurface level of transparency (0 = opaque, 1 = transparent)"},
    {24899, "monte-carlo-max-delta", "Maximum allowed size of the displacement step in Angstroms."},
    {24910, "named-selection-value",
     "(i) The value of the i-th named selection (bond length, angle, etc)."},
    {24916, "notify-on-update", "String-1 gives name of variable whose value-changes are desired."},
    {24917, "notify-with-text",
     "For DDE channels only. Are notifications to be text (otherwise binary)."},
    {24933, "omsgs-not-to-file",
     "Directs that o-msgs are not to be written to a file, but to a messagebox."},
    {24945, "pause-for", "Corvane pauses for Int-1 seconds."},
    {24956, "pop-no-value", "variable: pop stack, don't restore value."},
    {24957, "pop-value", "variable: Restore pushed value."},
    {24960, "print-variable-list", "Write a summary of the state variables to file String-1"},
    {24962, "push", "variable: Push copy of current value onto stack."},
    {24966, "query-value",
     "String-1 names the state variable whose value should be emitted as an o-msg."},
    {24995, "residue-charge", "(ires, imol) The net charge on the residue."},
    {25001, "restraint", "(selection-name, value, force-constant)"},
    {25002, "restraint-tether", "(selection-name, [POINT|x,y,z], force-constant)"},
    {25006, "rotate-molecules", "rotate-molecules (axis, angle)"},
    {25010, "rotational-partition-function",
     "(temperature) The partition function from moments of inertia."},
    {25028, "select-atom", "Selects atom int-1 in molecule int2. Honors selection-target."},
    {25031, "select-path",
     "Selects atoms in path from int-1 in molecule int-2 to int-3 in molecule int-4."},
    {25033, "select-residue",
     "Selects residue int-1 in molecule int-2, disregarding selection-target."},
    {25050, "set-formal-charge",
     "Integer-1 provides the formal charge for the currently selected atom(s)."},
    {25051, "set-tndo-parameter",
     "Arguments are type(char) then number(integer) then value(float)."},
    {25073, "solvate-system-in-this-box",
     "The three Float args give the size of the box for solvation."},
    {25080, "sticks-width", "Sticks rendering width in pixels."},
    {25086, "third-party-application",
     "Either Native, PQS, Firefly, WinGamess, Mopac2009, QChem, Gaussian, or Other."},
    {25090, "tndo-version", "1, 2, etc. as versions of TNDO"},
    {25091, "toggle", "Invert value of boolean variable."},
    {25093, "total-energy", "Results from backend computation - just electronic contribution."},
    {25101, "translate-selection", "Translate the selection by (dx, dy, dz)"},
    {25111, "uhf", "Perform UHF(true) or RHF(false) calculation."},
    {25127, "use-restraint", "(selection-name, if-use)"},
    {25144, "variable-changed", "Declare that the named variable has changed."},
    {25147, "version", "The version number of Corvane, read-only."},
    {25179, "zoom-icon-step", "Select zoom step."},
};

struct Variable {
  std::string name;
  std::string description;
};

// The variables as the library holds them: every number of the name table
// that has a text, with the text 2048 above it.
const std::vector<Variable>& StoredVariables() {
  static const std::vector<Variable> variables = [] {
    std::vector<Variable> found;
    for (unsigned n = firstName; n <= lastName; ++n) {
      std::string name = Corvmsg().Utf8(static_cast<uint16_t>(n));
      if (!name.empty())
        found.push_back({name, Corvmsg().Utf8(static_cast<uint16_t>(n + descriptionOffset))});
    }
    return found;
  }();
  return variables;
}

std::string LowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}
bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

TEST(ScriptVariables, EveryNameStandsAtItsNumber) {
  ASSERT_EQ(names.size(), variableCount);
  for (const auto& [number, name] : names)
    EXPECT_EQ(Corvmsg().Utf8(number), name) << "number " << number;
  EXPECT_EQ(Corvmsg().Utf8(24821), "image-file-bitmap");
  EXPECT_EQ(Corvmsg().Utf8(24822), "image-file-bitmapRGB");
  EXPECT_EQ(Corvmsg().Utf8(24823), "image-file-metafile");
}

TEST(ScriptVariables, NamesAscendStrictlyInByteOrderAndCaseFreeOrder) {
  const auto& variables = StoredVariables();
  ASSERT_EQ(variables.size(), variableCount);
  for (std::size_t i = 1; i < variables.size(); ++i) {
    const std::string& before = variables[i - 1].name;
    const std::string& after = variables[i].name;
    EXPECT_LT(before, after) << "names out of byte order (or equal)";
    EXPECT_LT(LowerCase(before), LowerCase(after)) << "names out of case-insensitive order";
  }
}

TEST(ScriptVariables, NamesUseOnlyTheNamingAlphabet) {
  for (const auto& [name, description] : StoredVariables()) {
    EXPECT_GE(name.size(), 3u) << name;
    EXPECT_LE(name.size(), 38u) << name;
    const bool capitalsAllowed = name == "image-file-bitmapRGB";
    for (char c : name) {
      const bool allowed = (c >= 'a' && c <= 'z') || (c >= '1' && c <= '4') || c == '-' ||
                           (capitalsAllowed && c >= 'A' && c <= 'Z');
      EXPECT_TRUE(allowed) << "character '" << c << "' in " << name;
    }
  }
}

TEST(ScriptVariables, NamesAndDescriptionsPairAt2048) {
  for (unsigned n = firstName; n <= lastName; ++n) {
    const bool hasName = !Corvmsg().Text(static_cast<uint16_t>(n)).empty();
    const bool hasDescription =
        !Corvmsg().Text(static_cast<uint16_t>(n + descriptionOffset)).empty();
    EXPECT_EQ(hasName, hasDescription) << "name number " << n;
    EXPECT_EQ(hasName, n != emptyNameNumber) << "name number " << n;
  }
}

TEST(ScriptVariables, NumbersAroundAndBetweenTheTablesHoldNoText) {
  const std::vector<std::pair<unsigned, unsigned>> emptyRanges = {
      {firstName - 16, firstName - 1},                    // rest of the block before
      {emptyNameNumber, emptyNameNumber},                 // the gap in the name table
      {lastName + 1, firstName + descriptionOffset - 1},  // between the two tables
      {emptyNameNumber + descriptionOffset, emptyNameNumber + descriptionOffset},
      {lastName + descriptionOffset + 1,
       lastName + descriptionOffset + 4},  // rest of the last block
  };
  for (const auto& [first, last] : emptyRanges)
    for (unsigned n = first; n <= last; ++n) {
      EXPECT_TRUE(Corvmsg().Text(static_cast<uint16_t>(n)).empty()) << "number " << n;
      char16_t buffer[8] = {u'x'};
      EXPECT_EQ(Corvmsg().LoadStringW(static_cast<uint16_t>(n), buffer, 8), 0) << "number " << n;
    }
}

TEST(ScriptVariables, FixedDescriptionsAreStoredExactly) {
  for (const auto& [nameNumber, name, description] : fixedDescriptions) {
    EXPECT_EQ(Corvmsg().Utf8(nameNumber), name) << "name number " << nameNumber;
    EXPECT_EQ(Corvmsg().Utf8(nameNumber + descriptionOffset), description)
        << "description of " << name;
  }
}

TEST(ScriptVariables, DescriptionsAreOnePrintableLineOf10To79Characters) {
  for (const auto& [name, description] : StoredVariables()) {
    EXPECT_GE(description.size(), 10u) << name << ": " << description;
    EXPECT_LE(description.size(), 79u) << name << ": " << description;
    for (char c : description)
      EXPECT_TRUE(c >= 0x20 && c <= 0x7E)
          << name << ": character code " << int(static_cast<unsigned char>(c));
    EXPECT_EQ(description.find('&'), std::string::npos) << name << ": mnemonic mark";
    EXPECT_EQ(description.find('%'), std::string::npos) << name << ": placeholder";
    EXPECT_FALSE(EndsWith(description, " ")) << name << ": ends with a blank";
  }
}

// A convention of the descriptions: how many carry it and, where every
// holder is known, which variables those are.
struct Convention {
  std::string_view what;
  std::function<bool(std::string_view)> holds;
  std::size_t count;
  std::vector<std::string_view> holders;
};

bool HasIndexPrefix(std::string_view description, std::string_view prefix) {
  return StartsWith(description, prefix) && description.size() > prefix.size() &&
         description[prefix.size()] == ' ';
}

const std::vector<Convention>& Conventions() {
  static const std::regex readOnlyAfterIndex(
      R"(^\((i|iat, imol|ires, imol|imol|temperature)\) RO\. .*)");
  static const std::vector<Convention> all = {
      {"index prefix (i)", [](auto d) { return HasIndexPrefix(d, "(i)"); }, 21, {}},
      {"index prefix (iat, imol)", [](auto d) { return HasIndexPrefix(d, "(iat, imol)"); }, 21, {}},
      {"index prefix (ires, imol)",
       [](auto d) { return HasIndexPrefix(d, "(ires, imol)"); },
       4,
       {}},
      {"index prefix (imol)", [](auto d) { return HasIndexPrefix(d, "(imol)"); }, 2, {}},
      {"index prefix (temperature)",
       [](auto d) { return HasIndexPrefix(d, "(temperature)"); },
       2,
       {}},
      {"RO. after an index prefix",
       [](auto d) { return std::regex_match(d.begin(), d.end(), readOnlyAfterIndex); },
       3,
       {}},
      {"(RO) at the start",
       [](auto d) { return StartsWith(d, "(RO) "); },
       7,
       {"info-access", "info-enum-id-of", "info-enum-list", "info-factory-setting", "info-id-of",
        "info-type-of", "info-type-of-element"}},
      {", read-only. at the end",
       [](auto d) { return EndsWith(d, ", read-only."); },
       1,
       {"version"}},
      {"(readonly) at the end",
       [](auto d) { return EndsWith(d, "(readonly)"); },
       1,
       {"global-inhibit-redisplay"}},
      {"any other read-only wording",
       [](auto d) {
         const std::string lower = LowerCase(std::string(d));
         return lower.find("read-only") != std::string::npos ||
                lower.find("readonly") != std::string::npos;
       },
       2,
       {"global-inhibit-redisplay", "version"}},
      {"begins Whether", [](auto d) { return StartsWith(d, "Whether"); }, 62, {}},
      {"begins Whether or not", [](auto d) { return StartsWith(d, "Whether or not"); }, 16, {}},
      {"begins Should", [](auto d) { return StartsWith(d, "Should"); }, 5, {}},
      {"a question", [](auto d) { return EndsWith(d, "?"); }, 16, {}},
      {"begins Either",
       [](auto d) { return StartsWith(d, "Either"); },
       5,
       {"abinitio-d-orbitals", "abinitio-f-orbitals", "abinitio-integral-format",
        "abinitio-mo-initial-guess", "third-party-application"}},
      {"begins One of:",
       [](auto d) { return StartsWith(d, "One of:"); },
       2,
       {"ci-criterion", "configuration-interaction"}},
      {"says either inside",
       [](auto d) { return d.find(" either ") != std::string_view::npos; },
       2,
       {"compute-mode", "compute-units"}},
  };
  return all;
}

TEST(ScriptVariables, DescriptionConventionsHaveTheirCounts) {
  for (const Convention& convention : Conventions()) {
    std::vector<std::string_view> holders;
    for (const auto& [name, description] : StoredVariables())
      if (convention.holds(description)) holders.push_back(name);
    EXPECT_EQ(holders.size(), convention.count) << convention.what;
    if (!convention.holders.empty()) {
      EXPECT_EQ(holders, convention.holders) << convention.what;
    }
  }
}

// Descriptions that several variables share word for word.
struct SharedText {
  std::string_view text;
  std::size_t count;
  std::vector<std::string_view> namedHolders;  // holders known by name
  std::string_view holderFamily;               // first words of every holder, when they share them
};

const std::vector<SharedText> sharedTexts = {
    {"Results from backend computation.",
     7,
     {"bend-energy", "estatic-energy", "hbond-energy", "nonbond-energy", "rms-gradient",
      "stretch-energy", "torsion-energy"},
     ""},
    {"Computation results from dynamics run.", 5, {"dynamics-average-period"}, "dynamics-"},
    {"Overlap weighting factors.",
     4,
     {"zindo-1-pi-pi", "zindo-1-sigma-sigma", "zindo-s-pi-pi", "zindo-s-sigma-sigma"},
     "zindo-"},
    {"Funny composite to support backends.",
     3,
     {"atom-info", "mechanics-data", "mechanics-info"},
     ""},
    {"(i) Number of electrons in the i-th MO.",
     2,
     {"alpha-orbital-occupancy", "beta-orbital-occupancy"},
     ""},
    {"(i) Coefficients for the i-th MO.", 2, {"alpha-scf-eigenvector", "beta-scf-eigenvector"}, ""},
    {"(iat, imol) The basis set of atom iat in molecule imol.",
     2,
     {"atom-basisset", "atom-extra-basisset"},
     ""},
    {"Controls presentation of filename, line number in error messages.",
     2,
     {"no-source-refs-in-errors", "source-refs-in-errors"},
     ""},
};

TEST(ScriptVariables, SharedDescriptionsBelongToTheirVariables) {
  for (const SharedText& shared : sharedTexts) {
    std::vector<std::string_view> holders;
    for (const auto& [name, description] : StoredVariables())
      if (description == shared.text) holders.push_back(name);
    EXPECT_EQ(holders.size(), shared.count) << shared.text;
    for (std::string_view named : shared.namedHolders)
      EXPECT_NE(std::find(holders.begin(), holders.end(), named), holders.end())
          << named << " lacks \"" << shared.text << "\"";
    for (std::string_view holder : holders)
      EXPECT_TRUE(StartsWith(holder, shared.holderFamily))
          << holder << " holds \"" << shared.text << "\"";
  }
}

}  // namespace
