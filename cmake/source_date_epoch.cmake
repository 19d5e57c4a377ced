# Writes the time stamp of the shipped binaries, in seconds since 1970, into
# OUTPUT (rewritten only when it changes, so an unchanged time relinks
# nothing):
#  - SOURCE_DATE_EPOCH from the environment when it is set;
#  - else the committer date of the checked-out commit of SOURCE_DIR, the
#    same in every clone of that commit wherever and whenever it is built;
#  - else (no git checkout) 0, the value GNU ld writes without a time stamp.
#
#   cmake -DSOURCE_DIR=<tree> -DOUTPUT=<file> -P source_date_epoch.cmake
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch "$ENV{SOURCE_DATE_EPOCH}")
  if(NOT epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH must be a whole number of seconds, not '${epoch}'")
  endif()
else()
  find_program(GIT_EXECUTABLE git)
  set(epoch "")
  if(GIT_EXECUTABLE)
    execute_process(
      COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} log -1 --format=%ct
      OUTPUT_VARIABLE epoch
      OUTPUT_STRIP_TRAILING_WHITESPACE
      ERROR_QUIET)
  endif()
  if(NOT epoch MATCHES "^[0-9]+$")
    message(STATUS "No SOURCE_DATE_EPOCH and no git commit in ${SOURCE_DIR}: "
                   "the shipped binaries carry the time stamp 0")
    set(epoch 0)
  endif()
endif()

set(previous "")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} previous)
endif()
if(NOT previous STREQUAL "${epoch}\n")
  file(WRITE ${OUTPUT} "${epoch}\n")
endif()
