// Figures of the whole table: texts, stored blocks, the bands and the ranges
// inside them, and how numbers are allocated in the message bands.
#include <map>

#include "figures.h"

namespace corvmsg_rules {
namespace {

// Both ends are inclusive, and texts may be smaller than the span: 1024-1200 covers 177 numbers
// but holds 10 texts.
struct Range {
  uint16_t first, last;
  long texts;
  const char* content;
};

// Every number outside these bands holds no text.
constexpr Range kBands[] = {
    {16, 119, 104, "element records"},
    {256, 260, 5, "data set names"},
    {273, 285, 13, "reserved selection names"},
    {1024, 1200, 10, "confirmation questions"},
    {2048, 2060, 13, "menu labels"},
    {4096, 6177, 163, "status and progress messages"},
    {8192, 10322, 299, "captions, keyword lists, file and parameter names"},
    {12288, 18784, 494, "error and warning messages, floating-point and common dialog texts"},
    {20004, 20093, 46, "socket error texts"},
    {21001, 21004, 4, "host-name look-up error texts"},
    {20480, 20687, 208, "command help texts"},
    {20736, 20943, 208, "command names"},
    {24576, 25179, 603, "script variable names"},
    {26624, 27227, 603, "script variable descriptions"},
};

// Ranges inside the prompt, status and error bands.
constexpr Range kRanges[] = {
    {4096, 5952, 140, "status and log texts"},
    {5968, 5981, 14, "back-end module names"},
    {6144, 6150, 7, "properties import and export"},
    {6176, 6177, 2, "orbital energies"},
    {12352, 12358, 7, "floating-point texts"},
    {18177, 18217, 29, "common dialog error texts"},
};

// Bands whose numbers are allocated as base numbers and variants.
constexpr Range kMessageBands[] = {
    {1024, 1200, 10, ""},
    {4096, 6177, 163, ""},
    {8192, 10322, 299, ""},
    {12288, 18784, 494, ""},
};

// The result becomes part of a figure's name, such as "band-16-119", so changing a range's limits
// also renames its figure.
std::string span(const Range& r) { return std::to_string(r.first) + "-" + std::to_string(r.last); }

std::vector<uint32_t> numbersOf(const std::vector<NumberedText>& texts) {
  std::vector<uint32_t> numbers;
  for (const NumberedText& t : texts) numbers.push_back(t.number);
  return numbers;
}

// Tests each band in turn because kBands is not sorted by number: 21001-21004 stands before
// 20480-20687.
bool inAnyBand(uint16_t number) {
  for (const Range& band : kBands)
    if (number >= band.first && number <= band.last) return true;
  return false;
}

}  // namespace

// Several targets depend on each other and must change together. The band counts in kBands add up
// to the 2773 of "texts", and the four parts of 4096-6177 in kRanges add up to that band's 163
// (140 + 14 + 7 + 2).
Figures tableFigures(const StringLibrary& library) {
  FigureList figures;
  const std::vector<NumberedText> texts = storedTexts(library);
  figures.count("texts", "numbers that hold a text", 2773, numbersOf(texts));

  // A Windows string block n holds the 16 numbers from (n - 1) * 16. Block 2 therefore starts at
  // 16, where the first band begins, and block 1702 covers 27216-27231, which includes the last
  // variable description at 27227.
  std::vector<uint32_t> blocks;
  for (const StringBlock& block : library.stringBlocks()) blocks.push_back(block.number);
  figures.count("stored-blocks", "string blocks stored in the library", 661, blocks);
  // Taking the front as the lowest and the back as the highest relies on the blocks being listed
  // in ascending order. An empty library yields 0, which misses the target, instead of reading
  // from an empty vector.
  figures.value("lowest-block", "number of the lowest stored block", 2,
                blocks.empty() ? 0 : blocks.front());
  figures.value("highest-block", "number of the highest stored block", 1702,
                blocks.empty() ? 0 : blocks.back());

  for (const Range& band : kBands)
    figures.count("band-" + span(band), std::string("texts in the band: ") + band.content,
                  band.texts, numbersOf(textsBetween(library, band.first, band.last)));
  // The band counts alone cannot show a text at a stray number, so such texts are gathered here
  // against a target of 0.
  std::vector<uint32_t> outside;
  for (const NumberedText& t : texts)
    if (!inAnyBand(t.number)) outside.push_back(t.number);
  figures.count("outside-bands", "texts at numbers outside every band", 0, outside);

  for (const Range& range : kRanges)
    figures.count("range-" + span(range), std::string("texts in the range: ") + range.content,
                  range.texts, numbersOf(textsBetween(library, range.first, range.last)));
  // The target follows from the tables above: 494 error texts less 7 floating-point and 29 common
  // dialog texts leaves 458. The limits are repeated as literals here, so they must stay in step
  // with kRanges.
  std::vector<uint32_t> ownErrors;
  for (const NumberedText& t : textsBetween(library, 12288, 18784))
    if (!(t.number >= 12352 && t.number <= 12358) && !(t.number >= 18177 && t.number <= 18217))
      ownErrors.push_back(t.number);
  figures.count("own-error-texts",
                "texts of 12288-18784 outside the floating-point and common dialog ranges", 458,
                ownErrors);

  // Each text goes into exactly one of the two lists, so their targets 115 and 25 add up to the
  // 140 of range 4096-5952. For example, 4112 is a base number and 4113 is not.
  std::vector<uint32_t> statusAtBase, statusElsewhere;
  for (const NumberedText& t : textsBetween(library, 4096, 5952))
    (t.number % 16 == 0 ? statusAtBase : statusElsewhere).push_back(t.number);
  figures.count("status-at-base", "status texts of 4096-5952 at a multiple of 16", 115,
                statusAtBase);
  figures.count("status-inside-block", "status texts of 4096-5952 at other numbers", 25,
                statusElsewhere);
  return figures.take();
}

// Groups the texts of the message bands into blocks of 16 numbers and counts which offsets are in
// use. A block's base number is a multiple of 16; the other 15 offsets are its variants.
Figures allocationFigures(const StringLibrary& library) {
  std::vector<NumberedText> texts;
  for (const Range& band : kMessageBands)
    for (const NumberedText& t : textsBetween(library, band.first, band.last)) texts.push_back(t);

  std::map<uint32_t, std::vector<uint16_t>>
      offsetsByBlock;  // block base number -> offsets holding a text
  std::vector<uint32_t> atBasePlus8, atOtherOffsets;
  // For number 4104 the offset is 8 and the block base 4096, so it is listed under base plus 8.
  // Offset 0 enters neither list, as base texts are counted per block below.
  for (const NumberedText& t : texts) {
    const uint16_t offset = t.number % 16;
    offsetsByBlock[t.number - offset].push_back(offset);
    if (offset == 8)
      atBasePlus8.push_back(t.number);
    else if (offset != 0)
      atOtherOffsets.push_back(t.number);
  }
  std::vector<uint32_t> blocks, withBase, onlyBase;
  // A block gets an entry when its first text is seen, so offsets is never empty here. Testing
  // just front() for 0 works because the texts arrive in number order, which puts a base text
  // first.
  for (const auto& [base, offsets] : offsetsByBlock) {
    blocks.push_back(base);
    if (offsets.front() == 0) withBase.push_back(base);
    if (offsets.size() == 1 && offsets.front() == 0) onlyBase.push_back(base);
  }

  FigureList figures;
  const std::string where = " in the message bands 1024-1200, 4096-6177, 8192-10322, 12288-18784";
  figures.count("message-texts", "texts" + where, 966, [&] {
    std::vector<uint32_t> n;
    for (const NumberedText& t : texts) n.push_back(t.number);
    return n;
  }());
  // Of the 542 blocks, 537 have a base text, which leaves 5 with variants alone. Taking away the
  // 434 that hold just their base text leaves 103 with both.
  figures.count("message-blocks", "blocks holding a text" + where + " (listed by base number)", 542,
                blocks);
  figures.count("blocks-with-base-text", "of those, blocks with a text at their base number", 537,
                withBase);
  figures.count("blocks-with-base-text-only",
                "of those, blocks holding nothing but their base text", 434, onlyBase);
  figures.count("texts-at-base-plus-8", "message texts at base + 8", 43, atBasePlus8);
  // A block has at most one base text, so the targets tie together: 537 base texts, 43 at base + 8
  // and 386 elsewhere make the 966 message texts.
  figures.count("texts-at-other-offsets", "message texts neither at the base nor at base + 8", 386,
                atOtherOffsets);
  return figures.take();
}

}  // namespace corvmsg_rules
