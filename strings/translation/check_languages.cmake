# Checks CORVANE_LANGUAGES and each language's po-import options when the
# build is configured, so that a language the kit cannot build, a missing
# translation or a malformed option stops the configure step in one line
# that names it, instead of stopping the build once the tools are built,
# with every other library. The languages' table is the kit's own
# (src/languages.cpp), compiled here with the host compiler into a small
# check (language_options_check.cpp), as strtable cannot run yet.
#
#   CORVANE_LANGUAGE_OPTIONS_<code>  po-import's options for the language of
#                                    CORVANE_LANGUAGES written <code>:
#                                    --substitute, --fail-on=REASONS,
#                                    --list=REASONS ("--substitute;--fail-on=all")
#
# Sets corvane_language_arguments: the -D arguments that hand the languages
# and their options to the i686 build ("|" for ";", its list separator).

set(check_dir ${CMAKE_BINARY_DIR}/language-check)
set(check_tool ${check_dir}/language_options_check${CMAKE_EXECUTABLE_SUFFIX})
set(kit_dir ${CMAKE_CURRENT_LIST_DIR})
try_compile(compiled ${check_dir}/build
  SOURCES ${kit_dir}/language_options_check.cpp ${kit_dir}/src/languages.cpp ${kit_dir}/src/kept.cpp
  CMAKE_FLAGS "-DINCLUDE_DIRECTORIES=${kit_dir}/include"
  CXX_STANDARD 20 CXX_STANDARD_REQUIRED ON
  OUTPUT_VARIABLE compile_output
  COPY_FILE ${check_tool})
if(NOT compiled)
  message(FATAL_ERROR "corvmsg: cannot compile the check of CORVANE_LANGUAGES:\n${compile_output}")
endif()

set(languages_built)
set(corvane_language_arguments)
foreach(code IN LISTS CORVANE_LANGUAGES)
  execute_process(COMMAND ${check_tool} ${code} ${CORVANE_LANGUAGE_OPTIONS_${code}}
    OUTPUT_VARIABLE answer RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR " corvmsg: ${answer}")
  endif()
  if(NOT code STREQUAL "qps-ploc" AND NOT EXISTS ${CORVANE_TRANSLATIONS_DIR}/${code}.po)
    message(FATAL_ERROR " corvmsg: CORVANE_LANGUAGES names ${code}, but there is no "
                        "${CORVANE_TRANSLATIONS_DIR}/${code}.po")
  endif()
  list(APPEND languages_built ${code})
  string(REPLACE ";" "|" options "${CORVANE_LANGUAGE_OPTIONS_${code}}")
  list(APPEND corvane_language_arguments "-DCORVANE_LANGUAGE_OPTIONS_${code}=${options}")
endforeach()
string(REPLACE ";" "|" codes "${CORVANE_LANGUAGES}")
list(APPEND corvane_language_arguments "-DCORVANE_LANGUAGES=${codes}")

# Options for a language the build leaves out do nothing: say so, as a
# misspelt code ("de_DE" for "de") would otherwise leave its gate open.
get_cmake_property(variables VARIABLES)
foreach(variable IN LISTS variables)
  if(variable MATCHES "^CORVANE_LANGUAGE_OPTIONS_(.+)$" AND NOT CMAKE_MATCH_1 IN_LIST languages_built)
    message(WARNING " corvmsg: ${variable} names no language of CORVANE_LANGUAGES "
                    "(${CORVANE_LANGUAGES}); its options are not used")
  endif()
endforeach()
