#include "corvmsg_rules/table_layout.h"

namespace corvmsg_rules {
namespace {

constexpr bool Inside(const NumberRange& inner, const NumberRange& outer) {
  return inner.first >= outer.first && inner.last <= outer.last;
}

constexpr bool InsideABand(const NumberRange& range) {
  for (const NumberRange& band : kBands)
    if (Inside(range, band)) return true;
  return false;
}

// The layout holds together: bands apart from each other, every smaller
// range and every protected range inside one band, name tables as long as
// their paired texts.
constexpr bool Consistent() {
  for (const NumberRange& a : kBands) {
    if (a.first > a.last) return false;
    for (const NumberRange& b : kBands)
      if (&a != &b && a.first <= b.last && b.first <= a.last) return false;
  }
  for (const NumberRange& range : kRangesInBands)
    if (!InsideABand(range)) return false;
  for (const ProtectedRange& p : kProtectedRanges)
    if (!InsideABand(p.range)) return false;
  for (const NameTable& t : {kCommandNames, kScriptVariables})
    if (t.paired.last - t.paired.first != t.names.last - t.names.first) return false;
  return true;
}
static_assert(Consistent());

}  // namespace

std::string NumberRange::Span() const { return std::to_string(first) + "-" + std::to_string(last); }

const ProtectedRange* FindProtectedRange(uint16_t number) {
  for (const ProtectedRange& p : kProtectedRanges)
    if (p.range.Holds(number)) return &p;
  return nullptr;
}

}  // namespace corvmsg_rules
