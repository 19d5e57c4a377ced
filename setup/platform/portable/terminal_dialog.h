// Message boxes on the terminal: the caption, the text (a lone CR shown as a
// line break) and the buttons go to the output stream; answers are read from
// the input stream line by line. Yes/No takes y, yes, n or no in any case,
// Enter takes Yes (the default button), end of input answers No, and any
// other answer asks again. An OK box takes any line, or the end of input.
#pragma once

#include <istream>
#include <ostream>

#include "platform/platform.h"

class TerminalDialogs final : public platform::Dialogs {
 public:
  TerminalDialogs(std::istream& in, std::ostream& out) : in_(in), out_(out) {}
  platform::Answer Show(const std::string& caption, const std::string& text,
                        platform::Buttons buttons) override;

 private:
  std::istream& in_;
  std::ostream& out_;
};
