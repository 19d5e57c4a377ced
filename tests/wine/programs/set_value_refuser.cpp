// Stands in for advapi32's RegSetValueExA in the recorded build of usernest:
// a store of the value named by USERNEST_REFUSE_SET (compared exactly) is
// refused with ERROR_ACCESS_DENIED, as the registry refuses a value that a
// policy or permission guards, and stores nothing; every other store goes to
// the real call. Only the store fails: the key opened for it stays open.
#include <windows.h>

#include <cstdlib>
#include <cstring>

namespace {

using SetValueFunction = LONG(WINAPI*)(HKEY, LPCSTR, DWORD, DWORD, const BYTE*, DWORD);

LONG WINAPI RefusingSetValue(HKEY key, LPCSTR name, DWORD reserved, DWORD type, const BYTE* data,
                             DWORD size) {
  const char* refused = std::getenv("USERNEST_REFUSE_SET");
  if (refused != nullptr && name != nullptr && std::strcmp(name, refused) == 0)
    return ERROR_ACCESS_DENIED;
  static const auto real = reinterpret_cast<SetValueFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("advapi32.dll"), "RegSetValueExA")));
  return real(key, name, reserved, type, data, size);
}

}  // namespace

// The import slot through which the program's code calls RegSetValueExA.
// Defined here, it keeps the linker from taking advapi32's.
extern "C" {
SetValueFunction __imp_RegSetValueExA = RefusingSetValue;
}
