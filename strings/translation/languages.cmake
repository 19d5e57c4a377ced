# Translated corvmsg.dll files, built in the i686 tree beside the English one
# and through the same frame: the same load entry, compile and link options,
# the code page stamp, then the checks of a translated library.
#
#   CORVANE_LANGUAGES         PO language codes to build ("de;fr"); "qps-ploc"
#                             is the pseudo-translation, made from the template
#   CORVANE_LANGUAGE_OPTIONS_<code>  po-import's options for that language
#                             (--substitute, --fail-on=REASONS, --list=REASONS)
#   CORVANE_TRANSLATIONS_DIR  where <code>.po of each language lives
# The native build has checked all three when it was configured
# (check_languages.cmake).
#
# Outputs, below this build folder's strings/:
#   corvmsg.pot                          the template for translators
#   languages/<locale>/corvmsg.dll       one library per language ("de-DE")
#   languages/qps-ploc/qps-ploc.po       the pseudo-translation it was built from
#   roundtrip/corvmsg.dll                the untouched template built back: the
#                                        English table, checked by verify
#   fixtures/<locale>/corvmsg.dll        small translations in every script and
#                                        code page the sample does not cover
#                                        (tests/translation/fixtures), for the
#                                        tests; not shipped

# Both are declared once, in the top-level CMakeLists.txt.
set(corvmsg_template ${CMAKE_CURRENT_BINARY_DIR}/corvmsg.pot)
# Its POT-Creation-Date is the shipped binaries' time stamp (SOURCE_DATE_EPOCH),
# so the same sources give the same template.
add_custom_command(OUTPUT ${corvmsg_template}
  COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/link_at_source_date_epoch.sh ${CORVANE_EPOCH_FILE}
    ${STRTABLE_TOOL} po-export $<TARGET_FILE:corvmsg> ${corvmsg_template}
  DEPENDS corvmsg ${STRTABLE_TOOL} ${CORVANE_EPOCH_FILE}
  COMMENT "Exporting the translation template corvmsg.pot"
  VERBATIM)
add_custom_target(corvmsg-template ALL DEPENDS ${corvmsg_template})

# corvmsg_language_facts(code) sets locale, language_id and code_page in the
# caller's scope: the locale name, language id and code page of a PO language
# code, from strtable's table of languages.
function(corvmsg_language_facts code)
  execute_process(COMMAND ${STRTABLE_TOOL} language ${code}
    OUTPUT_VARIABLE row ERROR_VARIABLE why RESULT_VARIABLE status
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "corvmsg: CORVANE_LANGUAGES: ${why}")
  endif()
  string(REPLACE "\t" ";" row "${row}")
  list(GET row 1 locale)
  list(GET row 2 language_id)
  list(GET row 3 code_page)
  set(locale ${locale} PARENT_SCOPE)
  set(language_id ${language_id} PARENT_SCOPE)
  set(code_page ${code_page} PARENT_SCOPE)
endfunction()

