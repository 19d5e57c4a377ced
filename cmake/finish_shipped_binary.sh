#!/bin/sh
# Last post-build step of a shipped binary: writes its SHA-256 sum beside it
# as FILE.sha256, in the format of `sha256sum -c`.
#   finish_shipped_binary.sh FILE
set -eu
file=$1
cd "$(dirname "$file")"
name=$(basename "$file")
sha256sum "$name" > "$name.sha256.new"
mv "$name.sha256.new" "$name.sha256"
