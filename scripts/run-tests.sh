#!/bin/sh
# Runs every test: the main build's tests (unit, end to end, the built DLL,
# Wine), then the native code again under AddressSanitizer and
# UndefinedBehaviorSanitizer with short fuzzing runs.
set -eu
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default -j2
ctest --preset default -j2
# The sanitizer tree builds no Windows code; the default build's DLL seeds its fuzzing.
cmake --preset sanitize -DCORVANE_FUZZ_SEED_DLL="$PWD/build/windows-i686/strings/corvmsg.dll" >/dev/null
cmake --build --preset sanitize -j2
ctest --preset sanitize -j2
