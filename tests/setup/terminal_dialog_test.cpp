// Message boxes on the terminal: what is shown and how answers are read.
#include "platform/portable/terminal_dialog.h"

#include <sstream>

#include "setup_fixture.h"

namespace {

using platform::Answer;
using platform::Buttons;

// Feeds typed lines to TerminalDialogs through string streams and checks the answer returned and
// the text printed. A Yes/No box asks again after a line it doesn't know and takes the end of
// input as No, so "maybe\n" ends as No, while an empty line means Yes.
struct AnswerCase {
  const char* input;
  Answer expected;
};

TEST(TerminalDialog, ReadsYesNoAnswers) {
  const AnswerCase cases[] = {
      {"y\n", Answer::kYes},       {"YES\n", Answer::kYes},
      {"\n", Answer::kYes},        {"  Yes \r\n", Answer::kYes},
      {"n\n", Answer::kNo},        {"No\n", Answer::kNo},
      {"", Answer::kNo},           {"maybe\nn\n", Answer::kNo},
      {"maybe\n\n", Answer::kYes}, {"maybe\n", Answer::kNo},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.input);
    std::ostringstream out;
    platform::TerminalDialogs dialogs(in, out);
    EXPECT_EQ(dialogs.Show("Usernest", "Question?", Buttons::kYesNo), c.expected)
        << '"' << c.input << '"';
  }
}

TEST(TerminalDialog, ShowsCaptionTextWithLineBreaksAndAsksAgain) {
  std::istringstream in("what\ny\n");
  std::ostringstream out;
  platform::TerminalDialogs dialogs(in, out);
  // The text is in the ANSI code page with bare carriage returns. The terminal gets line feeds and
  // UTF-8, so the byte E9 comes out as C3 A9.
  dialogs.Show("Usernest", "First line\r\rCaf\xE9", Buttons::kYesNo);

  const std::string shown = out.str();
  EXPECT_NE(shown.find("[Usernest]\nFirst line\n\nCaf\xC3\xA9\n"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Please answer yes or no."), std::string::npos) << shown;
}

TEST(TerminalDialog, OkBoxTakesAnyLineOrTheEndOfInput) {
  // The empty input ends at once, and the box must still return.
  for (const char* input : {"\n", "whatever\n", ""}) {
    std::istringstream in(input);
    std::ostringstream out;
    platform::TerminalDialogs dialogs(in, out);
    EXPECT_EQ(dialogs.Show("Usernest", "Done.", Buttons::kOk), Answer::kOk);
    EXPECT_NE(out.str().find("[OK]"), std::string::npos);
  }
}

}  // namespace
