/*
 * Puts one printf conversion into words, starting from a phrase for its letter and adding what the
 * length mark and precision say. Finding the conversions is left to the shared format scanner,
 * whose list PlaceholdersOf passes on.
 */
#include "placeholders.h"

#include <array>
#include <utility>

namespace corvmsg_translation {
namespace {

// By conversion letter; the length mark ("l", "F") and precision add to it.
constexpr std::array<std::pair<char, std::string_view>, 12> kKinds = {{
    {'s', "a text"},
    {'S', "a text"},
    {'c', "one character"},
    {'d', "an integer, decimal"},
    {'i', "an integer, decimal"},
    {'u', "an unsigned integer, decimal"},
    {'x', "an integer, lower-case hexadecimal"},
    {'X', "an integer, upper-case hexadecimal"},
    {'o', "an integer, octal"},
    {'f', "a floating-point number, fixed decimals"},
    {'g', "a floating-point number, shortest form"},
    {'e', "a floating-point number, exponent form"},
}};

}  // namespace

std::string DescribePlaceholder(const corvmsg_rules::Conversion& conversion) {
  // Stays as it is for a letter without a row in kKinds.
  std::string kind = "a value";
  for (const auto& [letter, words] : kKinds)
    if (letter == conversion.conversion) kind = words;
  const std::string& spec = conversion.spec;
  if (spec.find('l') != std::string::npos) kind += " (32-bit)";
  const size_t point = spec.find('.');
  if (point != std::string::npos) {
    // Collects the digits after the point: "%.2f" gives "2", so the phrase ends in "fixed
    // decimals, 2 decimals".
    size_t end = point + 1;
    while (end < spec.size() && spec[end] >= '0' && spec[end] <= '9') ++end;
    const std::string digits = spec.substr(point + 1, end - point - 1);
    // For 's' the precision caps the length: "%.40s" adds "at most 40 characters of it".
    if (conversion.conversion == 's')
      kind += ", at most " + digits + " characters of it";
    else if (conversion.conversion == 'g')
      kind += ", " + digits + " significant digits";
    else
      kind += ", " + digits + (digits == "1" ? " decimal" : " decimals");
  }
  return kind;
}

std::vector<corvmsg_rules::Conversion> PlaceholdersOf(std::u16string_view text) {
  return corvmsg_rules::ScanFormat(text).conversions;
}

}  // namespace corvmsg_translation
