// The program's message boxes: modal, without icon, owned by no window.
#include <windows.h>

#include "platform/win32/win32_platform.h"

namespace platform {
namespace {

class MessageBoxDialogs final : public Dialogs {
 public:
  Answer Show(const std::string& caption, const std::string& text, Buttons buttons) override {
    if (buttons == Buttons::kOk) {
      MessageBoxA(nullptr, text.c_str(), caption.c_str(), MB_OK);
      return Answer::kOk;
    }
    const int answer =
        MessageBoxA(nullptr, text.c_str(), caption.c_str(), MB_YESNO | MB_DEFBUTTON1);
    // 0 is MessageBoxA's failure: no box was shown (no interactive desktop);
    // Wine without a display gives -1. Any other answer came from the box the
    // user saw, so whatever is not Yes counts as No (Wine lets Escape close a
    // Yes/No box with IDCANCEL, which Windows does not).
    if (answer == IDYES) return Answer::kYes;
    if (answer <= 0) return Answer::kNotShown;
    return Answer::kNo;
  }
};

}  // namespace

Dialogs& SystemDialogs() {
  static MessageBoxDialogs dialogs;
  return dialogs;
}

}  // namespace platform
