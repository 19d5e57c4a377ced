// The numbers a resource script of strings/ gives a text, read from the
// script the build compiles: what a table test holds the built library to.
#pragma once

#include <cctype>
#include <cstdint>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>

// Every number that starts an entry line ("  12288, \"...\"") of
// strings/`script`; an unreadable script stops the tests.
inline std::set<uint16_t> NumbersInScript(const std::string& script) {
  const std::string path = std::string(STRINGS_FOLDER) + "/" + script;
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot read");
  std::set<uint16_t> numbers;
  std::string line;
  for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
    const auto first = line.find_first_not_of(' ');
    if (first == std::string::npos || !std::isdigit(static_cast<unsigned char>(line[first])))
      continue;
    const auto comma = line.find(',', first);
    if (comma == std::string::npos || line.find('"', comma) == std::string::npos) continue;
    const unsigned long number = std::stoul(line.substr(first, comma - first));
    if (number > 0xFFFF)
      throw std::runtime_error(path + ":" + std::to_string(lineNumber) + ": number out of range");
    numbers.insert(static_cast<uint16_t>(number));
  }
  return numbers;
}
