// Stands in for user32's MessageBoxA in a build of usernest that is otherwise
// the shipped program, message box code included: every box is appended to
// the file named by USERNEST_DIALOG_LOG, one line each, and the answers come
// from USERNEST_ANSWERS ("yes,no,..."), one for each Yes/No box; "unshown"
// makes the box fail as it does without an interactive desktop. Boxes with
// an OK button are answered OK.
//
// A line of the log:  owner=<hwnd> flags=0x<flags> caption=<text> text=<text>
// where a text keeps printable ASCII but the backslash, and shows every other
// byte as \xHH (so a lone carriage return reads \x0D), as the string dumps
// show an 8-bit buffer.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "string_dump_format.h"

namespace {

constexpr unsigned kButtonMask = 0x0F;
constexpr unsigned kYesNo = 0x04;
constexpr int kIdOk = 1;
constexpr int kIdYes = 6;
constexpr int kIdNo = 7;
// What MessageBoxA returns when it cannot show the box.
constexpr int kBoxNotShown = 0;
// Exit statuses of a run that the script did not foresee.
constexpr int kNoLogFile = 98;
constexpr int kNoAnswerLeft = 99;

// A text as the string dumps show 8-bit buffers.
std::string Escaped(const char* text) {
  return string_dump::Escape(text, text != nullptr ? std::strlen(text) : 0);
}

// The next scripted answer, or an empty text when none is left.
std::string NextAnswer() {
  static std::size_t used = 0;
  const char* script = std::getenv("USERNEST_ANSWERS");
  const std::string answers = script != nullptr ? script : "";
  std::size_t start = 0;
  for (std::size_t i = 0; i < used && start != std::string::npos; ++i) {
    start = answers.find(',', start);
    if (start != std::string::npos) ++start;
  }
  ++used;
  if (start == std::string::npos || start >= answers.size()) return {};
  return answers.substr(start, answers.find(',', start) - start);
}

void Record(const std::string& line) {
  const char* path = std::getenv("USERNEST_DIALOG_LOG");
  FILE* log = path != nullptr ? std::fopen(path, "ab") : nullptr;
  if (log == nullptr) std::exit(kNoLogFile);
  std::fputs(line.c_str(), log);
  std::fclose(log);
}

int RecordMessageBox(void* owner, const char* text, const char* caption, unsigned flags) {
  char head[64];
  std::snprintf(head, sizeof head, "owner=%p flags=0x%08X", owner, flags);
  Record(std::string(head) + " caption=" + Escaped(caption) + " text=" + Escaped(text) + "\n");

  if ((flags & kButtonMask) != kYesNo) return kIdOk;
  const std::string answer = NextAnswer();
  if (answer == "yes") return kIdYes;
  if (answer == "no") return kIdNo;
  if (answer == "unshown") return kBoxNotShown;
  Record("unanswered\n");
  std::exit(kNoAnswerLeft);
}

}  // namespace

// The import slot through which the program's code calls MessageBoxA. Defined
// here, it keeps the linker from taking user32's.
extern "C" {
using MessageBoxFunction = int (*)(void*, const char*, const char*, unsigned);
MessageBoxFunction __imp_MessageBoxA = RecordMessageBox;
}
