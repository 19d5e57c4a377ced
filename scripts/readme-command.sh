#!/bin/sh
# Prints the README's Nth command: its Nth line indented as code (four blanks,
# then text), without the indent. CI runs the first two as they stand.
#   readme-command.sh N [README]      (default: the repository's README.md)
# Exit status: 0 with the command printed; 1 when the README has fewer than N
# such lines; 2 on bad arguments.
set -eu
usage() {
  echo "usage: readme-command.sh N [README]" >&2
  exit 2
}
if [ $# -lt 1 ] || [ $# -gt 2 ]; then usage; fi
case $1 in '' | *[!0-9]* | 0) usage ;; esac
readme=${2:-$(dirname "$0")/../README.md}
[ -r "$readme" ] || { echo "readme-command.sh: cannot read $readme" >&2; exit 2; }
awk -v want="$1" '/^    [^ ]/ { if (++n == want) { print substr($0, 5); found = 1; exit } }
  END { exit !found }' "$readme" ||
  { echo "readme-command.sh: $readme has fewer than $1 commands indented as code" >&2; exit 1; }
