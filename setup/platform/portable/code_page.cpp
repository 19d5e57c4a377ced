#include "platform/portable/code_page.h"

namespace platform {

char16_t FoldCase(char16_t c) {
  // ASCII, Latin-1 and the Latin letters that Windows-1252 adds.
  if (c >= u'a' && c <= u'z') return c - 0x20;
  // 0xF7 is the division sign, which has no capital.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  // These capitals do not sit 0x20 below their small letters.
  switch (c) {
    case 0x00FF:
      return 0x0178;
    case 0x0153:
      return 0x0152;
    case 0x0161:
      return 0x0160;
    case 0x017E:
      return 0x017D;
    default:
      return c;
  }
}

bool NamesEqual(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

}  // namespace platform
