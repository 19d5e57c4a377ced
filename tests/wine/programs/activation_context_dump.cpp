// Prints what Windows takes from a program's manifest (resource 24, name 1):
// builds the activation context that starting the program would build and
// asks it for the requested run level, the supported Windows versions and
// the DPI settings. One line per fact:
//   runLevel <level> uiAccess <0|1>
//   supportedOS <{guid}>          (one line per id, in the order declared)
//   dpiAware <text>               (absent when the manifest sets none)
//   dpiAwareness <text>
//   manifest <hex bytes>          (the resource as the program carries it)
// Usage: activation_context_dump <program>
#include <windows.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const wchar_t kSettings2005[] = L"http://schemas.microsoft.com/SMI/2005/WindowsSettings";
const wchar_t kSettings2016[] = L"http://schemas.microsoft.com/SMI/2016/WindowsSettings";

// The run level as the manifest's requestedExecutionLevel names it.
const char* RunLevelName(ACTCTX_REQUESTED_RUN_LEVEL level) {
  switch (level) {
    case ACTCTX_RUN_LEVEL_AS_INVOKER:
      return "asInvoker";
    case ACTCTX_RUN_LEVEL_HIGHEST_AVAILABLE:
      return "highestAvailable";
    case ACTCTX_RUN_LEVEL_REQUIRE_ADMIN:
      return "requireAdministrator";
    default:
      return "unspecified";
  }
}

std::string GuidText(const GUID& id) {
  char text[39];
  std::snprintf(text, sizeof text, "{%08lx-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x}",
                static_cast<unsigned long>(id.Data1), id.Data2, id.Data3, id.Data4[0], id.Data4[1],
                id.Data4[2], id.Data4[3], id.Data4[4], id.Data4[5], id.Data4[6], id.Data4[7]);
  return text;
}

bool PrintRunLevel(HANDLE context) {
  ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION level = {};
  if (!QueryActCtxW(0, context, nullptr, RunlevelInformationInActivationContext, &level,
                    sizeof level, nullptr)) {
    std::fprintf(stderr, "activation_context_dump: no run level (error %lu)\n", GetLastError());
    return false;
  }
  std::printf("runLevel %s uiAccess %lu\n", RunLevelName(level.RunLevel),
              static_cast<unsigned long>(level.UiAccess));
  return true;
}

// An element of the compatibility information as Windows 10 and later give
// it; older ones end after the type, at COMPATIBILITY_CONTEXT_ELEMENT's end.
struct CompatibilityElementWithVersion {
  GUID id;
  ACTCTX_COMPATIBILITY_ELEMENT_TYPE type;
  ULONGLONG maxVersionTested;
};

// The supported Windows versions, in either layout of the answer: told apart
// by its size, since the element count comes first in both.
bool PrintSupportedOs(HANDLE context) {
  SIZE_T needed = 0;
  QueryActCtxW(0, context, nullptr, CompatibilityInformationInActivationContext, nullptr, 0,
               &needed);
  std::vector<unsigned char> buffer(needed);
  if (needed < sizeof(DWORD) ||
      !QueryActCtxW(0, context, nullptr, CompatibilityInformationInActivationContext, buffer.data(),
                    buffer.size(), &needed)) {
    std::fprintf(stderr, "activation_context_dump: no compatibility information (error %lu)\n",
                 GetLastError());
    return false;
  }
  DWORD count = 0;
  std::memcpy(&count, buffer.data(), sizeof count);
  const size_t shortFirst = offsetof(ACTIVATION_CONTEXT_COMPATIBILITY_INFORMATION, Elements);
  const size_t longFirst = alignof(CompatibilityElementWithVersion);
  size_t first = 0, stride = 0;
  if (needed == shortFirst + count * sizeof(COMPATIBILITY_CONTEXT_ELEMENT)) {
    first = shortFirst;
    stride = sizeof(COMPATIBILITY_CONTEXT_ELEMENT);
  } else if (needed == longFirst + count * sizeof(CompatibilityElementWithVersion)) {
    first = longFirst;
    stride = sizeof(CompatibilityElementWithVersion);
  } else {
    std::fprintf(stderr,
                 "activation_context_dump: compatibility information of %lu elements in %zu "
                 "bytes is in neither known layout\n",
                 static_cast<unsigned long>(count), static_cast<size_t>(needed));
    return false;
  }
  for (DWORD i = 0; i < count; ++i) {
    COMPATIBILITY_CONTEXT_ELEMENT element;
    std::memcpy(&element, buffer.data() + first + i * stride, sizeof element);
    if (element.Type == ACTCTX_COMPATIBILITY_ELEMENT_TYPE_OS)
      std::printf("supportedOS %s\n", GuidText(element.Id).c_str());
  }
  return true;
}

void PrintSetting(HANDLE context, const wchar_t* ns, const wchar_t* name) {
  wchar_t value[256] = {};
  SIZE_T written = 0;
  if (QueryActCtxSettingsW(0, context, ns, name, value, ARRAYSIZE(value), &written))
    std::printf("%ls %ls\n", name, value);
}

bool PrintManifest(const wchar_t* path) {
  HMODULE program = LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  // Type 24 is RT_MANIFEST, which the headers give in its 8-bit form without UNICODE.
  HRSRC found =
      program ? FindResourceW(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)) : nullptr;
  HGLOBAL loaded = found ? LoadResource(program, found) : nullptr;
  const auto* bytes = loaded ? static_cast<const unsigned char*>(LockResource(loaded)) : nullptr;
  if (bytes) {
    std::printf("manifest ");
    for (DWORD i = 0, size = SizeofResource(program, found); i < size; ++i)
      std::printf("%02x", bytes[i]);
    std::printf("\n");
  } else {
    std::fprintf(stderr, "activation_context_dump: cannot load the manifest of %ls (error %lu)\n",
                 path, GetLastError());
  }
  if (program) FreeLibrary(program);
  return bytes != nullptr;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: activation_context_dump <program>\n");
    return 2;
  }
  ACTCTXW request = {};
  request.cbSize = sizeof request;
  request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
  request.lpSource = argv[1];
  request.lpResourceName = MAKEINTRESOURCEW(1);
  HANDLE context = CreateActCtxW(&request);
  if (context == INVALID_HANDLE_VALUE) {
    std::fprintf(stderr,
                 "activation_context_dump: no manifest in %ls that Windows takes (error %lu)\n",
                 argv[1], GetLastError());
    return 1;
  }
  bool complete = PrintRunLevel(context) && PrintSupportedOs(context);
  PrintSetting(context, kSettings2005, L"dpiAware");
  PrintSetting(context, kSettings2016, L"dpiAwareness");
  ReleaseActCtx(context);
  complete = PrintManifest(argv[1]) && complete;
  return complete ? 0 : 1;
}
