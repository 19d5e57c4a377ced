// Figures of the characters and markup of all texts: line breaks, tabs,
// menu marks, sentence gaps, blanks at the ends, the three letters beyond
// ASCII and the text lengths.
#include <algorithm>

#include "corvmsg_rules/mnemonic.h"
#include "corvmsg_rules/sentence_gaps.h"
#include "corvmsg_rules/table_layout.h"
#include "figures.h"

namespace corvmsg_rules {
namespace {

// Every "&" of a text falls under exactly one of the three counts, and a pair "&&" counts once.
// "&File && &" gives one mark, one literal and one stray, the last because nothing follows it.
struct Ampersands {
  size_t marks = 0;     // "&" before a letter or digit
  size_t literals = 0;  // "&&"
  size_t stray = 0;     // any other "&"
};

// Reads from left to right and takes pairs first, so the reading of an "&" depends on those before
// it: "&&&A" is one literal followed by one mark.
Ampersands CountAmpersands(std::u16string_view text) {
  Ampersands a;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'&') continue;
    // The pair test has to come before the mark test, and the extra ++i steps over the second "&".
    // Without that step "&&A" would count as a literal and also as a mark. The bounds test keeps
    // an "&" at the very end from reading past the text.
    if (i + 1 < text.size() && text[i + 1] == u'&')
      ++a.literals, ++i;
    else if (i + 1 < text.size() && CanUnderline(text[i + 1], MnemonicLetters::kAscii))
      ++a.marks;
    else
      ++a.stray;
  }
  return a;
}

using Texts = std::vector<NumberedText>;

bool Has(std::u16string_view text, std::u16string_view part) {
  return text.find(part) != text.npos;
}

void LineBreakFigures(FigureList& figures, const Texts& texts) {
  figures.Count("line-feed", "texts with a line feed", 15,
                NumbersWhere(texts, [](std::u16string_view t) { return Has(t, u"\n"); }));
  // back() needs a non-empty text, as do front() and back() in BlankFigures.
  figures.Count("line-feed-at-end", "texts ending with a line feed", 5,
                NumbersWhere(texts, [](std::u16string_view t) { return t.back() == u'\n'; }));
  figures.Count("line-feed-carriage-return", "texts with LF followed by CR", 4,
                NumbersWhere(texts, [](std::u16string_view t) { return Has(t, u"\n\r"); }));
  // A text with LF CR necessarily has a CR, so the equal expected counts here and in the figure
  // above mean that no text has a CR without also having an LF CR. A text with only CR LF would
  // raise this figure but not that one.
  figures.Count("carriage-return", "texts with a CR (only in LF CR)", 4,
                NumbersWhere(texts, [](std::u16string_view t) { return Has(t, u"\r"); }));
  figures.Count("tab", "texts with a tab", 2,
                NumbersWhere(texts, [](std::u16string_view t) { return Has(t, u"\t"); }));
}

void AmpersandFigures(FigureList& figures, const Texts& texts) {
  std::vector<uint32_t> marked, markOccurrences, literal, stray;
  for (const NumberedText& t : texts) {
    const Ampersands a = CountAmpersands(t.text);
    if (a.marks) marked.push_back(t.number);
    // Adds the text's number once per mark, whereas marked takes it once per text: "&A &B" adds
    // two entries here and one there. This is how 13 marks can stand in 9 texts.
    markOccurrences.insert(markOccurrences.end(), a.marks, t.number);
    literal.insert(literal.end(), a.literals, t.number);
    stray.insert(stray.end(), a.stray, t.number);
  }
  figures.Count("mnemonic-marks", "& before a letter or digit (a text listed once per mark)", 13,
                markOccurrences);
  figures.Count("texts-with-mnemonic", "texts with at least one such mark", 9, marked);
  figures.Count("literal-ampersand", "occurrences of &&", 1, literal);
  figures.Count("stray-ampersand", "& neither a mark nor part of &&", 0, stray);
}

void BlankFigures(FigureList& figures, const Texts& texts) {
  // Builds the test for one exact width. A text with gaps of one and of two blanks meets both
  // figures, and one whose only gap is three blanks meets neither. The inner lambda must hold
  // width by value, because it is used after withGap has returned.
  auto withGap = [](size_t width) {
    return [width](std::u16string_view t) {
      const std::vector<size_t> gaps = SentenceGaps(t);
      return std::find(gaps.begin(), gaps.end(), width) != gaps.end();
    };
  };
  figures.Count("two-blank-sentence-gap",
                std::string("texts with a gap of exactly two blanks; ") + kSentenceGapDefinition,
                54, NumbersWhere(texts, withGap(2)));
  figures.Count("one-blank-sentence-gap", "texts with a gap of exactly one blank, as above", 13,
                NumbersWhere(texts, withGap(1)));
  figures.Count("leading-blank", "texts beginning with a blank", 5,
                NumbersWhere(texts, [](std::u16string_view t) { return t.front() == u' '; }));
  // Looks at the last character only, so blanks before a closing line feed do not count.
  figures.Count("trailing-blank", "texts ending with a blank", 0,
                NumbersWhere(texts, [](std::u16string_view t) { return t.back() == u' '; }));
}

void LetterFigures(FigureList& figures, const Texts& texts) {
  // The expected numbers come from the table in table_layout.h, so a changed text that adds or
  // drops such a letter needs its row there changed too. For U+00C5 the loop expects 8 occurrences
  // in 6 texts.
  for (const LetterBeyondAscii& letter : kLettersBeyondAscii) {
    std::vector<uint32_t> occurrences;
    for (const NumberedText& t : texts)
      occurrences.insert(occurrences.end(),
                         static_cast<size_t>(std::count(t.text.begin(), t.text.end(), letter.c)),
                         t.number);
    figures.Count(
        std::string("occurrences-") + letter.name,
        std::string("occurrences of ") + letter.name + " (a text listed once per occurrence)",
        letter.occurrences, occurrences);
    figures.Count(
        std::string("texts-with-") + letter.name, std::string("texts with ") + letter.name,
        letter.texts,
        NumbersWhere(texts, [&](std::u16string_view t) { return t.find(letter.c) != t.npos; }));
  }
}

void LengthFigures(FigureList& figures, const Texts& texts) {
  // Starting at SIZE_MAX lets the first text set the minimum. With no texts both lengths stay 0.
  size_t shortest = texts.empty() ? 0 : SIZE_MAX, longest = 0;
  for (const NumberedText& t : texts)
    shortest = std::min(shortest, t.text.size()), longest = std::max(longest, t.text.size());
  // The measured length is passed on its own, because the list names the texts that have this
  // length and its size says nothing about the length.
  figures.Value("shortest-text", "characters (UTF-16 code units) of the shortest text",
                static_cast<long>(kShortestText), static_cast<long>(shortest),
                NumbersWhere(texts, [&](std::u16string_view t) { return t.size() == shortest; }));
  // The longest text takes the whole of the limit.
  figures.Value("longest-text", "characters of the longest text", static_cast<long>(kLongestText),
                static_cast<long>(longest),
                NumbersWhere(texts, [&](std::u16string_view t) { return t.size() == longest; }));
}

}  // namespace

Figures CharacterFigures(const StringLibrary& library) {
  const Texts texts = StoredTexts(library);
  FigureList figures;
  LineBreakFigures(figures, texts);
  AmpersandFigures(figures, texts);
  BlankFigures(figures, texts);
  LetterFigures(figures, texts);
  LengthFigures(figures, texts);
  return figures.Take();
}

}  // namespace corvmsg_rules
