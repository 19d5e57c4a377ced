#!/bin/sh
# Writes the SHA-256 sum of each file beside it, as FILE.sha256, in the format
# of `sha256sum -c` (the sum, two blanks, the file's own name without its
# folder), so that the check runs in the folder the file is shipped in.
# Each sum is written to a temporary file first and then renamed, so an
# interrupted run leaves the old sum or the new one, never half of one.
#   write-checksum.sh FILE...
set -eu
for file in "$@"; do
  [ -f "$file" ] || { echo "write-checksum.sh: $file: no such file" >&2; exit 1; }
  (
    cd "$(dirname "$file")"
    name=$(basename "$file")
    sha256sum "$name" > "$name.sha256.new"
    mv "$name.sha256.new" "$name.sha256"
  )
done