# corvmsg_language(TARGET name CODE code PO file DIR folder [ENGLISH_CHECKS]
#                  [NOT_SHIPPED] [IMPORT_OPTIONS option...])
# builds DIR/corvmsg.dll from the PO file. ENGLISH_CHECKS checks the result
# with the English library's own verify instead of verify-translation;
# NOT_SHIPPED leaves out what only shipped binaries go through;
# IMPORT_OPTIONS are given to po-import (--substitute).
function(corvmsg_language)
  cmake_parse_arguments(arg "ENGLISH_CHECKS;NOT_SHIPPED" "TARGET;CODE;PO;DIR" "IMPORT_OPTIONS"
                        ${ARGN})
  corvmsg_language_facts(${arg_CODE})
  set(CORVMSG_LOCALE ${locale})

  file(MAKE_DIRECTORY ${arg_DIR})
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/translation/corvmsg_language.rc.in
                 ${arg_DIR}/corvmsg_language.rc @ONLY)
  add_custom_command(OUTPUT ${arg_DIR}/corvmsg_texts.rc
    COMMAND ${STRTABLE_TOOL} po-import --language=${arg_CODE} ${arg_IMPORT_OPTIONS}
            $<TARGET_FILE:corvmsg> ${arg_PO}
            ${arg_DIR}/corvmsg_texts.rc
    DEPENDS corvmsg ${arg_PO} ${STRTABLE_TOOL}
    COMMENT "Checking and importing ${arg_PO} (${CORVMSG_LOCALE})"
    VERBATIM)

  add_executable(${arg_TARGET} ${CMAKE_CURRENT_SOURCE_DIR}/load_entry.c ${arg_DIR}/corvmsg_language.rc)
  set_target_properties(${arg_TARGET} PROPERTIES
    OUTPUT_NAME corvmsg SUFFIX .dll RUNTIME_OUTPUT_DIRECTORY ${arg_DIR})
  set_source_files_properties(${arg_DIR}/corvmsg_language.rc PROPERTIES
    COMPILE_OPTIONS "--language=${language_id}"
    OBJECT_DEPENDS "${arg_DIR}/corvmsg_texts.rc;${CMAKE_CURRENT_SOURCE_DIR}/version.rc;${CMAKE_CURRENT_SOURCE_DIR}/corvmsg.manifest")
  target_include_directories(${arg_TARGET} PRIVATE ${arg_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  # The frame is the English library's, option for option.
  foreach(property COMPILE_OPTIONS LINK_OPTIONS LINK_LIBRARIES)
    get_target_property(value corvmsg ${property})
    if(value)
      set_property(TARGET ${arg_TARGET} PROPERTY ${property} "${value}")
    endif()
  endforeach()
  if(arg_ENGLISH_CHECKS)
    set(check_command ${STRTABLE_TOOL} verify $<TARGET_FILE:${arg_TARGET}>)
  else()
    set(check_command ${STRTABLE_TOOL} verify-translation --language=${arg_CODE} $<TARGET_FILE:corvmsg>
                      $<TARGET_FILE:${arg_TARGET}>)
  endif()
  add_custom_command(TARGET ${arg_TARGET} POST_BUILD
    COMMAND ${STRTABLE_TOOL} stamp-codepage $<TARGET_FILE:${arg_TARGET}> ${code_page}
    COMMAND ${check_command}
    VERBATIM)
  # Then what every shipped binary goes through: no symbols, the fixed time
  # stamp, signing when a certificate is given, the SHA-256 sum.
  if(NOT arg_NOT_SHIPPED)
    corvane_shipped_binary(${arg_TARGET})
  endif()
endfunction()

corvmsg_language(TARGET corvmsg-roundtrip CODE en PO ${corvmsg_template}
                 DIR ${CMAKE_CURRENT_BINARY_DIR}/roundtrip ENGLISH_CHECKS)

set(folders_built)
foreach(code IN LISTS CORVANE_LANGUAGES)
  corvmsg_language_facts(${code})
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/languages/${locale})
  list(APPEND folders_built ${dir})
  if(code STREQUAL "qps-ploc")
    set(po ${dir}/qps-ploc.po)
    file(MAKE_DIRECTORY ${dir})
    add_custom_command(OUTPUT ${po}
      COMMAND ${STRTABLE_TOOL} pseudo $<TARGET_FILE:corvmsg> ${po}
      DEPENDS corvmsg ${STRTABLE_TOOL}
      COMMENT "Pseudo-translating corvmsg.dll"
      VERBATIM)
  else()
    set(po ${CORVANE_TRANSLATIONS_DIR}/${code}.po)
    if(NOT EXISTS ${po})
      message(FATAL_ERROR "corvmsg: CORVANE_LANGUAGES names ${code}, but there is no ${po}")
    endif()
  endif()
  corvmsg_language(TARGET corvmsg-${locale} CODE ${code} PO ${po} DIR ${dir}
                   IMPORT_OPTIONS ${CORVANE_LANGUAGE_OPTIONS_${code}})
endforeach()
# The application's C header of the language folders and the rule that
# picks one (strtable language --c-header), beside the folders; the
# reference loader that reads it (strings/loader) is compiled with it here
# as a 32-bit application would, though nothing ships it.
set(folders_header ${CMAKE_CURRENT_BINARY_DIR}/languages/corvmsg_languages.h)
add_custom_command(OUTPUT ${folders_header}
  COMMAND ${STRTABLE_TOOL} language --c-header=${folders_header}
  DEPENDS ${STRTABLE_TOOL}
  COMMENT "Writing the application's header of the language folders"
  VERBATIM)
add_library(corvmsg_loader STATIC ${CMAKE_CURRENT_SOURCE_DIR}/loader/corvmsg_loader.c ${folders_header})
target_include_directories(corvmsg_loader PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/loader
                                                  ${CMAKE_CURRENT_BINARY_DIR}/languages)

# A language an earlier configure built and this one does not: its folder
# goes, so that languages/ holds the libraries of this build only.
file(GLOB folders_present LIST_DIRECTORIES true ${CMAKE_CURRENT_BINARY_DIR}/languages/*)
foreach(folder IN LISTS folders_present)
  if(IS_DIRECTORY ${folder} AND NOT folder IN_LIST folders_built)
    message(STATUS "corvmsg: removing ${folder}, a language this build no longer makes")
    file(REMOVE_RECURSE ${folder})
  endif()
endforeach()

# The test fixtures: right to left (Arabic, Hebrew, and Persian typed as on
# the Persian keyboard, which needs --substitute), Thai, a Baltic language
# (also typed decomposed: lt-nfd.po, in its own folder) and Vietnamese in
# code page 1258, and Czech (1250) and Japanese (932), which the Wine suites
# also read through LoadStringA under their own system code page; through
# the same frame and checks.
foreach(fixture ar he th lt vi cs ja fa lt-nfd)
  string(FIND ${fixture} "-" dash)
  set(code ${fixture})
  set(variant "")
  if(dash GREATER 0)
    string(SUBSTRING ${fixture} 0 ${dash} code)
    string(SUBSTRING ${fixture} ${dash} -1 variant)
  endif()
  corvmsg_language_facts(${code})
  set(options)
  if(code STREQUAL "fa")
    set(options --substitute)
  endif()
  corvmsg_language(TARGET corvmsg-fixture-${locale}${variant} CODE ${code}
                   PO ${PROJECT_SOURCE_DIR}/tests/translation/fixtures/${fixture}.po
                   DIR ${CMAKE_CURRENT_BINARY_DIR}/fixtures/${locale}${variant} NOT_SHIPPED
                   IMPORT_OPTIONS ${options})
endforeach()
