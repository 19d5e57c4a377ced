#!/bin/sh
# Runs a command, in the current folder and with the environment it is given
# (ctest's), inside the Debian 12 root where 32-bit Wine runs under qemu-user:
# the root that scripts/run-i686-wine-tests.sh prepares and names in
# CORVANE_I686_WINE_ROOT. That script mounts the source and build folders there at
# their own paths, so every path ctest passes stays valid inside.
set -eu
root=${CORVANE_I686_WINE_ROOT:-}
if [ -z "$root" ] || [ ! -f "$root/var/lib/i686-wine/packages" ]; then
  echo "in_i686_root: no prepared i686 Wine root (CORVANE_I686_WINE_ROOT=${root:-unset}):" \
    "run these tests through scripts/run-i686-wine-tests.sh" >&2
  exit 1
fi
if [ "$root" != / ] && [ -z "$(ls -A "$root$PWD" 2>/dev/null)" ]; then
  echo "in_i686_root: $PWD is not mounted in $root: run these tests through scripts/run-i686-wine-tests.sh" >&2
  exit 1
fi
# The inner shell's own $1 and $@ (single quotes).
# shellcheck disable=SC2016
exec chroot "$root" sh -c 'cd "$1" && shift && exec "$@"' in_i686_root "$PWD" "$@"
