# zelta_embed_resources(<target> FILES <file>...)
# Generates a C++ source that holds each file's bytes under its file name (without folder), reachable through
# FindEmbeddedResource() of platform/rtl/resources.h, and adds it to <target>.
function(zelta_embed_resources target)
  cmake_parse_arguments(ARG "" "" "FILES" ${ARGN})
  set(out "${CMAKE_CURRENT_BINARY_DIR}/embedded_resources.cpp")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${out} "-DFILES=${ARG_FILES}" -P "${PROJECT_SOURCE_DIR}/cmake/embed.cmake"
    DEPENDS ${ARG_FILES} "${PROJECT_SOURCE_DIR}/cmake/embed.cmake"
    COMMENT "Embedding resources"
    VERBATIM)
  target_sources(${target} PRIVATE "${out}")
endfunction()
