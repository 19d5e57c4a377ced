// Figures of the command tables: the help texts, the command names paired
// with them, and the menu labels.
#include <algorithm>

#include "corvmsg_rules/figures.h"
#include "corvmsg_rules/table_layout.h"

namespace corvmsg_rules {
namespace {

constexpr NameTable kNames = kCommandNames;
constexpr int kNameDistance = -kNames.pairedDistance;

struct Group {
  const char* label;
  std::vector<std::string_view> menuWords;  // "menu-<word>" or "menu-<word>-..."
  long names;
};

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

struct FixedHelp {
  const char* name;
  const char* text;
  bool whole;  // the whole help text, else its beginning
  long texts;
};

constexpr FixedHelp kFixedHelp[] = {
    {"help-displays", "Displays ", false, 5},
    {"help-open-this-document", "Open this document", true, 4},
    {"help-user-program", "User program ", false, 10},
    {"help-replace-selected-hydrogens", "Replace Selected Hydrogens with ", false, 11},
};

bool inGroup(std::u16string_view name, const Group& group) {
  for (std::string_view word : group.menuWords) {
    const std::string stem = "menu-" + std::string(word);
    if (equals(name, stem) || startsWith(name, stem + "-")) return true;
  }
  return false;
}

using Texts = std::vector<NumberedText>;

void helpFigures(FigureList& figures, const StringLibrary& library, const Texts& help) {
  const LengthRange helpLengths = lengthRange(help);
  figures.value("shortest-help-text",
                "characters of the shortest help text (" + kNames.paired.span() + ")", 11,
                helpLengths.shortest);
  figures.value("longest-help-text", "characters of the longest help text", 64,
                helpLengths.longest);
  figures.count("help-not-plain",
                "help texts with a character outside printable ASCII, a % or an &", 0,
                numbersWhere(help, [](std::u16string_view t) { return !plainPrintable(t); }));
  figures.count("help-without-capital", "help texts that do not begin with an upper-case letter", 0,
                numbersWhere(help, [](std::u16string_view t) {
                  return !(t.front() >= u'A' && t.front() <= u'Z');
                }));
  figures.count("help-with-full-stop", "help texts ending with a full stop", 1,
                numbersWhere(help, [](std::u16string_view t) { return t.back() == u'.'; }));
  for (const FixedHelp& f : kFixedHelp)
    figures.count(
        f.name,
        std::string(f.whole ? "help texts reading \"" : "help texts beginning \"") + f.text + "\"",
        f.texts, numbersWhere(help, [&](std::u16string_view t) {
          return f.whole ? equals(t, f.text) : startsWith(t, f.text);
        }));
  figures.count(
      "help-without-name",
      "help texts with no command name " + std::to_string(kNameDistance) + " numbers above", 0,
      unpaired(library, help, kNameDistance));
}

void nameFigures(FigureList& figures, const StringLibrary& library, const Texts& names) {
  figures.count(
      "name-without-help",
      "command names with no help text " + std::to_string(kNameDistance) + " numbers below", 0,
      unpaired(library, names, -kNameDistance));
  const LengthRange nameLengths = lengthRange(names);
  figures.value("shortest-command-name",
                "characters of the shortest command name (" + kNames.names.span() + ")", 9,
                nameLengths.shortest);
  figures.value("longest-command-name", "characters of the longest command name", 43,
                nameLengths.longest);
  figures.count("name-alphabet", "command names with a character other than a-z, 1-4 and -", 0,
                numbersWhere(names, [](std::u16string_view t) {
                  return !std::all_of(t.begin(), t.end(), nameCharacter);
                }));
  figures.count("name-without-menu-prefix", "command names not beginning \"menu-\"", 0,
                numbersWhere(names, [](std::u16string_view t) { return !startsWith(t, "menu-"); }));
  figures.count("name-byte-order", "command names not strictly after the one before in byte order",
                0, outOfOrder(names));
  for (const Group& group : kGroups)
    figures.count(
        std::string("menu-group-") + group.label,
        std::string("command names of menu ") + group.label + " (menu-<word> or menu-<word>-...)",
        group.names, numbersWhere(names, [&](std::u16string_view t) { return inGroup(t, group); }));
}

// The labels are counted over the whole string block of the band, so that a
// label stored beside the band is seen too.
void menuLabelFigures(FigureList& figures, const StringLibrary& library) {
  const uint16_t first = static_cast<uint16_t>(kMenuLabels.first & ~0xFu);
  const uint16_t last = static_cast<uint16_t>(first + 15);
  const Texts labels = textsBetween(library, first, last);
  figures.count("menu-labels",
                "labels in the block " + std::to_string(first) + "-" + std::to_string(last),
                kMenuLabels.texts, numbersWhere(labels, [](auto) { return true; }));
  figures.count("menu-labels-with-ellipsis", "labels ending \"...\"", 3,
                numbersWhere(labels, [](std::u16string_view t) { return endsWith(t, "..."); }));
  figures.count("menu-labels-with-mnemonic", "labels with an & mark", 3,
                numbersWhere(labels, [](std::u16string_view t) { return t.find(u'&') != t.npos; }));
}

}  // namespace

Figures commandFigures(const StringLibrary& library) {
  FigureList figures;
  helpFigures(figures, library, textsBetween(library, kNames.paired.first, kNames.paired.last));
  nameFigures(figures, library, textsBetween(library, kNames.names.first, kNames.names.last));
  menuLabelFigures(figures, library);
  return figures.take();
}

}  // namespace corvmsg_rules
