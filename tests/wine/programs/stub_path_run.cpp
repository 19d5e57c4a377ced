// Starts a component's Active Setup command as Windows' shell starts it at a
// user's logon: reads StubPath from the component's key below
// HKLM\SOFTWARE\Microsoft\Active Setup\Installed Components (64-bit view),
// expands environment variables in a REG_EXPAND_SZ value, hands the whole
// text to CreateProcessW as its command line, and waits for the command to
// end. Prints the command line it started and exits with the command's own
// exit status, so a test reads what the command passed on.
//
// Usage: stub_path_run COMPONENT (the component's key name, such as its GUID
// in braces). Exits 255, saying why, when the value cannot be read or the
// command cannot be started.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr wchar_t kInstalledComponents[] =
    L"SOFTWARE\\Microsoft\\Active Setup\\Installed Components\\";
constexpr int kFailed = 255;
// Either text type, read as stored: expanding is this program's own step.
constexpr DWORD kTextAsStored = RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND;

int Fail(const char* what, DWORD error) {
  std::fprintf(stderr, "stub_path_run: %s failed with %lu\n", what,
               static_cast<unsigned long>(error));
  return kFailed;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: stub_path_run COMPONENT\n", stderr);
    return kFailed;
  }
  const std::wstring key = std::wstring(kInstalledComponents) + argv[1];
  DWORD type = 0;
  DWORD size = 0;
  LONG status = RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), L"StubPath", kTextAsStored, &type,
                             nullptr, &size);
  if (status != ERROR_SUCCESS) {
    return Fail("reading the size of StubPath", static_cast<DWORD>(status));
  }
  std::vector<wchar_t> stored(size / sizeof(wchar_t) + 1);
  status = RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), L"StubPath", kTextAsStored, &type,
                        stored.data(), &size);
  if (status != ERROR_SUCCESS) {
    return Fail("reading StubPath", static_cast<DWORD>(status));
  }
  std::vector<wchar_t> command(stored.begin(), stored.end());
  if (type == REG_EXPAND_SZ) {
    const DWORD needed = ExpandEnvironmentStringsW(stored.data(), nullptr, 0);
    command.assign(needed + 1, L'\0');
    if (needed == 0 || ExpandEnvironmentStringsW(stored.data(), command.data(), needed) == 0) {
      return Fail("expanding StubPath", GetLastError());
    }
  }
  std::printf("type %lu\ncommand %ls\n", static_cast<unsigned long>(type), command.data());
  std::fflush(stdout);

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return Fail("CreateProcessW", GetLastError());
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD exit_code = kFailed;
  GetExitCodeProcess(process.hProcess, &exit_code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(exit_code);
}
