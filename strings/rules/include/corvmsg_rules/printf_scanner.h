// Reads the conversions of the standard formatted-output functions in a
// text: "%" [flags] [width] ["." precision] [length] conversion.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvmsg_rules {

struct Conversion {
  size_t offset = 0;    // of the "%"
  std::string spec;     // as written, e.g. "%.150Fs"
  char conversion = 0;  // the conversion letter, 0 when the spec is malformed
};

struct FormatScan {
  std::vector<Conversion> conversions;  // well-formed conversions, in order
  std::vector<Conversion> malformed;  // a "%" that starts no conversion (spec up to where it broke)
  size_t doublePercents = 0;          // "%%", the escaped percent sign
};

FormatScan ScanFormat(std::u16string_view text);

}  // namespace corvmsg_rules
