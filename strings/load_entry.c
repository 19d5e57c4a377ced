// The library's only code: the load entry. The library holds texts and no
// state, so it asks Windows not to notify it of threads starting and ending
// and reports success for every notification.
#include <windows.h>

BOOL WINAPI DllEntry(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  (void)reserved;
  if (reason == DLL_PROCESS_ATTACH) DisableThreadLibraryCalls(instance);
  return TRUE;
}
