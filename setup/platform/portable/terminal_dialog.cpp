#include "platform/portable/terminal_dialog.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/portable/code_page.h"

namespace platform {

namespace {

// ANSI text as the terminal shows it: UTF-8, each lone CR a line break.
std::string ForTerminal(const std::string& text) {
  std::string shown = Utf16ToUtf8(AnsiToUtf16(text));
  std::replace(shown.begin(), shown.end(), '\r', '\n');
  return shown;
}

// The carriage return goes too, since getline leaves it on a CR LF line: " YES\r" becomes "yes",
// and blanks alone become the empty answer, which Show takes as Yes.
std::string Normalised(std::string answer) {
  const auto first = answer.find_first_not_of(" \t\r");
  const auto last = answer.find_last_not_of(" \t\r");
  answer = first == std::string::npos ? std::string{} : answer.substr(first, last - first + 1);
  // tolower is undefined for a negative char, hence the cast.
  for (char& c : answer) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return answer;
}

}  // namespace

Answer TerminalDialogs::Show(const std::string& caption, const std::string& text, Buttons buttons) {
  out_ << "\n[" << ForTerminal(caption) << "]\n" << ForTerminal(text) << "\n";
  std::string line;
  if (buttons == Buttons::kOk) {
    out_ << "[OK] (press Enter) " << std::flush;
    std::getline(in_, line);
    out_ << "\n";
    return Answer::kOk;
  }
  while (true) {
    out_ << "[Yes] [No] (y/n, Enter = Yes) " << std::flush;
    if (!std::getline(in_, line)) {
      out_ << "\n";
      return Answer::kNo;
    }
    const std::string answer = Normalised(line);
    if (answer.empty() || answer == "y" || answer == "yes") return Answer::kYes;
    if (answer == "n" || answer == "no") return Answer::kNo;
    out_ << "Please answer yes or no.\n";
  }
}

}  // namespace platform
