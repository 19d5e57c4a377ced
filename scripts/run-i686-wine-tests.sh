#!/bin/sh
# Runs the shipped i686 binaries themselves under Debian 12's 32-bit Wine: the
# i686 usernest.exe (Yes, No and a missing setting, against the real registry
# through the 32-bit view) and corvmsg.dll read by LoadStringW/LoadStringA in a
# 32-bit process: the tests of ctest label qemu-i686.
#   run-i686-wine-tests.sh [BUILD_DIR]     (default: the repository's build/)
# Needs root and a finished build. The kernel of these machines runs no 32-bit
# code, so qemu-user runs Wine's 32-bit processes: unless qemu-i386 is
# registered with binfmt_misc already, the script registers it for the run
# (flag F: the interpreter is opened once, so it stays valid inside any root).
# The registration lasts while binfmt_misc stays mounted somewhere: in the
# root, until the script unmounts it.
# Environment:
#   CORVANE_I686_WINE_ROOT  the Debian 12 system to run Wine in (default:
#                   BUILD_DIR/i686-wine-root). Made on the first run with
#                   debootstrap, the i386 architecture added and Wine, qemu-user,
#                   Xvfb, xdotool, Python, gettext and the locales of the
#                   suites installed (about 5 minutes), then
#                   reused. The script mounts /proc, a /tmp and the source and
#                   build folders into it for the run and unmounts them at its
#                   end. CORVANE_I686_WINE_ROOT=/ installs the packages into the current
#                   system instead: for a throwaway system such as a CI chroot,
#                   after its other Wine suites (with wine32 installed, every
#                   new prefix there also sets up Wine's 32-bit side).
#   DEBIAN_MIRROR   the Debian archive to bootstrap the root from (default:
#                   the one this machine's apt configuration names, found by
#                   scripts/debian-archive.sh)
# Exit status: ctest's, or 1 when the root cannot be prepared.
set -eu
die() {
  echo "run-i686-wine-tests: $*" >&2
  exit 1
}
say() {
  echo "run-i686-wine-tests: $*"
}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$(cd "${1:-$source_dir/build}" 2>/dev/null && pwd) || die "no build folder ${1:-$source_dir/build}"
root=${CORVANE_I686_WINE_ROOT:-$build_dir/i686-wine-root}
[ "$root" = / ] || root=${root%/}
# The preloaders are what make Wine usable under qemu-user: without them every
# 32-bit process spends minutes reserving its address space 64 KiB at a time.
packages="wine wine64 wine64-preloader wine32:i386 wine32-preloader:i386 qemu-user-static xvfb xdotool python3 locales gettext"
# The locales whose system code pages the suites run programs in (Wine takes
# the code page from LANG): 1252 (every suite's default, which each suite
# checks for before it starts), 1251, 1250 and 932.
locales="en_US ru_RU cs_CZ ja_JP"
# What the script has made of the root: "bootstrapping" while debootstrap
# runs, then "bootstrapped"; "packages" lists what was installed.
state=$root/var/lib/i686-wine
marker=$state/packages

[ "$(id -u)" -eq 0 ] || die "needs root (chroot, mount, binfmt_misc)"
for file in windows-i686/setup/usernest.exe windows-i686/strings/corvmsg.dll \
    windows-i686/tests/wine/programs/corvmsg_dump.exe; do
  [ -f "$build_dir/$file" ] || die "$build_dir/$file is missing: build first"
