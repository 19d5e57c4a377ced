#!/bin/sh
# Last post-build step of a shipped binary: signs it when a certificate is
# given (CORVANE_SIGN_PKCS12, see scripts/sign-binaries.sh), then writes its
# SHA-256 sum beside it as FILE.sha256, in the format of `sha256sum -c`.
# When signing fails the binary is removed, so the next build links it again
# instead of shipping it unsigned.
#   finish_shipped_binary.sh FILE
set -eu
file=$1
if [ -n "${CORVANE_SIGN_PKCS12:-}" ]; then
  if ! sh "$(dirname "$0")/../scripts/sign-binaries.sh" "$file"; then
    rm -f "$file" "$file.sha256"
    exit 1
  fi
fi
cd "$(dirname "$file")"
name=$(basename "$file")
sha256sum "$name" > "$name.sha256.new"
mv "$name.sha256.new" "$name.sha256"
