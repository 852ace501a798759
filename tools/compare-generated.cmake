# Script mode: runs one picture generator into a fresh folder and checks that every file it writes is byte for byte
# the file of that name in resources/.
#   cmake -DGENERATOR=<exe> [-DEMULATOR=<runner>] -DRESOURCES=<resources/> -DWORK=<folder> -P compare-generated.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND ${EMULATOR} "${GENERATOR}" "${WORK}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed: ${result}")
endif()
file(GLOB outputs RELATIVE "${WORK}" "${WORK}/*")
if(NOT outputs)
  message(FATAL_ERROR "${GENERATOR} wrote no file")
endif()
foreach(name IN LISTS outputs)
  if(NOT EXISTS "${RESOURCES}/${name}")
    message(FATAL_ERROR "${name} is generated but not in ${RESOURCES}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/${name}" "${RESOURCES}/${name}"
    RESULT_VARIABLE different)
  if(different)
    message(FATAL_ERROR "${RESOURCES}/${name} differs from what ${GENERATOR} writes; "
      "regenerate it with: ${GENERATOR} ${RESOURCES}")
  endif()
  message(STATUS "${name}: identical")
endforeach()
