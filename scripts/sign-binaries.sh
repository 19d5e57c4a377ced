#!/bin/sh
# Signs Windows binaries in place with Authenticode (osslsigncode, SHA-256).
#   sign-binaries.sh FILE...
# The certificate comes from the environment, never from the command line:
#   CORVANE_SIGN_PKCS12         the PKCS#12 file (.p12/.pfx) with key and certificate chain
#   CORVANE_SIGN_PASSWORD       its password (may be empty, but must be set)
#   CORVANE_SIGN_TIMESTAMP_URL  optional: an RFC 3161 time-stamp server; without
#                               one the signature carries no time stamp
# The password reaches osslsigncode through a pipe that it opens as
# /dev/stdin, so it shows neither in the process list nor in any output, and
# no file holds it. (osslsigncode 2.9 also reads "-readpass -" as standard
# input; 2.5, Debian 12's own, opens a file named "-": /dev/stdin works with
# both.) An empty password is given as none at all: both versions refuse to
# read an empty password file, and both open a PKCS#12 file without a
# password when no password option is given. A file that fails to sign is
# left as it was, and the script exits 1.
# Signing changes the file, so each signed file's FILE.sha256 is written
# again (scripts/write-checksum.sh), as the build writes it: the sum beside a
# signed binary is always the sum of the signed bytes.
set -eu

fail() {
  echo "sign-binaries.sh: $*" >&2
  exit 1
}

[ $# -gt 0 ] || fail "no file to sign"
[ -n "${CORVANE_SIGN_PKCS12:-}" ] || fail "CORVANE_SIGN_PKCS12 is not set: it names the PKCS#12 file to sign with"
[ -r "$CORVANE_SIGN_PKCS12" ] || fail "cannot read the PKCS#12 file $CORVANE_SIGN_PKCS12"
[ -n "${CORVANE_SIGN_PASSWORD+set}" ] || fail "CORVANE_SIGN_PASSWORD is not set (set it empty for a file without password)"
command -v osslsigncode >/dev/null || fail "osslsigncode is not installed (Debian package osslsigncode)"

# FILE OUTPUT [osslsigncode options]; printf is a shell builtin, so the
# password is never an argument of a program.
sign_one() {
  input=$1
  output=$2
  shift 2
  [ -z "$CORVANE_SIGN_PASSWORD" ] || set -- -readpass /dev/stdin "$@"
  printf '%s' "$CORVANE_SIGN_PASSWORD" |
    osslsigncode sign -pkcs12 "$CORVANE_SIGN_PKCS12" -h sha256 "$@" -in "$input" -out "$output"
}

url=${CORVANE_SIGN_TIMESTAMP_URL:-}
for file in "$@"; do
  [ -f "$file" ] || fail "$file: no such file"
  signed="$file.signing"
  rm -f "$signed" "$signed.log"
  # -ts only when a server is given: without one the signature has no time stamp.
  if sign_one "$file" "$signed" ${url:+-ts} ${url:+"$url"} >"$signed.log" 2>&1; then
    mv "$signed" "$file"
    rm -f "$signed.log"
    sh "$(dirname "$0")/write-checksum.sh" "$file" || fail "$file: signed, but its checksum could not be written"
    echo "signed $file"
  else
    cat "$signed.log" >&2
    rm -f "$signed" "$signed.log"
    fail "$file: signing failed; the file is left as it was"
  fi
done
