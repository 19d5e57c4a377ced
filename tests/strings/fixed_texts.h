// The texts whose wording is fixed, read once from fixed_texts.tsv: the
// contract every build of corvmsg.dll keeps byte for byte. Every other text
// lives only in the sources (strings/*.rc, strings/variables.tsv).
#pragma once

#include <cstdint>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

// The escapes of the table: \n, \r, \t and \\.
inline std::string UnescapeFixedText(const std::string& text, int line) {
  std::string out;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] != '\\') {
      out += text[k];
      continue;
    }
    const char next = k + 1 < text.size() ? text[++k] : '\0';
    switch (next) {
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case '\\':
        out += '\\';
        break;
      default:
        throw std::runtime_error(std::string(FIXED_TEXTS) + ":" + std::to_string(line) +
                                 ": unknown escape");
    }
  }
  return out;
}

// Number -> text (UTF-8); a malformed row or a number twice stops the tests.
inline const std::map<uint16_t, std::string>& FixedTexts() {
  static const std::map<uint16_t, std::string> kTexts = [] {
    std::ifstream in(FIXED_TEXTS);
    if (!in) throw std::runtime_error(std::string(FIXED_TEXTS) + ": cannot read");
    std::map<uint16_t, std::string> table;
    std::string row;
    for (int line = 1; std::getline(in, row); ++line) {
      if (row.empty() || row.starts_with('#')) continue;
      const auto tab = row.find('\t');
      const std::string where = std::string(FIXED_TEXTS) + ":" + std::to_string(line);
      if (tab == std::string::npos || tab == 0) throw std::runtime_error(where + ": no number");
      const unsigned long number = std::stoul(row.substr(0, tab));
      if (number > 0xFFFF) throw std::runtime_error(where + ": number out of range");
      if (!table
               .emplace(static_cast<uint16_t>(number), UnescapeFixedText(row.substr(tab + 1), line))
               .second)
        throw std::runtime_error(where + ": number " + std::to_string(number) + " twice");
    }
    return table;
  }();
  return kTexts;
}

// The fixed texts numbered first to last.
inline std::map<uint16_t, std::string> FixedTextsIn(uint16_t first, uint16_t last) {
  const auto& all = FixedTexts();
  return {all.lower_bound(first), all.upper_bound(last)};
}
