// Fills the texts of two string libraries with the same arguments through the
// C runtime's own _snprintf (msvcrt.dll), as the application fills its texts:
// an English library and a translation of it.
// Usage: format_texts <english.dll> <translated.dll> <placeholders> <output>
// <placeholders> holds one line per text, "<number> <spec> <spec> ...", the
// placeholders of its English text in order. <output> gets one line per text:
//   <number> TAB <English, filled> TAB <result> TAB <translation, filled> TAB <result>
//            TAB <each placeholder filled alone> ...
// with the texts escaped as the string dumps escape them.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "string_dump_format.h"

namespace {

using Snprintf = int(__cdecl*)(char*, size_t, const char*, ...);

constexpr int kSlots = 12;
constexpr int kBuffer = 4096;
const char* const kTexts[kSlots] = {"alpha", "beta",  "gamma", "delta", "epsilon", "zeta",
                                    "eta",   "theta", "iota",  "kappa", "lambda",  "mu"};

// One argument per placeholder, by its conversion letter. Every argument
// travels as a 64-bit slot: in the x64 calling convention a variadic
// callee reads each argument, a double included, from its own 8-byte slot.
uint64_t Argument(const std::string& spec, int index) {
  switch (spec.back()) {
    case 's':
    case 'S':
      return reinterpret_cast<uintptr_t>(kTexts[index]);
    case 'c':
      return static_cast<uint64_t>('A' + index);
    case 'e':
    case 'f':
    case 'g': {
      const double value = 1.5 + 0.25 * index + 1000.0 * index;
      uint64_t bits = 0;
      std::memcpy(&bits, &value, sizeof bits);
      return bits;
    }
    default:
      return static_cast<uint64_t>(1000 + 37 * index);
  }
}

std::string Fill(Snprintf snprintf, const char* format, const uint64_t (&slots)[kSlots],
                 int& result) {
  std::vector<char> buffer(kBuffer, '\0');
  result =
      snprintf(buffer.data(), kBuffer - 1, format, slots[0], slots[1], slots[2], slots[3], slots[4],
               slots[5], slots[6], slots[7], slots[8], slots[9], slots[10], slots[11]);
  return string_dump::Escape(buffer.data(), std::strlen(buffer.data()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr,
                 "usage: format_texts <english.dll> <translated.dll> <placeholders> <output>\n");
    return 2;
  }
  const auto crt = reinterpret_cast<Snprintf>(
      reinterpret_cast<void*>(GetProcAddress(LoadLibraryA("msvcrt.dll"), "_snprintf")));
  HMODULE english = LoadLibraryExA(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE);
  HMODULE translated = LoadLibraryExA(argv[2], nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (crt == nullptr || english == nullptr || translated == nullptr) {
    std::fprintf(stderr, "format_texts: cannot load msvcrt's _snprintf or a library (%lu)\n",
                 GetLastError());
    return 1;
  }
  std::ifstream placeholders(argv[3]);
  std::ofstream out(argv[4], std::ios::binary);
  for (std::string line; std::getline(placeholders, line);) {
    std::istringstream fields(line);
    unsigned number = 0;
    fields >> number;
    std::vector<std::string> specs;
    for (std::string spec; fields >> spec;) specs.push_back(spec);
    if (specs.size() > kSlots) {
      std::fprintf(stderr, "format_texts: %u has more than %d placeholders\n", number, kSlots);
      return 1;
    }
    uint64_t slots[kSlots] = {};
    for (size_t i = 0; i < specs.size(); ++i) slots[i] = Argument(specs[i], static_cast<int>(i));

    char englishText[kBuffer], translatedText[kBuffer];
    LoadStringA(english, number, englishText, kBuffer);
    LoadStringA(translated, number, translatedText, kBuffer);
    int englishResult = 0, translatedResult = 0;
    out << number << '\t';
    out << Fill(crt, englishText, slots, englishResult);
    out << '\t' << englishResult << '\t' << Fill(crt, translatedText, slots, translatedResult)
        << '\t' << translatedResult;
    for (size_t i = 0; i < specs.size(); ++i) {
      uint64_t alone[kSlots] = {slots[i]};
      int ignored = 0;
      out << '\t' << Fill(crt, specs[i].c_str(), alone, ignored);
    }
    out << '\n';
  }
  return 0;
}
