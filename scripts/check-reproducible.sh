#!/bin/sh
# Builds the shipped binaries a second time, from the same sources in another
# folder, and compares them byte for byte with those of a finished build.
#   check-reproducible.sh [BUILD_DIR]      (default: the repository's build/, of the default preset)
#   check-reproducible.sh --compare FIRST_BUILD_DIR SECOND_BUILD_DIR
#                                          compares two finished builds (say, of
#                                          two machines) without building
# The second tree is a fresh clone of the checked-out commit plus any
# uncommitted changes, so it is the same sources at another path. It is built
# without ccache (a cached object could carry the first folder's path), in
# another time zone and locale, and under another host name where the
# system allows one (root with unshare). Signing is off for the second build:
# only unsigned binaries can be compared. The binaries are also searched for
# both source and build folders and the host name.
# The language libraries the first build made (windows-i686/strings/languages/)
# are compared too; the second build is configured with the first's
# languages and their options.
# Exit status: 0 when every file is identical, 1 otherwise.
set -eu

shipped="windows-i686/strings/corvmsg.dll windows-i686/setup/usernest.exe windows-x86_64/setup/usernest.exe"
# Adds the language libraries of build $1 to the shipped binaries.
add_language_libraries() {
  shipped="$shipped $(cd "$1" && find windows-i686/strings/languages -name corvmsg.dll 2>/dev/null | sort | tr '\n' ' ')"
}
second_host=corvane-second-build

# Refuses a build whose shipped binaries are missing or signed.
check_unsigned() {
  for file in $shipped; do
    [ -f "$1/$file" ] || { echo "check-reproducible: $1/$file is missing: build first" >&2; exit 1; }
    if osslsigncode extract-signature -in "$1/$file" -out "$1/$file.signature" >/dev/null 2>&1; then
      rm -f "$1/$file.signature"
      echo "check-reproducible: $1/$file is signed: compare an unsigned build" >&2
      exit 1
    fi
  done
}

# FIRST SECOND NEEDLE...: compares every shipped binary and checksum of two
# builds byte for byte and searches the binaries of both for each needle (a
# folder or host name that would tie them to where they were built). Exits 1
# when anything differs or is found, else 0.
compare_builds() {
  first_build=$1
  second_build=$2
  shift 2
  different=0
  for file in $(for binary in $shipped; do echo "$binary $binary.sha256"; done); do
    if cmp -s "$first_build/$file" "$second_build/$file"; then
      echo "identical  $file"
    else
      echo "DIFFERENT  $file"
      cmp -l "$first_build/$file" "$second_build/$file" 2>&1 | head -5
      different=$((different + 1))
    fi
  done

  # What would tie a binary to the machine or folder that built it.
  for file in $shipped; do
    for needle in "$@"; do
      if grep -a -q -F -e "$needle" "$first_build/$file" "$second_build/$file"; then
        echo "FOUND      '$needle' in $file"
        different=$((different + 1))
      fi
    done
  done

  if [ "$different" -ne 0 ]; then
    echo "check-reproducible: the shipped binaries are not reproducible"
    exit 1
  fi
  echo "check-reproducible: every shipped binary and checksum is identical in both builds"
  exit 0
}

# The first host name only when it is long enough not to occur by chance.
first_host=$(hostname)
[ ${#first_host} -ge 8 ] || first_host=$second_host

if [ "${1:-}" = --compare ]; then
  [ $# -eq 3 ] || { echo "usage: check-reproducible.sh --compare FIRST_BUILD_DIR SECOND_BUILD_DIR" >&2; exit 2; }
  first=$(cd "$2" && pwd)
  second=$(cd "$3" && pwd)
  add_language_libraries "$first"
  check_unsigned "$first"
  check_unsigned "$second"
  compare_builds "$first" "$second" "$first" "$second" "$first_host"
fi

first=$(cd "${1:-$(dirname "$0")/../build}" && pwd)
cd "$(dirname "$0")/.."
source_dir=$(pwd)
add_language_libraries "$first"
check_unsigned "$first"

second_root=$(mktemp -d /tmp/corvane-second-build.XXXXXX)
trap 'rm -rf "$second_root"' EXIT
second_source="$second_root/sources"

# The same sources: the checked-out commit, then what differs from it.
git init -q "$second_source"
git -C "$second_source" fetch -q "$source_dir" HEAD
git -C "$second_source" checkout -q --detach FETCH_HEAD
if ! git diff --quiet HEAD || [ -n "$(git ls-files --others --exclude-standard)" ]; then
  echo "check-reproducible: uncommitted changes are copied into the second tree"
  git diff --binary HEAD | git -C "$second_source" apply --allow-empty
  git ls-files -z --others --exclude-standard | tar --null -T - -cf - | tar -C "$second_source" -xf -
fi

# Runs a command under another host name where the system allows it.
under_other_host() {
  if [ "$(id -u)" -eq 0 ] && unshare --uts true 2>/dev/null; then
    echo "check-reproducible: building again in $second_source under host name $second_host"
    # shellcheck disable=SC2016 # the inner shell's own $0 and $@
    unshare --uts sh -c 'hostname "$0" && exec "$@"' "$second_host" "$@"
  else
    echo "check-reproducible: building again in $second_source"
    "$@"
  fi
}
# The first build's languages, their options and their PO folder (in the
# second tree when it was in the first), as an initial cache.
languages="$second_root/languages.cmake"
: >"$languages"
if [ -f "$first/CMakeCache.txt" ]; then
  sed -n 's/^\(CORVANE_LANGUAGES\|CORVANE_LANGUAGE_OPTIONS_[^:]*\):[A-Z]*=\(.*\)$/set(\1 "\2" CACHE STRING "")/p' \
    "$first/CMakeCache.txt" >>"$languages"
  translations=$(sed -n 's/^CORVANE_TRANSLATIONS_DIR:[A-Z]*=//p' "$first/CMakeCache.txt")
  case $translations in "$source_dir"/*) translations="$second_source/${translations#"$source_dir"/}" ;; esac
  [ -z "$translations" ] || echo "set(CORVANE_TRANSLATIONS_DIR \"$translations\" CACHE PATH \"\")" >>"$languages"
fi
started=$(date +%s)
jobs=$("$source_dir/scripts/job-count.sh")
# The command's own $1, $2 and $3 (single quotes): the tree, the job count
# and the initial cache.
# shellcheck disable=SC2016
under_other_host env -u CORVANE_SIGN_PKCS12 CCACHE_DISABLE=1 TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 \
  sh -c 'cd "$1" && cmake --preset default -C "$3" >/dev/null &&
         cmake --build "$1/build" --target windows-i686 windows-x86_64 -j"$2" >"$1/build.log" 2>&1 ||
         { tail -40 "$1/build.log"; exit 1; }' sh "$second_source" "$jobs" "$languages"
echo "check-reproducible: second build took $(($(date +%s) - started)) s"

compare_builds "$first" "$second_source/build" "$source_dir" "$first" "$second_source" "$first_host" "$second_host"
