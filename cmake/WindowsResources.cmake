# zelta_windows_resources(<target> FILES <file>... STRINGS <strings.txt> ICON <icon.ico>)
# The Windows form of the embedded resources: a resource script with the icon MAINICON, the STRINGTABLE made from
# the string table file (so its texts have one home), and every file as RCDATA named after its file name in
# capitals. FindEmbeddedResource() and LoadResString() read them back (platform/rtl/*_win32.cpp).
#
# <target> becomes an INTERFACE library whose source is the script: a resource object in a static library is never
# pulled into an executable (nothing refers to it), so every executable that links the target compiles it itself.
# The script is written when CMake runs, and CMake runs again when any of the files changes; the script names a
# digest of all of them, so that each change also compiles the resources again.
# The script is UTF-8, as the texts are: the toolchain file gives windres --codepage=65001.
enable_language(RC)

function(zelta_windows_resources target)
  cmake_parse_arguments(ARG "" "STRINGS;ICON" "FILES" ${ARGN})
  set(digest "")
  foreach(file IN LISTS ARG_FILES ARG_STRINGS ARG_ICON)
    file(SHA256 "${file}" fileDigest)
    string(APPEND digest "${fileDigest}")
  endforeach()
  string(SHA256 digest "${digest}")

  set(script "// Generated from the files in resources/ (digest ${digest}); do not edit.\n")
  string(APPEND script "MAINICON ICON \"${ARG_ICON}\"\n\n")

  string(APPEND script "STRINGTABLE\nBEGIN\n")
  file(STRINGS "${ARG_STRINGS}" lines ENCODING UTF-8)
  foreach(line IN LISTS lines)
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    if(NOT line MATCHES "^([0-9]+) (.*)$")
      message(FATAL_ERROR "${ARG_STRINGS}: expected \"<id> <text>\" in: ${line}")
    endif()
    set(id "${CMAKE_MATCH_1}")
    set(text "${CMAKE_MATCH_2}")
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\"\"" text "${text}")
    string(APPEND script "  ${id}, \"${text}\"\n")
  endforeach()
  string(APPEND script "END\n\n")

  foreach(file IN LISTS ARG_FILES)
    get_filename_component(name "${file}" NAME)
    string(TOUPPER "${name}" name)
    if(NOT name MATCHES "^[A-Z0-9_][A-Z0-9_.]*$")
      message(FATAL_ERROR "${file}: a resource name may hold only letters, digits, '_' and '.'")
    endif()
    string(APPEND script "${name} RCDATA \"${file}\"\n")
  endforeach()

  set(out "${CMAKE_CURRENT_BINARY_DIR}/resources.rc")
  file(WRITE "${out}.tmp" "${script}")
  file(COPY_FILE "${out}.tmp" "${out}" ONLY_IF_DIFFERENT)
  file(REMOVE "${out}.tmp")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARG_FILES} ${ARG_STRINGS} ${ARG_ICON})

  add_library(${target} INTERFACE)
  target_sources(${target} INTERFACE "${out}")
endfunction()
