#!/bin/sh
# Checks a commit message against the project's one form, so that the log
# reads alike: a subject "area: what changed" of at most 72 characters (the
# area a folder, file, tool or document in one to three words: "reader",
# "docs/testing.md", "usernest Wine suites"), a blank line, then a body that
# says why. A merge's subject is
# "Merge branch 'NAME': what it brings", and its body says what the branch
# brought. Install it as the commit-msg hook:
#   ln -s ../../scripts/check-commit-message.sh .git/hooks/commit-msg
#   scripts/check-commit-message.sh FILE      (the message; # lines are left out)
set -eu
if [ $# -ne 1 ] || [ ! -r "$1" ]; then
  echo "usage: check-commit-message.sh MESSAGE_FILE" >&2
  exit 2
fi
message=$(grep -v '^#' "$1" || true)
subject=$(printf '%s\n' "$message" | sed -n 1p)
second=$(printf '%s\n' "$message" | sed -n 2p)
body=$(printf '%s\n' "$message" | sed -n '3,$p' | tr -d '[:space:]')
status=0
refuse() {
  echo "commit message: $1" >&2
  status=1
}
length=$(printf '%s' "$subject" | wc -m)
[ "$length" -le 72 ] || refuse "the subject has $length characters, more than 72"
if ! printf '%s\n' "$subject" | grep -Eq "^(Merge branch '[^']+': |[A-Za-z0-9._/-]+( [A-Za-z0-9._/-]+){0,2}: ).*[^ ]$"; then
  refuse "the subject is not \"area: what changed\" (or \"Merge branch 'NAME': what it brings\"): $subject"
fi
[ -z "$second" ] || refuse "the second line is not blank"
[ -n "$body" ] || refuse "there is no body saying why"
exit $status
