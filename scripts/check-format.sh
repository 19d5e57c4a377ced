#!/bin/sh
# Fails when a tracked C or C++ file differs from the house style in
# .clang-format; `clang-format -i FILE` brings a file into line.
set -eu
cd "$(dirname "$0")/.."
# Outside a git checkout there would be nothing to list, and nothing checked.
git rev-parse --is-inside-work-tree >/dev/null
git ls-files -z '*.c' '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
echo "check-format: every C and C++ file is in the house style"
