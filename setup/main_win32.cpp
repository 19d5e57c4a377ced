// usernest for Windows: a GUI program that never shows a window of its own;
// the form's load event runs the setup and the program ends with it.
#include <windows.h>

#include "platform/counting_registry_calls.h"
#include "platform/win32/win32_platform.h"
#include "registry/registry.h"
#include "usernest_setup.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  platform::Win32RegistryCalls calls;
  platform::CountingRegistryCalls counted(calls);
  platform::Win32TempFolder tempFolder;
  Registry registry(counted);
  UsernestSetup form(registry, platform::SystemDialogs(), tempFolder);
  const SetupOutcome outcome = form.Form_Load();
  // A failed per-user create or write is silent on screen; the status says it.
  return ExitStatus(outcome, counted.FailedUserWrites());
}
