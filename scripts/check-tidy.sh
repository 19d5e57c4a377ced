#!/bin/sh
# Runs clang-tidy with the root .clang-tidy over the project's own C++
# sources as the native build compiles them (build/compile_commands.json,
# written by the default preset), and fails on any finding. Generated files
# and the tests are left out: the checks guard the code that ships and the
# tools, and GoogleTest's macros would only add noise.
#   scripts/check-tidy.sh [BUILD_DIR]    (default: build)
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
if [ ! -f "$build/compile_commands.json" ]; then
  echo "check-tidy: no $build/compile_commands.json: configure first (cmake --preset default)" >&2
  exit 2
fi
# Our sources only: the libraries, usernest's portable build and the tool.
sources='^'"$(pwd)"'/(common|reader/src|setup|strings|strtable)/.*\.cpp$'
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 2 ] && jobs=2
run-clang-tidy -quiet -j "$jobs" -p "$build" -extra-arg=-fno-color-diagnostics "$sources" >"$build/clang-tidy.log" 2>&1 || status=$?
grep -E '(warning|error): ' "$build/clang-tidy.log" | sort -u || true
if [ "${status:-0}" -ne 0 ] || grep -qE '(warning|error): ' "$build/clang-tidy.log"; then
  echo "check-tidy: findings above (full log: $build/clang-tidy.log)" >&2
  exit 1
fi
echo "check-tidy: no findings"
