// Message boxes on the terminal: the caption, the text (a lone CR shown as a
// line break) and the buttons go to the output stream; answers are read from
// the input stream line by line. Yes/No takes y, yes, n or no in any case,
// Enter takes Yes (the default button), end of input answers No, and any
// other answer asks again. An OK box takes any line, or the end of input.
#pragma once

#include <istream>
#include <ostream>

#include "platform/platform.h"

namespace platform {

class TerminalDialogs final : public Dialogs {
 public:
  TerminalDialogs(std::istream& in, std::ostream& out) : in_(in), out_(out) {}
  Answer Show(const std::string& caption, const std::string& text, Buttons buttons) override;

 private:
  std::istream& in_;
  std::ostream& out_;
};

}  // namespace platform
