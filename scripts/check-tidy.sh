#!/bin/sh
# Runs clang-tidy with the root .clang-tidy over the project's own C++
# sources as the native build compiles them (build/compile_commands.json,
# written by the default preset), and fails on any finding. That is the
# libraries, usernest's portable build, the tool, the tests and the fuzz
# targets (listed there though only the sanitizer build links them);
# generated files are left out.
#   scripts/check-tidy.sh [BUILD_DIR]    (default: build)
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
if [ ! -f "$build/compile_commands.json" ]; then
  echo "check-tidy: no $build/compile_commands.json: configure first (cmake --preset default)" >&2
  exit 2
fi
# Our sources only: the libraries, usernest's portable build, the tool and
# the tests.
sources='^'"$(pwd)"'/(common|reader/src|setup|strings|strtable|tests)/.*\.cpp$'
jobs=$(./scripts/job-count.sh)
# The build's compiler is GCC, whose -Wconversion leaves out signedness
# changes in C++; clang reads the same flag with -Wsign-conversion included.
# The build's own warnings decide, so clang is told to leave that one out.
run-clang-tidy -quiet -j "$jobs" -p "$build" -extra-arg=-fno-color-diagnostics \
  -extra-arg=-Wno-sign-conversion "$sources" >"$build/clang-tidy.log" 2>&1 || status=$?
# clang-tidy colours its findings even when told not to; the colour codes
# are dropped so that a finding reported from several files shows once.
sed 's/\x1b\[[0-9;]*m//g' "$build/clang-tidy.log" | grep -E '(warning|error): ' | sort -u || true
# The one name clang-tidy cannot see, made in GoogleTest's macros: a test
# suite is named after what it tests, without "Test" (its file says that).
suites=$(git ls-files -z 'tests/*.cpp' | xargs -0 grep -HnE '^(TEST|TEST_F|TEST_P|TYPED_TEST)\( *[A-Za-z0-9_]*Test,' || true)
if [ -n "$suites" ]; then
  printf '%s\n' "$suites" | sed 's/$/: a test suite named with "Test" at its end/'
  status=1
fi
if [ "${status:-0}" -ne 0 ] || grep -qE '(warning|error): ' "$build/clang-tidy.log"; then
  echo "check-tidy: findings above (full log: $build/clang-tidy.log)" >&2
  exit 1
fi
echo "check-tidy: no findings"
