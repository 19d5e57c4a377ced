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
    size_t end = at + 1;
    while (end < text.size() &&
           (text[end] == Char('.') || (text[end] >= '0' && text[end] <= '9'))) {
      ++end;
    }
    const bool sizeMarked =
        end + 1 < text.size() && text[end] == Char('F') && text[end + 1] == Char('s');
    if (sizeMarked) text.erase(end, 1);
    if (sizeof(Char) > 1 && end < text.size() && text[end] == Char('s'))
      text.insert(end, 1, Char('l'));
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

template <typename Char, typename Printf>
std::string Fill(Printf printf, const std::basic_string<Char>& format, const Slots& slots,
                 int& result) {
  std::vector<Char> buffer(kBuffer, Char(0));
  result = printf(buffer.data(), kBuffer - 1, format.c_str(), slots[0], slots[1], slots[2],
                  slots[3], slots[4], slots[5], slots[6], slots[7]);
  std::basic_string<Char> filled(buffer.data());
  if constexpr (sizeof(Char) == 1) {
    return string_dump::Escape(filled.data(), filled.size());
  } else {
    return string_dump::Escape(reinterpret_cast<const char16_t*>(filled.data()), filled.size());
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

    const auto row = [&](const char* function, const std::string& filled, int result) {
      out << number << '\t' << function << '\t' << result << '\t' << filled << '\n';
    };
    int result = 0;
    std::string filled;
    filled = Fill(msvcrtNarrow, ansi, narrow, result);
    row("msvcrt _snprintf", filled, result);
    filled = Fill(msvcrtWide, unicode, wide, result);
    row("msvcrt _snwprintf", filled, result);
    filled = Fill(__mingw_snprintf, ansi, narrow, result);
    row("mingw snprintf", filled, result);
    filled = Fill(UcrtSnprintf, ansi, narrow, result);
    row("ucrt snprintf", filled, result);
    filled = Fill(WsprintfA, ansi, narrow, result);
    row("wsprintfA", filled, result);
    filled = Fill(WsprintfW, unicode, wide, result);
    row("wsprintfW", filled, result);
    filled = Fill(__mingw_snwprintf, unicode, wide, result);
    row("mingw snwprintf", filled, result);
    filled = Fill(msvcrtNarrow, PortablePlaceholders(ansi), narrow, result);
    row("msvcrt _snprintf, portable", filled, result);
    filled = Fill(msvcrtWide, PortablePlaceholders(unicode), wide, result);
    row("msvcrt _snwprintf, portable", filled, result);
    filled = Fill(__mingw_snprintf, PortablePlaceholders(ansi), narrow, result);
    row("mingw snprintf, portable", filled, result);
    filled = Fill(__mingw_snwprintf, PortablePlaceholders(unicode), wide, result);
    row("mingw snwprintf, portable", filled, result);
    filled = Fill(UcrtSnprintf, PortablePlaceholders(ansi), narrow, result);
    row("ucrt snprintf, portable", filled, result);
    filled = Fill(UcrtSnwprintf, PortablePlaceholders(unicode), wide, result);
    row("ucrt snwprintf, portable", filled, result);
  }
  return 0;
}
