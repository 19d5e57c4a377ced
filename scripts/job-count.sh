#!/bin/sh
# Prints how many jobs a build, ctest or clang-tidy run should start: the
# machine's processors (nproc), or CORVANE_JOBS when it is set, for a machine
# shared with other work. The scripts that build or test take it from here.
set -eu
case ${CORVANE_JOBS:-} in
  '') nproc ;;
  *[!0-9]* | 0*)
    echo "job-count.sh: CORVANE_JOBS must be a whole number above 0, not '$CORVANE_JOBS'" >&2
    exit 2
    ;;
  *) echo "$CORVANE_JOBS" ;;
esac
