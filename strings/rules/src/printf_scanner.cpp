#include "corvmsg_rules/printf_scanner.h"

namespace corvmsg_rules {
namespace {

bool IsFlag(char16_t c) { return c == u'-' || c == u'+' || c == u' ' || c == u'#' || c == u'0'; }

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool IsConversion(char16_t c) {
  return c < 0x80 && std::string_view("diouxXeEfFgGaAcCsSpn").find(static_cast<char>(c)) !=
                         std::string_view::npos;
}

// Length marks: h, hh, l, ll, L, and the size marks F and N that the
// application's texts use before "s" ("%Fs": a text, as "%s").
size_t LengthMark(std::u16string_view rest) {
  if (rest.starts_with(u"hh") || rest.starts_with(u"ll")) return 2;
  if (!rest.empty() && std::u16string_view(u"hlLFN").find(rest[0]) != std::u16string_view::npos) {
    // "F" or "N" with no conversion after it is itself the conversion ("%F" a real).
    if ((rest[0] == u'F' || rest[0] == u'N') && (rest.size() < 2 || !IsConversion(rest[1])))
      return 0;
    return 1;
  }
  return 0;
}

}  // namespace

FormatScan ScanFormat(std::u16string_view text) {
  FormatScan scan;
  size_t i = 0;
  while ((i = text.find(u'%', i)) != text.npos) {
    const size_t start = i++;
    if (i < text.size() && text[i] == u'%') {
      ++scan.doublePercents;
      ++i;
      continue;
    }
    while (i < text.size() && IsFlag(text[i])) ++i;
    if (i < text.size() && text[i] == u'*')
      ++i;
    else
      while (i < text.size() && IsDigit(text[i])) ++i;
    if (i < text.size() && text[i] == u'.') {
      ++i;
      if (i < text.size() && text[i] == u'*')
        ++i;
      else
        while (i < text.size() && IsDigit(text[i])) ++i;
    }
    i += LengthMark(text.substr(i));
    Conversion c;
    c.offset = start;
    const bool complete = i < text.size() && IsConversion(text[i]);
    if (complete) c.conversion = static_cast<char>(text[i++]);
    for (size_t k = start; k < i; ++k) c.spec += text[k] < 0x80 ? static_cast<char>(text[k]) : '?';
    if (!complete && i < text.size())  // show the character that broke it
      c.spec += text[i] < 0x80 ? static_cast<char>(text[i]) : '?';
    (complete ? scan.conversions : scan.malformed).push_back(c);
  }
  return scan;
}

}  // namespace corvmsg_rules
