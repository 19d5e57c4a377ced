#!/bin/sh
# Runs every test: the main build's tests (unit, end to end, the built DLL,
# Wine), then the native code again under AddressSanitizer and
# UndefinedBehaviorSanitizer with short fuzzing runs.
# The sanitizer tree is built while the main build's tests run: those spend
# much of their time waiting on Wine, so the two together take little longer
# than the tests alone. Its build output goes to build/sanitize-build.log and is
# shown when it fails.
set -eu
cd "$(dirname "$0")/.."
# As many jobs as the machine has processors, or CORVANE_JOBS.
jobs=$(./scripts/job-count.sh)
cmake --preset default >/dev/null
cmake --build --preset default -j"$jobs"
# The sanitizer tree builds no Windows code; the default build's DLL seeds its fuzzing.
(cmake --preset sanitize -DCORVANE_FUZZ_SEED_DLL="$PWD/build/windows-i686/strings/corvmsg.dll" >/dev/null &&
  cmake --build --preset sanitize -j"$jobs") >build/sanitize-build.log 2>&1 &
sanitizer_build=$!
status=0
ctest --preset default -j"$jobs" || status=$?
if ! wait $sanitizer_build; then
  tail -60 build/sanitize-build.log
  echo "run-tests: the sanitizer build failed (build/sanitize-build.log)" >&2
  exit 1
fi
ctest --preset sanitize -j"$jobs" || status=$?
exit $status