done
case $root in
  /*) ;;
  *) die "CORVANE_I686_WINE_ROOT must be an absolute path, not '$root'" ;;
esac

# Mount points below the root, deepest first.
mounts_below_root() {
  [ "$root" != / ] || return 0
  awk -v root="$root" '$5 == root || index($5, root "/") == 1 { print $5 }' /proc/self/mountinfo | sort -r
}
unmount_root() {
  for point in $(mounts_below_root); do
    umount "$(printf '%b' "$point")" || umount -l "$(printf '%b' "$point")"
  done
}
# In the current system only what the script mounted itself: binfmt_misc.
binfmt_mounted_here=
# Called through the EXIT trap.
# shellcheck disable=SC2317
clean_up() {
  unmount_root
  [ -z "$binfmt_mounted_here" ] || umount "$binfmt_mounted_here"
}
in_root() {
  chroot "$root" env DEBIAN_FRONTEND=noninteractive "$@"
}
make_locales() {
  for locale in $locales; do
    in_root localedef -i "$locale" -f UTF-8 "$locale.UTF-8" || return 1
  done
}

# A run that was killed may have left its mounts: remove them before anything
# could delete or reuse the root.
unmount_root
[ -z "$(mounts_below_root)" ] || die "cannot unmount everything below $root"
trap clean_up EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

started=$(date +%s)
if [ "$root" != / ] && [ ! -f "$state/bootstrapped" ]; then
  command -v debootstrap >/dev/null || die "debootstrap is needed (scripts/install-deps.sh installs it)"
  if [ -f "$state/bootstrapping" ]; then
    rm -rf --one-file-system "$root" # what an interrupted run left; its mounts are gone
  elif [ -n "$(ls -A "$root" 2>/dev/null)" ]; then
    die "$root exists and was not made by this script: remove it or set CORVANE_I686_WINE_ROOT to another folder"
  fi
  mirror=$("$source_dir/scripts/debian-archive.sh" bookworm) || die "no Debian archive to bootstrap from"
  say "making a Debian 12 system in $root"
  mkdir -p "$state"
  touch "$state/bootstrapping"
  debootstrap --variant=minbase bookworm "$root" "$mirror" >"$build_dir/i686-wine-debootstrap.log" 2>&1 ||
    { tail -20 "$build_dir/i686-wine-debootstrap.log"; die "debootstrap failed"; }
  mv "$state/bootstrapping" "$state/bootstrapped"
fi
if [ "$root" != / ]; then
  mount -t proc proc "$root/proc"
  mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
fi
if [ "$(cat "$marker" 2>/dev/null)" != "$packages $locales" ]; then
  say "installing $packages"
  # shellcheck disable=SC2086 # the package list is split on purpose
  { in_root dpkg --add-architecture i386 &&
    in_root apt-get update -q &&
    in_root apt-get install -y -q --no-install-recommends $packages &&
    in_root apt-get clean &&
    make_locales; } >"$build_dir/i686-wine-packages.log" 2>&1 ||
    { tail -20 "$build_dir/i686-wine-packages.log"; die "installing the packages failed"; }
  mkdir -p "$state"
  echo "$packages $locales" >"$marker"
fi
say "Wine system ready in $(($(date +%s) - started)) s"

binfmt=$root/proc/sys/fs/binfmt_misc
if [ ! -f "$binfmt/register" ]; then
  mount -t binfmt_misc binfmt_misc "$binfmt"
  [ "$root" != / ] || binfmt_mounted_here=$binfmt
fi
if [ -f "$binfmt/qemu-i386" ]; then
  interpreter=$(sed -n 's/^interpreter //p' "$binfmt/qemu-i386")
  grep -q '^flags:.*F' "$binfmt/qemu-i386" || [ -x "$root$interpreter" ] ||
    die "qemu-i386 is registered with $interpreter, which $root lacks, and without flag F"
  grep -qx enabled "$binfmt/qemu-i386" || echo 1 >"$binfmt/qemu-i386"
else
  # ELF, 32-bit, little-endian, executable or shared object, machine i386.
  magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
  mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
  # Written from inside the root, so the interpreter is the root's own; the
  # inner shell's own $1 (single quotes).
  # shellcheck disable=SC2016
  in_root sh -c 'printf "%s" "$1" >/proc/sys/fs/binfmt_misc/register' register \
    ":qemu-i386:M::$magic:$mask:/usr/bin/qemu-i386-static:F"
  say "registered qemu-i386 with binfmt_misc"
fi

if [ "$root" != / ]; then
  # The source and build folders at their own paths, so ctest's paths hold.
  # Private mounts: nothing mounted below them shows elsewhere.
  mkdir -p "$root$source_dir"
  mount --bind "$source_dir" "$root$source_dir"
  mount --make-private "$root$source_dir"
  case $build_dir/ in
    "$source_dir"/*) ;;
    *)
      mkdir -p "$root$build_dir"
      mount --bind "$build_dir" "$root$build_dir"
      mount --make-private "$root$build_dir"
      ;;
  esac
fi

started=$(date +%s)
status=0
CORVANE_I686_WINE_ROOT=$root ctest --test-dir "$build_dir" -L qemu-i686 --output-on-failure -V -j2 || status=$?
say "suites ran in $(($(date +%s) - started)) s"
exit $status
