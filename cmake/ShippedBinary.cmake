# What every shipped Windows binary goes through (usernest.exe, corvmsg.dll
# and any further string library made through the same frame):
#  - no symbol table: linked with -s;
#  - a 32-bit image says that it has no SEH handlers (NO_SEH, GNU ld's
#    --no-seh), as Windows' SafeSEH rule asks of an x86 image without a
#    handler table: the toolchain unwinds C++ exceptions with DWARF tables,
#    and nothing in the image registers a handler (tests/release holds both);
#  - a time stamp that does not depend on when or where it is built: the link
#    runs with SOURCE_DATE_EPOCH from source_date_epoch.cmake, and relinks
#    when that value changes;
#  - after the target's own post-build steps: signed when a certificate is
#    given (scripts/sign-binaries.sh), then its SHA-256 sum written beside it
#    as <file>.sha256 (cmake/finish_shipped_binary.sh).
#
# Call corvane_shipped_binary(<target>) after the target's other
# add_custom_command(TARGET ... POST_BUILD) calls: post-build steps run in the
# order they were added, and signing must come after every step that still
# changes the file.

set(CORVANE_EPOCH_FILE ${CMAKE_BINARY_DIR}/source_date_epoch)
set(corvane_epoch_command
  ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DOUTPUT=${CORVANE_EPOCH_FILE}
  -P ${CMAKE_CURRENT_LIST_DIR}/source_date_epoch.cmake)
# Written now, so that the file exists for the first link, and again at
# every build, so that a new commit or another SOURCE_DATE_EPOCH relinks.
execute_process(COMMAND ${corvane_epoch_command} COMMAND_ERROR_IS_FATAL ANY)
add_custom_target(source_date_epoch COMMAND ${corvane_epoch_command} VERBATIM)

function(corvane_shipped_binary target)
  set(launcher sh ${PROJECT_SOURCE_DIR}/cmake/link_at_source_date_epoch.sh ${CORVANE_EPOCH_FILE})
  set_target_properties(${target} PROPERTIES
    C_LINKER_LAUNCHER "${launcher}"
    CXX_LINKER_LAUNCHER "${launcher}"
    LINK_DEPENDS ${CORVANE_EPOCH_FILE})
  add_dependencies(${target} source_date_epoch)
  target_link_options(${target} PRIVATE -s)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    target_link_options(${target} PRIVATE LINKER:--no-seh)
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/finish_shipped_binary.sh $<TARGET_FILE:${target}>
    VERBATIM)
endfunction()
