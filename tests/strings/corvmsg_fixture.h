// Opens the built corvmsg.dll once for every test of the string table.
#pragma once

#include "string_library.h"

#include <gtest/gtest.h>

inline const reader::StringLibrary& corvmsg()
{
    static const reader::StringLibrary library = reader::StringLibrary::openFile(CORVMSG_DLL);
    return library;
}
