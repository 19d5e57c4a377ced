// corvmsg.dll's frame, stated once: the Windows version it is marked for and
// the language and code page of the English library. The checks of its
// headers, resources and version block hold it to these values, and their
// descriptions name them.
#pragma once

#include <cstdint>
#include <string>

namespace corvmsg_rules {

// Operating system and subsystem version 5.1: Windows XP.
inline constexpr uint16_t kWindowsMajor = 5;
inline constexpr uint16_t kWindowsMinor = 1;

// Every resource of the English library is in US English (1033) and every
// resource data entry is marked with code page 1252.
inline constexpr uint16_t kEnglishLanguage = 0x0409;
inline constexpr uint16_t kEnglishCodePage = 1252;

// The key of the version block's string table for a language and code page,
// four hexadecimal digits each: "040904E4".
std::string VersionTableKey(uint16_t language, uint16_t codePage);

}  // namespace corvmsg_rules
