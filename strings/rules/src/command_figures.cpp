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

bool InGroup(std::u16string_view name, const Group& group) {
  for (std::string_view word : group.menuWords) {
    const std::string stem = "menu-" + std::string(word);
    if (Equals(name, stem) || StartsWith(name, stem + "-")) return true;
  }
  return false;
}

using Texts = std::vector<NumberedText>;

void HelpFigures(FigureList& figures, const StringLibrary& library, const Texts& help) {
  const LengthRange helpLengths = lengthRange(help);
  figures.Value("shortest-help-text",
                "characters of the shortest help text (" + kNames.paired.span() + ")", 11,
                helpLengths.shortest);
  figures.Value("longest-help-text", "characters of the longest help text", 64,
                helpLengths.longest);
  figures.Count("help-not-plain",
                "help texts with a character outside printable ASCII, a % or an &", 0,
                NumbersWhere(help, [](std::u16string_view t) { return !PlainPrintable(t); }));
  figures.Count("help-without-capital", "help texts that do not begin with an upper-case letter", 0,
                NumbersWhere(help, [](std::u16string_view t) {
                  return !(t.front() >= u'A' && t.front() <= u'Z');
                }));
  figures.Count("help-with-full-stop", "help texts ending with a full stop", 1,
                NumbersWhere(help, [](std::u16string_view t) { return t.back() == u'.'; }));
  for (const FixedHelp& f : kFixedHelp)
    figures.Count(
        f.name,
        std::string(f.whole ? "help texts reading \"" : "help texts beginning \"") + f.text + "\"",
        f.texts, NumbersWhere(help, [&](std::u16string_view t) {
          return f.whole ? Equals(t, f.text) : StartsWith(t, f.text);
        }));
  figures.Count(
      "help-without-name",
      "help texts with no command name " + std::to_string(kNameDistance) + " numbers above", 0,
      Unpaired(library, help, kNameDistance));
}

void NameFigures(FigureList& figures, const StringLibrary& library, const Texts& names) {
  figures.Count(
      "name-without-help",
      "command names with no help text " + std::to_string(kNameDistance) + " numbers below", 0,
      Unpaired(library, names, -kNameDistance));
  const LengthRange nameLengths = lengthRange(names);
  figures.Value("shortest-command-name",
                "characters of the shortest command name (" + kNames.names.span() + ")", 9,
                nameLengths.shortest);
  figures.Value("longest-command-name", "characters of the longest command name", 43,
                nameLengths.longest);
  figures.Count("name-alphabet", "command names with a character other than a-z, 1-4 and -", 0,
                NumbersWhere(names, [](std::u16string_view t) {
                  return !std::all_of(t.begin(), t.end(), NameCharacter);
                }));
  figures.Count("name-without-menu-prefix", "command names not beginning \"menu-\"", 0,
                NumbersWhere(names, [](std::u16string_view t) { return !StartsWith(t, "menu-"); }));
  figures.Count("name-byte-order", "command names not strictly after the one before in byte order",
                0, OutOfOrder(names));
  for (const Group& group : kGroups)
    figures.Count(
        std::string("menu-group-") + group.label,
        std::string("command names of menu ") + group.label + " (menu-<word> or menu-<word>-...)",
        group.names, NumbersWhere(names, [&](std::u16string_view t) { return InGroup(t, group); }));
}

// The labels are counted over the whole string block of the band, so that a
// label stored beside the band is seen too.
void MenuLabelFigures(FigureList& figures, const StringLibrary& library) {
  const uint16_t first = static_cast<uint16_t>(kMenuLabels.first & ~0xFu);
  const uint16_t last = static_cast<uint16_t>(first + 15);
  const Texts labels = TextsBetween(library, first, last);
  figures.Count("menu-labels",
                "labels in the block " + std::to_string(first) + "-" + std::to_string(last),
                kMenuLabels.texts, NumbersWhere(labels, [](auto) { return true; }));
  figures.Count("menu-labels-with-ellipsis", "labels ending \"...\"", 3,
                NumbersWhere(labels, [](std::u16string_view t) { return EndsWith(t, "..."); }));
  figures.Count("menu-labels-with-mnemonic", "labels with an & mark", 3,
                NumbersWhere(labels, [](std::u16string_view t) { return t.find(u'&') != t.npos; }));
}

}  // namespace

Figures CommandFigures(const StringLibrary& library) {
  FigureList figures;
  HelpFigures(figures, library, TextsBetween(library, kNames.paired.first, kNames.paired.last));
  NameFigures(figures, library, TextsBetween(library, kNames.names.first, kNames.names.last));
  MenuLabelFigures(figures, library);
  return figures.Take();
}

}  // namespace corvmsg_rules
