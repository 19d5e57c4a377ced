// Figures of the whole table: texts, stored blocks, the bands and the ranges
// inside them, and how numbers are allocated in the message bands.
#include <map>

#include "corvmsg_rules/table_layout.h"
#include "figures.h"

namespace corvmsg_rules {
namespace {

std::vector<uint32_t> NumbersOf(const std::vector<NumberedText>& texts) {
  std::vector<uint32_t> numbers;
  numbers.reserve(texts.size());
  for (const NumberedText& t : texts) numbers.push_back(t.number);
  return numbers;
}

std::vector<NumberedText> TextsIn(const StringLibrary& library, const NumberRange& range) {
  return TextsBetween(library, range.first, range.last);
}

bool InAnyBand(uint16_t number) {
  for (const NumberRange& band : kBands)
    if (band.Holds(number)) return true;
  return false;
}

}  // namespace

// Counts the same texts several ways: all together, by band, by range inside a band, and by place
// within a block. Count is handed the list of numbers behind a figure, not a bare total.
Figures TableFigures(const StringLibrary& library) {
  FigureList figures;
  const std::vector<NumberedText> texts = StoredTexts(library);
  figures.Count("texts", "numbers that hold a text", 2773, NumbersOf(texts));

  std::vector<uint32_t> blocks;
  for (const StringBlock& block : library.StringBlocks()) blocks.push_back(block.number);
  figures.Count("stored-blocks", "string blocks stored in the library", 661, blocks);
  // front() and back() give the lowest and highest block as long as the blocks come in ascending
  // order; with no blocks the value is 0, since front() needs an element. Block n starts at number
  // (n - 1) * 16, so block 2 starts at 16 and block 1702 at 27216.
  figures.Value("lowest-block", "number of the lowest stored block", 2,
                blocks.empty() ? 0 : blocks.front());
  figures.Value("highest-block", "number of the highest stored block", 1702,
                blocks.empty() ? 0 : blocks.back());

  // The bands do not overlap (table_layout.cpp asserts it at compile time), so a text counts in
  // one band at most, and the bands plus outside-bands add up to the figure texts.
  for (const NumberRange& band : kBands)
    figures.Count("band-" + band.Span(), "texts in the band: " + std::string(band.content),
                  band.texts, NumbersOf(TextsIn(library, band)));
  std::vector<uint32_t> outside;
  for (const NumberedText& t : texts)
    if (!InAnyBand(t.number)) outside.push_back(t.number);
  figures.Count("outside-bands", "texts at numbers outside every band", 0, outside);

  // These ranges lie inside bands, so their texts were already counted above; do not add them to
  // the band figures.
  for (const NumberRange& range : kRangesInBands)
    figures.Count("range-" + range.Span(), "texts in the range: " + std::string(range.content),
                  range.texts, NumbersOf(TextsIn(library, range)));
  std::vector<uint32_t> ownErrors;
  for (const NumberedText& t : TextsIn(library, kErrorMessages))
    if (!kFloatingPointErrors.Holds(t.number) && !kCommonDialogErrors.Holds(t.number))
      ownErrors.push_back(t.number);
  figures.Count("own-error-texts",
                "texts of " + kErrorMessages.Span() + " outside " + kFloatingPointErrors.Span() +
                    " and " + kCommonDialogErrors.Span(),
                458, ownErrors);

  // The conditional picks the list to push into: 32 is a multiple of 16 and goes to statusAtBase,
  // 33 to statusElsewhere. Together the two lists cover the whole range, 115 + 25 = 140 texts by
  // the numbers given below.
  std::vector<uint32_t> statusAtBase, statusElsewhere;
  for (const NumberedText& t : TextsIn(library, kStatusAndLogTexts))
    (t.number % 16 == 0 ? statusAtBase : statusElsewhere).push_back(t.number);
  figures.Count("status-at-base",
                "status texts of " + kStatusAndLogTexts.Span() + " at a multiple of 16", 115,
                statusAtBase);
  figures.Count("status-inside-block",
                "status texts of " + kStatusAndLogTexts.Span() + " at other numbers", 25,
                statusElsewhere);
  return figures.Take();
}

Figures AllocationFigures(const StringLibrary& library) {
  std::vector<NumberedText> texts;
  std::string where = " in the message bands";
  // Gathers the texts and spells out the bands for the definitions in one pass. Comparing the
  // address of band with the start of the array finds the first band, which gets a blank in front
  // where later ones get a comma; this needs the loop variable to stay a reference.
  for (const NumberRange& band : kMessageBands) {
    for (const NumberedText& t : TextsIn(library, band)) texts.push_back(t);
    where += (&band == kMessageBands ? " " : ", ") + band.Span();
  }

  std::map<uint32_t, std::vector<uint16_t>>
      offsetsByBlock;  // block base number -> offsets holding a text
  std::vector<uint32_t> atBasePlus8, atOtherOffsets;
  for (const NumberedText& t : texts) {
    // Offset is the place within a block of 16 and number - offset the block's base: 1000 has
    // offset 8 and base 992.
    const uint16_t offset = t.number % 16;
    offsetsByBlock[t.number - offset].push_back(offset);
    // Offset 0 goes to neither list, since base texts are counted by block through withBase. A
    // block has one base number, so the figures below add up: 537 + 43 + 386 = 966.
    if (offset == 8)
      atBasePlus8.push_back(t.number);
    else if (offset != 0)
      atOtherOffsets.push_back(t.number);
  }
  std::vector<uint32_t> blocks, withBase, onlyBase;
  for (const auto& [base, offsets] : offsetsByBlock) {
    // These are base numbers, not the block numbers of stored-blocks: base 992 belongs to block
    // 63.
    blocks.push_back(base);
    // An entry is created together with its first offset, so front() has an element. It is the
    // smallest offset as long as texts arrive in ascending order. Offsets {0} count in both lists,
    // {0, 8} in withBase alone, {3} in neither.
    if (offsets.front() == 0) withBase.push_back(base);
    if (offsets.size() == 1 && offsets.front() == 0) onlyBase.push_back(base);
  }

  FigureList figures;
  figures.Count("message-texts", "texts" + where, 966, NumbersOf(texts));
  figures.Count("message-blocks", "blocks holding a text" + where + " (listed by base number)", 542,
                blocks);
  figures.Count("blocks-with-base-text", "of those, blocks with a text at their base number", 537,
                withBase);
  figures.Count("blocks-with-base-text-only",
                "of those, blocks holding nothing but their base text", 434, onlyBase);
  figures.Count("texts-at-base-plus-8", "message texts at base + 8", 43, atBasePlus8);
  figures.Count("texts-at-other-offsets", "message texts neither at the base nor at base + 8", 386,
                atOtherOffsets);
  return figures.Take();
}

}  // namespace corvmsg_rules
