#!/bin/sh
# Linker launcher of the shipped binaries: runs the link command with
# SOURCE_DATE_EPOCH set from the file that source_date_epoch.cmake wrote, so
# GNU ld stamps that time into the PE header instead of the time of the link.
# The translation template is exported through it too, for its creation date.
#   link_at_source_date_epoch.sh EPOCH_FILE LINK_COMMAND...
set -eu
epoch_file=$1
shift
SOURCE_DATE_EPOCH=$(cat "$epoch_file")
export SOURCE_DATE_EPOCH
exec "$@"
