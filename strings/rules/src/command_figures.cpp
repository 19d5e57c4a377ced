// Figures of the command tables: the help texts, the command names paired
// with them, and the menu labels.
#include <algorithm>

#include "corvmsg_rules/table_layout.h"
#include "figures.h"
#include "name_table_figures.h"

namespace corvmsg_rules {
namespace {

// `label` only names the figure; membership is decided by `menuWords` alone. `names` is the
// target, the exact number of command names the group must have.
struct Group {
  const char* label;
  std::vector<std::string_view> menuWords;  // "menu-<word>" or "menu-<word>-..."
  long names;
};

// No word holds a hyphen or appears in two groups, so a command name counts in one group at most.
// The targets add up to 208; adding or removing a name of a group means changing its target here.
const Group kGroups[] = {
    {"annotations", {"annotations"}, 11},
    {"build", {"build"}, 31},
    {"cancel", {"cancel"}, 1},
    {"compute", {"compute"}, 24},
    {"databases", {"databases"}, 12},
    {"display", {"display"}, 30},
    {"edit", {"edit"}, 20},
    {"file", {"file"}, 18},
    {"help", {"help"}, 12},
    {"progress", {"progress"}, 1},
    {"quick", {"quick"}, 2},
    {"script", {"script"}, 14},
    {"select", {"select"}, 16},
    {"setup", {"setup"}, 13},
    {"status-and-tool-bars", {"status", "tool", "tools"}, 3},
};

const std::vector<TextPattern> kFixedHelp = {
    {"help-displays", Where::kBegins, "Displays ", 5},
    {"help-open-this-document", Where::kWhole, "Open this document", 4},
    {"help-user-program", Where::kBegins, "User program ", 10},
    {"help-replace-selected-hydrogens", Where::kBegins, "Replace Selected Hydrogens with ", 11},
};

bool InGroup(std::u16string_view name, const Group& group) {
  for (std::string_view word : group.menuWords) {
    const std::string stem = "menu-" + std::string(word);
    // The hyphen keeps a word from matching a longer one: "menu-tool" and "menu-tool-x" match the
    // word "tool", but "menu-tools" does not, which is why "tools" is listed as a word of its own.
    if (Equals(name, stem) || StartsWith(name, stem + "-")) return true;
  }
  return false;
}

void MoreHelpFigures(FigureList& figures, const Texts& help) {
  // front() and back() are undefined on an empty view, so `help` must hold no empty text;
  // TextsBetween leaves those out. Only A-Z passes here, so a text that begins with a digit or an
  // accented capital is counted too.
  figures.Count("help-without-capital", "help texts that do not begin with an upper-case letter", 0,
                NumbersWhere(help, [](std::u16string_view t) {
                  return !(t.front() >= u'A' && t.front() <= u'Z');
                }));
  figures.Count("help-with-full-stop", "help texts ending with a full stop", 1,
                NumbersWhere(help, [](std::u16string_view t) { return t.back() == u'.'; }));
  AddPatternFigures(figures, help, "help texts", kFixedHelp);
}

void MenuGroupFigures(FigureList& figures, const Texts& names) {
  for (const Group& group : kGroups)
    figures.Count(
        std::string("menu-group-") + group.label,
        std::string("command names of menu ") + group.label + " (menu-<word> or menu-<word>-...)",
        group.names, NumbersWhere(names, [&](std::u16string_view t) { return InGroup(t, group); }));
}

// The labels are counted over the whole string block of the band, so that a
// label stored beside the band is seen too.
void MenuLabelFigures(FigureList& figures, const StringLibrary& library) {
  // Clearing the low four bits rounds down to the start of the sixteen-entry block: a band
  // starting at 1000 would give 992 to 1007. The highest start is 65520, so adding 15 still fits
  // in 16 bits.
  const uint16_t first = static_cast<uint16_t>(kMenuLabels.first & ~0xFu);
  const uint16_t last = static_cast<uint16_t>(first + 15);
  const Texts labels = TextsBetween(library, first, last);
  // The predicate accepts every text, so this only turns the texts into their numbers. A label
  // outside the band but in its block raises the count above the target.
  figures.Count("menu-labels",
                "labels in the block " + std::to_string(first) + "-" + std::to_string(last),
                kMenuLabels.texts, NumbersWhere(labels, [](auto) { return true; }));
  // Three separate full stops are looked for; a label ending in the single ellipsis character is
  // not counted.
  figures.Count("menu-labels-with-ellipsis", "labels ending \"...\"", 3,
                NumbersWhere(labels, [](std::u16string_view t) { return EndsWith(t, "..."); }));
  figures.Count("menu-labels-with-mnemonic", "labels with an & mark", 3,
                NumbersWhere(labels, [](std::u16string_view t) { return t.find(u'&') != t.npos; }));
}

}  // namespace

Figures CommandFigures(const StringLibrary& library) {
  FigureList figures;
  const NameTableReport report{
      .table = kCommandNames,
      .names = {"command-name", "name", "name", "command name"},
      .paired = {"help-text", "help", "help", "help text"},
      .alphabet = "a-z, 1-4 and -",
      .nameCharacter = NameCharacter,
      .shortestName = 9,
      .longestName = 43,
      .shortestPaired = 11,
      .longestPaired = 64,
      .afterNameAlphabet =
          [](FigureList& f, const Texts& names) {
            f.Count(
                "name-without-menu-prefix", "command names not beginning \"menu-\"", 0,
                NumbersWhere(names, [](std::u16string_view t) { return !StartsWith(t, "menu-"); }));
          },
      .afterNameOrder = MenuGroupFigures,
      .afterPairing = {},
      .afterPairedPlain = MoreHelpFigures,
  };
  // The report's hooks let the menu group and help text figures join the shared name table figures
  // in the same list. The menu labels lie outside that table, so they are read from the library
  // afterwards.
  AddNameTableFigures(figures, library, report);
  MenuLabelFigures(figures, library);
  return figures.Take();
}

}  // namespace corvmsg_rules
