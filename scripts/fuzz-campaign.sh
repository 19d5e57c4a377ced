#!/bin/sh
# Runs each fuzz target of the sanitizer build for a long time, one target
# after the other, keeping the grown corpus in a folder outside the checkout
# so that the next campaign starts where this one ended.
#   fuzz-campaign.sh [-m MINUTES] [-j JOBS] [-c CORPUS_DIR] [-b BUILD_DIR] [TARGET...]
# Defaults: 10 minutes a target, 2 fuzzing processes, the corpus in
# $CORVANE_FUZZ_HOME (else ~/.cache/corvane-fuzz), build-sanitize/, and the
# targets string_library, manifest, po_file and reg_file.
# libFuzzer runs in fork mode and goes on after a finding, so a target that
# fails early is still fuzzed for its whole time. Every input that crashed,
# hung or ran out of memory is copied to tests/fuzz/regressions/TARGET/ under
# its own name (crash-SHA1...), where the replay test picks it up: fix the
# fault before committing it. The status is 1 when anything was found.
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
minutes=10
jobs=2
corpus_home=${CORVANE_FUZZ_HOME:-${HOME:-/tmp}/.cache/corvane-fuzz}
build=$source_dir/build-sanitize
while getopts m:j:c:b: option; do
  case $option in
    m) minutes=$OPTARG ;;
    j) jobs=$OPTARG ;;
    c) corpus_home=$OPTARG ;;
    b) build=$OPTARG ;;
    *) echo "usage: $0 [-m MINUTES] [-j JOBS] [-c CORPUS_DIR] [-b BUILD_DIR] [TARGET...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -gt 0 ] || set -- string_library manifest po_file reg_file
case $minutes$jobs in
  *[!0-9]*) echo "fuzz-campaign: minutes ($minutes) and jobs ($jobs) must be whole numbers" >&2; exit 2 ;;
esac
# libFuzzer reads a time of 0 as no limit.
if [ "$minutes" -lt 1 ] || [ "$jobs" -lt 1 ]; then
  echo "fuzz-campaign: minutes ($minutes) and jobs ($jobs) must be at least 1" >&2
  exit 2
fi
case $corpus_home/ in
  "$source_dir"/*) echo "fuzz-campaign: the corpus folder $corpus_home is inside the checkout: name one outside it" >&2; exit 2 ;;
esac
for target in "$@"; do
  if [ ! -x "$build/tests/fuzz/fuzz_$target" ]; then
    echo "fuzz-campaign: no $build/tests/fuzz/fuzz_$target: build the sanitize preset first" \
      "(cmake --preset sanitize && cmake --build --preset sanitize)" >&2
    exit 2
  fi
done

# The number of inputs libFuzzer kept in folder $1 as findings.
Findings() {
  find "$1" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'timeout-*' -o -name 'oom-*' -o -name 'leak-*' \) | wc -l
}

echo "fuzz-campaign: $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
found=0
for target in "$@"; do
  corpus=$corpus_home/$target
  findings=$corpus_home/findings/$target
  mkdir -p "$corpus" "$findings"
  # Seeds: the committed corpus, the regression inputs and what the build
  # copied (the sample files); for the string-table reader also the DLL of a
  # default build next to this one, the richest PE seed there is.
  inputs="$source_dir/tests/fuzz/corpus/$target $build/tests/fuzz/seeds/$target"
  [ -d "$source_dir/tests/fuzz/regressions/$target" ] && inputs="$inputs $source_dir/tests/fuzz/regressions/$target"
  dll=$source_dir/build/windows-i686/strings/corvmsg.dll
  [ "$target" = string_library ] && [ -f "$dll" ] && cp "$dll" "$corpus/corvmsg.dll"
  log=$findings/campaign.log
  before=$(Findings "$findings")
  started=$(date +%s)
  # shellcheck disable=SC2086 # the inputs are a list of folders
  "$build/tests/fuzz/fuzz_$target" -fork="$jobs" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time=$((minutes * 60)) -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$corpus" $inputs >"$log" 2>&1 || true
  seconds=$(($(date +%s) - started))
  # The last status line of the fork mode: executions and coverage so far.
  status_line=$(grep -E '^#[0-9]+: cov: ' "$log" | tail -n 1 || true)
  for input in "$findings"/crash-* "$findings"/timeout-* "$findings"/oom-* "$findings"/leak-*; do
    [ -f "$input" ] || continue
    mkdir -p "$source_dir/tests/fuzz/regressions/$target"
    if [ ! -f "$source_dir/tests/fuzz/regressions/$target/${input##*/}" ]; then
      cp "$input" "$source_dir/tests/fuzz/regressions/$target/"
      echo "fuzz-campaign: $target: finding copied to tests/fuzz/regressions/$target/${input##*/}"
    fi
  done
  new=$(($(Findings "$findings") - before))
  echo "fuzz-campaign: $target: ${seconds} s, $(find "$corpus" -type f | wc -l) inputs in $corpus," \
    "$new new findings; last status: ${status_line:-none} (log: $log)"
  [ "$new" -eq 0 ] || found=1
done
exit $found
