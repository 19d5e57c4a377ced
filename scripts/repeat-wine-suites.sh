#!/bin/sh
# Runs the Wine suites N times in a row on a loaded machine and stops at the
# first red run: the proof that a red run means a fault, not load.
#   repeat-wine-suites.sh [N] [BUILD_DIR]      (default: 10 runs of build/)
# While the suites run, a second process keeps both cores busy by building
# the native tree again from scratch in a scratch folder, over and over.
set -eu
runs=${1:-10}
build=$(cd "${2:-$(dirname "$0")/../build}" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
load_dir=$(mktemp -d /tmp/corvane-load.XXXXXX)
# In a session of its own, so that the whole build is stopped at the end.
# Two jobs on purpose: a steady load, whatever the machine; the inner shell's
# own $0 and $1 (single quotes).
# shellcheck disable=SC2016
setsid sh -c 'while :; do
    rm -rf "$1/build"
    cmake -S "$0" -B "$1/build" -DCORVANE_CROSS_BUILDS=OFF >/dev/null 2>&1 &&
      cmake --build "$1/build" -j2 >/dev/null 2>&1 || true
  done' "$source_dir" "$load_dir" &
load=$!
trap 'kill -- -$load 2>/dev/null; rm -rf "$load_dir"' EXIT
run=1
while [ "$run" -le "$runs" ]; do
  started=$(date +%s)
  if ctest --test-dir "$build" -L wine -j2 --output-on-failure >"$load_dir/run.log" 2>&1; then
    echo "run $run: green in $(($(date +%s) - started)) s, load $(cut -d' ' -f1-3 /proc/loadavg)"
  else
    cat "$load_dir/run.log"
    echo "run $run: RED after $(($(date +%s) - started)) s"
    exit 1
  fi
  run=$((run + 1))
done
echo "$runs of $runs runs green"
