# Include folders per target, so that the build itself keeps the layers apart: a file includes another folder's
# header (always by its path from the top, "check/board_model.h") only when its target links the target that
# owns that folder. The repository's top folder is on no layer's include path.
#
# zelta_layer_headers(<target> <PUBLIC|PRIVATE|INTERFACE> <folder>...)
#   gives <target> the headers of each <folder> (its own *.h, not those of its subfolders) under
#   build/include/<target>/<folder>/, links to the files in the source tree, and puts that folder on the target's
#   include path with the scope given (PUBLIC: the target and whatever links it).
# A header added or removed is seen at the next build (the folders are globbed with CONFIGURE_DEPENDS).
function(zelta_layer_headers target scope)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  foreach(folder IN LISTS ARGN)
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    if(NOT headers)
      message(FATAL_ERROR "zelta_layer_headers(${target}): ${folder}/ holds no header")
    endif()
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(header IN LISTS headers)
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${header} ${root}/${header} SYMBOLIC)
    endforeach()
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()
