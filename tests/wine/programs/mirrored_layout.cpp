// The calls with which an application shows a right-to-left language: the
// process's default layout mirrored (SetProcessDefaultLayout(LAYOUT_RTL)),
// then a top-level window and a message box with MB_RTLREADING | MB_RIGHT.
// Prints what Windows made of them: whether each window is mirrored
// (WS_EX_LAYOUTRTL). The box is closed as soon as it is shown.
// Usage: mirrored_layout [--rtl] <output>
// Without --rtl nothing is mirrored and the box gets no flags of its own.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string lines;
HHOOK hook = nullptr;

std::string Flag(const char* name, bool set) {
  return std::string(name) + "=" + (set ? "1" : "0") + "\n";
}

// Reads the box as it is first shown, then closes it.
LRESULT CALLBACK OnBoxShown(int code, WPARAM window, LPARAM parameter) {
  if (code == HCBT_ACTIVATE && lines.find("box-") == std::string::npos) {
    const HWND box = reinterpret_cast<HWND>(window);
    lines += Flag("box-layoutrtl", (GetWindowLongW(box, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
  }
  return CallNextHookEx(hook, code, window, parameter);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const bool rtl = argc == 3 && std::wstring(argv[1]) == L"--rtl";
  if (argc != 2 && !rtl) {
    std::fprintf(stderr, "usage: mirrored_layout [--rtl] <output>\n");
    return 2;
  }
  if (rtl && !SetProcessDefaultLayout(LAYOUT_RTL)) {
    std::fprintf(stderr, "mirrored_layout: SetProcessDefaultLayout failed (%lu)\n", GetLastError());
    return 1;
  }
  DWORD layout = 0;
  GetProcessDefaultLayout(&layout);
  lines += Flag("process-layoutrtl", (layout & LAYOUT_RTL) != 0);

  const HWND window = CreateWindowExW(0, L"STATIC", L"Corvane", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                                      nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (window == nullptr) {
    std::fprintf(stderr, "mirrored_layout: cannot create a window (%lu)\n", GetLastError());
    return 1;
  }
  lines += Flag("window-layoutrtl", (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0);
  DestroyWindow(window);

  hook = SetWindowsHookExW(WH_CBT, OnBoxShown, nullptr, GetCurrentThreadId());
  const int answer = MessageBoxW(nullptr, L"\u0647\u0644 \u062A\u0631\u064A\u062F?", L"Corvane",
                                 MB_OK | (rtl ? MB_RTLREADING | MB_RIGHT : 0));
  UnhookWindowsHookEx(hook);
  lines += "box-answer=" + std::to_string(answer) + "\n";

  FILE* out = _wfopen(argv[argc - 1], L"wb");
  if (out == nullptr) {
    std::fprintf(stderr, "mirrored_layout: cannot write %ls\n", argv[argc - 1]);
    return 1;
  }
  std::fputs(lines.c_str(), out);
  return std::fclose(out) == 0 ? 0 : 1;
}
