#!/bin/sh
# Last post-build step of a shipped binary: signs it when a certificate is
# given (CORVANE_SIGN_PKCS12, see scripts/sign-binaries.sh, which writes the
# signed file's sum), else writes its SHA-256 sum beside it as FILE.sha256
# (scripts/write-checksum.sh), in the format of `sha256sum -c`.
# When signing fails the binary is removed, so the next build links it again
# instead of shipping it unsigned.
#   finish_shipped_binary.sh FILE
set -eu
file=$1
scripts="$(dirname "$0")/../scripts"
if [ -n "${CORVANE_SIGN_PKCS12:-}" ]; then
  if ! sh "$scripts/sign-binaries.sh" "$file"; then
    rm -f "$file" "$file.sha256"
    exit 1
  fi
else
  sh "$scripts/write-checksum.sh" "$file"
fi
