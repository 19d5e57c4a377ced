// corvmsg.dll is read by the generic string-table reader: the rules name
// its types without the namespace.
#pragma once

#include "reader/string_library.h"

namespace corvmsg_rules {

using reader::PeHeaders;
using reader::ReadError;
using reader::ResourceEntry;
using reader::StringBlock;
using reader::StringLibrary;
using reader::VersionBlock;

}  // namespace corvmsg_rules
