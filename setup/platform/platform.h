// The one seam between usernest and the operating system: the 8-bit registry
// calls that the Registry module relies on, the temporary folder, and modal
// message boxes. Windows forwards them to the real API; the portable build
// keeps the registry in .reg files and talks on the terminal.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// Predefined root keys, as the registry numbers them.
using RootHandle = std::uint32_t;
// A key opened or created by one of the calls below.
using KeyHandle = std::uintptr_t;

inline constexpr RootHandle kClassesRoot = 0x80000000;
inline constexpr RootHandle kCurrentUser = 0x80000001;
inline constexpr RootHandle kLocalMachine = 0x80000002;
inline constexpr RootHandle kUsers = 0x80000003;
inline constexpr RootHandle kPerformanceData = 0x80000004;
inline constexpr RootHandle kCurrentConfig = 0x80000005;
inline constexpr RootHandle kDynData = 0x80000006;

// The root names a registry path begins with, matched exactly, case
// included. Not inline: each user keeps a copy of its own.
constexpr std::array<std::pair<std::string_view, RootHandle>, 7> kRootNames{{
    {"HKEY_CLASSES_ROOT", kClassesRoot},
    {"HKEY_CURRENT_USER", kCurrentUser},
    {"HKEY_LOCAL_MACHINE", kLocalMachine},
    {"HKEY_USERS", kUsers},
    {"HKEY_PERFORMANCE_DATA", kPerformanceData},
    {"HKEY_CURRENT_CONFIG", kCurrentConfig},
    {"HKEY_DYN_DATA", kDynData},
}};

// Result codes of the registry calls (the Windows error numbers).
inline constexpr long kSuccess = 0;
inline constexpr long kFileNotFound = 2;
inline constexpr long kAccessDenied = 5;
inline constexpr long kInvalidHandle = 6;
inline constexpr long kBadPathname = 161;
inline constexpr long kMoreData = 234;

// Access masks and value types.
inline constexpr std::uint32_t kKeyRead = 0x20019;
inline constexpr std::uint32_t kKeyWrite = 0x20006;
inline constexpr std::uint32_t kKeySetValue = 0x0002;
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegExpandSz = 2;
inline constexpr std::uint32_t kRegBinary = 3;
inline constexpr std::uint32_t kRegDword = 4;
inline constexpr std::uint32_t kRegMultiSz = 7;

// The registry calls in their 8-bit forms. Names and data are text in the
// system's ANSI code page; a null or empty value name is the default value.
class RegistryCalls {
 public:
  virtual ~RegistryCalls() = default;
  // RegOpenKeyExA
  virtual long OpenKeyEx(RootHandle root, const char* subkey, std::uint32_t options,
                         std::uint32_t access, KeyHandle* key) = 0;
  // RegCreateKeyA: creates every missing key along the subkey path.
  virtual long CreateKey(RootHandle root, const char* subkey, KeyHandle* key) = 0;
  // RegQueryValueExA: *size is the buffer size in and the data size out;
  // data that does not fit gives kMoreData.
  virtual long QueryValueEx(KeyHandle key, const char* name, std::uint32_t* type,
                            unsigned char* data, std::uint32_t* size) = 0;
  // RegSetValueExA
  virtual long SetValueEx(KeyHandle key, const char* name, std::uint32_t type,
                          const unsigned char* data, std::uint32_t size) = 0;
  // RegCloseKey
  virtual long CloseKey(KeyHandle key) = 0;
  // Whether what is stored in an open key outlasts the loaded registry.
  // Windows' volatile keys do not: they are gone at the user's next logon.
  // A registry without such keys keeps every key it holds.
  virtual bool KeyLasts(KeyHandle /*key*/) { return true; }
};

// The user's temporary folder as 8-bit text in the system code page, in the
// manner of GetTempPathA: writes the folder with its closing separator and a
// NUL into the buffer when it fits; returns the count of characters written,
// or the size needed when it does not fit (then nothing is written), or 0 on
// failure. Unlike GetTempPathA it gives only a folder that an 8-bit program
// can open: where the code page lacks a character of the folder's name, the
// folder's short form, or failure when there is no such form.
// Not named GetTempPath: windows.h makes that name a macro for GetTempPathA.
class TempFolder {
 public:
  virtual ~TempFolder() = default;
  virtual std::uint32_t TempPath(std::uint32_t size, char* buffer) = 0;
};

enum class Buttons { kOk, kYesNo };  // kYesNo has kYes as its default button
// kNotShown: the box could not be shown at all, so no one answered it.
enum class Answer { kOk, kYes, kNo, kNotShown };

// Modal message box without icon; the text is ANSI, line breaks are lone CRs.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual Answer Show(const std::string& caption, const std::string& text, Buttons buttons) = 0;
};

}  // namespace platform
