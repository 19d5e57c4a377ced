// Fills texts of a string library through each formatting function an
// application may reach for, so that a suite can tell which of them fill the
// texts' placeholders ("%Fs", "%.150Fs", "%ld", "%lx", "%g") as the texts
// mean them: msvcrt's _snprintf and _snwprintf; mingw-w64's own stdio; the
// Universal CRT (ucrtbase.dll); user32's wsprintfA and wsprintfW. The
// mingw-w64 and Universal CRT functions are also given each text with its
// text placeholders in the form every printf family reads alike ("%Fs" as
// "%s" in an 8-bit text, every text placeholder as "%ls" in a wide one).
// Usage: fill_placeholders <library> <cases> <output>
// <cases> holds one line per text, "<number> <argument> ...", each argument
// "s:<text>", "i:<integer>" or "f:<floating-point number>", in the order of
// the text's placeholders. <output> gets one line per text and function:
//   <number> TAB <function> TAB <result> TAB <filled text, escaped>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "string_dump_format.h"

namespace {

constexpr int kSlots = 8;
constexpr int kBuffer = 4096;
using Slots = uint64_t[kSlots];

using NarrowPrintf = int(__cdecl*)(char*, size_t, const char*, ...);
using WidePrintf = int(__cdecl*)(wchar_t*, size_t, const wchar_t*, ...);
using UcrtNarrow = int(__cdecl*)(uint64_t, char*, size_t, const char*, _locale_t, va_list);
using UcrtWide = int(__cdecl*)(uint64_t, wchar_t*, size_t, const wchar_t*, _locale_t, va_list);

// The options a program built against the Universal CRT passes with snprintf.
constexpr uint64_t kUcrtOptions =
    _CRT_INTERNAL_PRINTF_LEGACY_WIDE_SPECIFIERS | _CRT_INTERNAL_PRINTF_STANDARD_SNPRINTF_BEHAVIOR;

UcrtNarrow ucrtNarrow = nullptr;
UcrtWide ucrtWide = nullptr;

int UcrtSnprintf(char* buffer, size_t size, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const int result = ucrtNarrow(kUcrtOptions, buffer, size, format, nullptr, arguments);
  va_end(arguments);
  return result;
}

int UcrtSnwprintf(wchar_t* buffer, size_t size, const wchar_t* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const int result = ucrtWide(kUcrtOptions, buffer, size, format, nullptr, arguments);
  va_end(arguments);
  return result;
}

// wsprintfA/W take no buffer size: the buffer is larger than the 1024
// characters they write at most.
int WsprintfA(char* buffer, size_t, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const int result = wvsprintfA(buffer, format, arguments);
  va_end(arguments);
  return result;
}

int WsprintfW(wchar_t* buffer, size_t, const wchar_t* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const int result = wvsprintfW(buffer, format, arguments);
  va_end(arguments);
  return result;
}

// The text as every printf family reads it: in an 8-bit text "%Fs" as "%s"
// and "%.150Fs" as "%.150s"; in a wide text every text placeholder as "%ls"
// ("%.150ls"), since a wide "%s" takes a wide text in msvcrt but an 8-bit
// one in the C standard's functions. The texts hold no "%%", so each "%"
// begins a placeholder.
template <typename Char>
std::basic_string<Char> PortablePlaceholders(std::basic_string<Char> text) {
  for (size_t at = text.find(Char('%')); at != text.npos; at = text.find(Char('%'), at + 1)) {
    size_t end = at + 1;  // past the precision: "%.150Fs"
    while (end < text.size() &&
           (text[end] == Char('.') || (text[end] >= '0' && text[end] <= '9'))) {
      ++end;
    }
    if (end + 1 < text.size() && text[end] == Char('F') && text[end + 1] == Char('s')) {
      text.erase(end, 1);
    }
    if (sizeof(Char) > 1 && end < text.size() && text[end] == Char('s')) {
      text.insert(end, 1, Char('l'));
    }
  }
  return text;
}

// One argument of a case: texts in both widths, kept alive for the calls.
struct Argument {
  char kind;
  std::string narrow;
  std::wstring wide;
  uint64_t number;
};

Argument Parse(const std::string& field) {
  Argument argument{field.empty() ? '?' : field[0], field.substr(2), {}, 0};
  argument.wide.assign(argument.narrow.begin(), argument.narrow.end());
  if (argument.kind == 'i') {
    argument.number = static_cast<uint64_t>(std::stoll(argument.narrow));
  } else if (argument.kind == 'f') {
    // In the x64 calling convention a variadic callee reads a double from
    // its own 8-byte slot, as it reads an integer.
    const double value = std::stod(argument.narrow);
    std::memcpy(&argument.number, &value, sizeof value);
  }
  return argument;
}

// A text filled: what the function returned, and the text it wrote, escaped.
struct Filled {
  int result;
  std::string text;
};

template <typename Char, typename Printf>
Filled Fill(Printf printf, const std::basic_string<Char>& format, const Slots& slots) {
  std::vector<Char> buffer(kBuffer, Char(0));
  const int result = printf(buffer.data(), kBuffer - 1, format.c_str(), slots[0], slots[1],
                            slots[2], slots[3], slots[4], slots[5], slots[6], slots[7]);
  const std::basic_string<Char> filled(buffer.data());
  if constexpr (sizeof(Char) == 1) {
    return {result, string_dump::Escape(filled.data(), filled.size())};
  } else {
    return {result,
            string_dump::Escape(reinterpret_cast<const char16_t*>(filled.data()), filled.size())};
  }
}

FARPROC Function(const char* library, const char* name) {
  const HMODULE module = LoadLibraryA(library);
  return module != nullptr ? GetProcAddress(module, name) : nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: fill_placeholders <library> <cases> <output>\n");
    return 2;
  }
  const auto msvcrtNarrow =
      reinterpret_cast<NarrowPrintf>(reinterpret_cast<void*>(Function("msvcrt.dll", "_snprintf")));
  const auto msvcrtWide =
      reinterpret_cast<WidePrintf>(reinterpret_cast<void*>(Function("msvcrt.dll", "_snwprintf")));
  ucrtNarrow = reinterpret_cast<UcrtNarrow>(
      reinterpret_cast<void*>(Function("ucrtbase.dll", "__stdio_common_vsprintf")));
  ucrtWide = reinterpret_cast<UcrtWide>(
      reinterpret_cast<void*>(Function("ucrtbase.dll", "__stdio_common_vswprintf")));
  const HMODULE library = LoadLibraryExA(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (msvcrtNarrow == nullptr || msvcrtWide == nullptr || ucrtNarrow == nullptr ||
      ucrtWide == nullptr || library == nullptr) {
    std::fprintf(stderr, "fill_placeholders: cannot load a formatting function or %s (%lu)\n",
                 argv[1], GetLastError());
    return 1;
  }
  std::ifstream cases(argv[2]);
  std::ofstream out(argv[3], std::ios::binary);
  for (std::string line; std::getline(cases, line);) {
    std::istringstream fields(line);
    unsigned number = 0;
    fields >> number;
    std::vector<Argument> arguments;
    for (std::string field; fields >> field;) arguments.push_back(Parse(field));
    if (arguments.size() > kSlots) {
      std::fprintf(stderr, "fill_placeholders: %u has more than %d arguments\n", number, kSlots);
      return 1;
    }
    Slots narrow = {}, wide = {};
    for (size_t i = 0; i < arguments.size(); ++i) {
      const Argument& argument = arguments[i];
      narrow[i] = argument.kind == 's' ? reinterpret_cast<uintptr_t>(argument.narrow.c_str())
                                       : argument.number;
      wide[i] = argument.kind == 's' ? reinterpret_cast<uintptr_t>(argument.wide.c_str())
                                     : argument.number;
    }
    char ansiText[kBuffer];
    wchar_t wideText[kBuffer];
    LoadStringA(library, number, ansiText, kBuffer);
    LoadStringW(library, number, wideText, kBuffer);
    const std::string ansi = ansiText;
    const std::wstring unicode = wideText;

    const auto row = [&](const char* function, const Filled& filled) {
      out << number << '\t' << function << '\t' << filled.result << '\t' << filled.text << '\n';
    };
    row("msvcrt _snprintf", Fill(msvcrtNarrow, ansi, narrow));
    row("msvcrt _snwprintf", Fill(msvcrtWide, unicode, wide));
    row("mingw snprintf", Fill(__mingw_snprintf, ansi, narrow));
    row("ucrt snprintf", Fill(UcrtSnprintf, ansi, narrow));
    row("wsprintfA", Fill(WsprintfA, ansi, narrow));
    row("wsprintfW", Fill(WsprintfW, unicode, wide));
    row("mingw snwprintf", Fill(__mingw_snwprintf, unicode, wide));
    row("msvcrt _snprintf, portable", Fill(msvcrtNarrow, PortablePlaceholders(ansi), narrow));
    row("msvcrt _snwprintf, portable", Fill(msvcrtWide, PortablePlaceholders(unicode), wide));
    row("mingw snprintf, portable", Fill(__mingw_snprintf, PortablePlaceholders(ansi), narrow));
    row("mingw snwprintf, portable", Fill(__mingw_snwprintf, PortablePlaceholders(unicode), wide));
    row("ucrt snprintf, portable", Fill(UcrtSnprintf, PortablePlaceholders(ansi), narrow));
    row("ucrt snwprintf, portable", Fill(UcrtSnwprintf, PortablePlaceholders(unicode), wide));
  }
  return 0;
}
