/*
 * Turns a name table into report figures, each setting an expected value beside what the library
 * holds. AddNameTableFigures reads the texts of both sides once and hands them to NameFigures,
 * PairingFigures and PairedFigures, in an order that follows the sign of the paired distance. The
 * report's optional callbacks slip a table's own figures in between, so the order of the calls is
 * the order of the report. AddPatternFigures stands apart and counts any list of texts by pattern.
 */
#include "name_table_figures.h"

#include <algorithm>

namespace corvmsg_rules {
namespace {

// The shortest and longest passed in are the expected lengths; the measured ones come from the
// texts. The stem completes the figure's key, so a stem "name" gives "shortest-name" and
// "longest-name".
void LengthFigures(FigureList& figures, const Texts& texts, const TableWords& words,
                   const std::string& noun, const NumberRange& range, long shortest, long longest) {
  const LengthRange lengths = MeasureLengths(texts);
  figures.Value(std::string("shortest-") + words.lengthStem,
                "characters of the shortest " + noun + " (" + range.Span() + ")", shortest,
                lengths.shortest);
  figures.Value(std::string("longest-") + words.lengthStem, "characters of the longest " + noun,
                longest, lengths.longest);
}

void NameFigures(FigureList& figures, const Texts& names, const NameTableReport& r) {
  const std::string noun = std::string(r.names.noun) + "s";
  LengthFigures(figures, names, r.names, std::string(r.table.kind) + " name", r.table.names,
                r.shortestName, r.longestName);
  // The figure lists offenders, hence the negated all_of: one character that nameCharacter refuses
  // is enough to list the name.
  figures.Count(std::string(r.names.ruleStem) + "-alphabet",
                noun + " with a character other than " + r.alphabet, 0,
                NumbersWhere(names, [&](std::u16string_view t) {
                  return !std::all_of(t.begin(), t.end(), r.nameCharacter);
                }));
  // An empty std::function throws when called, so each optional callback is tested first.
  if (r.afterNameAlphabet) r.afterNameAlphabet(figures, names);
  // Strictly after means that a repeated name is listed too, at its second place.
  figures.Count(std::string(r.names.ruleStem) + "-byte-order",
                noun + " not strictly after the one before in byte order", 0, OutOfOrder(names));
  if (r.afterNameOrder) r.afterNameOrder(figures, names);
}

void PairedFigures(FigureList& figures, const Texts& paired, const NameTableReport& r) {
  LengthFigures(figures, paired, r.paired, std::string(r.table.pairedKind), r.table.paired,
                r.shortestPaired, r.longestPaired);
  figures.Count(
      std::string(r.paired.ruleStem) + "-not-plain",
      std::string(r.paired.noun) + "s with a character outside printable ASCII, a % or an &", 0,
      NumbersWhere(paired, [](std::u16string_view t) { return !PlainPrintable(t); }));
  if (r.afterPairedPlain) r.afterPairedPlain(figures, paired);
}

// Entries of the lower side with no partner above, then of the upper side
// with none below.
void PairingFigures(FigureList& figures, const StringLibrary& library, const Texts& lower,
                    const TableWords& lowerWords, const Texts& upper, const TableWords& upperWords,
                    int distance) {
  // The distance is given as seen from the lower side, and the upper side searches with its
  // negative. With 1000, lower entry 5 looks for 1005 and upper entry 1005 looks for 5.
  const std::string apart = " " + std::to_string(distance) + " numbers ";
  figures.Count(std::string(lowerWords.pairStem) + "-without-" + upperWords.pairStem,
                std::string(lowerWords.noun) + "s with no " + upperWords.noun + apart + "above", 0,
                Unpaired(library, lower, distance));
  figures.Count(std::string(upperWords.pairStem) + "-without-" + lowerWords.pairStem,
                std::string(upperWords.noun) + "s with no " + lowerWords.noun + apart + "below", 0,
                Unpaired(library, upper, -distance));
}

// Each phrase ends with an opening quote; AddPatternFigures appends the pattern's text and the
// closing quote, as in: help texts ending "."
const char* Describe(Where where) {
  switch (where) {
    case Where::kBegins:
      return " beginning \"";
    case Where::kEnds:
      return " ending \"";
    case Where::kContains:
      return " containing \"";
    case Where::kWhole:
      return " reading \"";
  }
  // Reached only for a value that is none of the enumerators.
  return "";
}

bool Matches(std::u16string_view t, const TextPattern& p) {
  switch (p.where) {
    case Where::kBegins:
      return StartsWith(t, p.text);
    case Where::kEnds:
      return EndsWith(t, p.text);
    case Where::kContains:
      return Contains(t, p.text);
    case Where::kWhole:
      return Equals(t, p.text);
  }
  return false;
}

}  // namespace

void AddNameTableFigures(FigureList& figures, const StringLibrary& library,
                         const NameTableReport& report) {
  const NameTable& table = report.table;
  const Texts names = TextsBetween(library, table.names.first, table.names.last);
  const Texts paired = TextsBetween(library, table.paired.first, table.paired.last);
  // A positive distance puts the paired texts above the names. With -500 they lie below, so they
  // are reported first and PairingFigures gets 500.
  const bool namesFirst = table.pairedDistance > 0;
  if (namesFirst) {
    NameFigures(figures, names, report);
    PairingFigures(figures, library, names, report.names, paired, report.paired,
                   table.pairedDistance);
  } else {
    PairedFigures(figures, paired, report);
    PairingFigures(figures, library, paired, report.paired, names, report.names,
                   -table.pairedDistance);
  }
  // This callback gets the names in both orders, even when the paired texts were reported first.
  if (report.afterPairing) report.afterPairing(figures, names);
  if (namesFirst)
    PairedFigures(figures, paired, report);
  else
    NameFigures(figures, names, report);
}

void AddPatternFigures(FigureList& figures, const Texts& texts, const std::string& noun,
                       const std::vector<TextPattern>& patterns) {
  // The patterns are independent of each other: a text that fits two of them is counted in both
  // figures.
  for (const TextPattern& p : patterns)
    figures.Count(p.name, noun + Describe(p.where) + p.text + "\"", p.texts,
                  NumbersWhere(texts, [&](std::u16string_view t) { return Matches(t, p); }));
}

}  // namespace corvmsg_rules
