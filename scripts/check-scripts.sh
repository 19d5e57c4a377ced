#!/bin/sh
# Checks the project's shell and Python files, as check-format.sh checks its
# C and C++: shellcheck over every shell script (the .sh files and .ci/run),
# pyflakes over every Python file, and the one rule for their names: a
# command a person types lives in scripts/ and is named with hyphens
# (scripts/run-tests.sh); every other script, one that the build, a test or
# another script runs or imports, is named with underscores
# (cmake/finish_shipped_binary.sh, tests/wine/usernest_fixture.py), as Python
# can import only such names. Any finding fails.
set -eu
cd "$(dirname "$0")/.."
status=0
shell_files=$(git ls-files '*.sh' .ci/run)
python_files=$(git ls-files '*.py')
# shellcheck disable=SC2086 # one word per file: the paths hold no blanks
shellcheck --format=gcc $shell_files || status=1
# shellcheck disable=SC2086
pyflakes3 $python_files || status=1
for file in $shell_files $python_files; do
  name=${file##*/}
  case $file in
    .ci/run) continue ;;
    scripts/*) pattern='^[a-z0-9]+(-[a-z0-9]+)*\.(sh|py)$' ;;
    *) pattern='^[a-z0-9]+(_[a-z0-9]+)*\.(sh|py)$' ;;
  esac
  if ! printf '%s\n' "$name" | grep -Eq "$pattern"; then
    case $file in
      scripts/*) echo "$file: a command in scripts/ is named with hyphens: lower-case words joined by '-'" ;;
      *) echo "$file: a script outside scripts/ is named with underscores: lower-case words joined by '_'" ;;
    esac
    status=1
  fi
done
if [ $status -ne 0 ]; then
  echo "check-scripts: findings above" >&2
  exit 1
fi
echo "check-scripts: no findings in $(git ls-files '*.sh' .ci/run '*.py' | wc -l) files"
