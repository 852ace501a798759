# The web build's programs (cmake/toolchain-wasm32-emscripten.cmake sets the compiler, the exceptions, node as the
# tests' emulator): the game runs its event loop with Asyncify, so that a modal box waits for the page without
# leaving the stack.
if(NOT ZELTA_WEB_TOOLCHAIN)
  message(FATAL_ERROR "The web build is configured with cmake/toolchain-wasm32-emscripten.cmake: cmake --preset web "
    "(or web-test, web-bench), not with emcmake")
endif()

# No run-time type information in any object (set here, not in the toolchain's cached flags, so that a build folder
# configured before has it too): nothing needs it (a control's class is told by its name, platform/ui/control_cast.h),
# and without it each std::function drops its target() and target_type() and its mangled type name (.wasm 389 ->
# 376 KB). A thrown exception's type information is still made, so every catch works as before.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fno-rtti>)

# zelta_web_page_program(<target> <factory>): a program for a web page, a module factory <factory>() in <target>.js
# beside <target>.wasm: the flags of every page program (the game and the page its start-up is measured beside).
function(zelta_web_page_program target factory)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sMODULARIZE=1 -sEXPORT_NAME=${factory} -sEXIT_RUNTIME=0)
endfunction()

# Debian's terser, run by node with Debian's node modules (ZELTA_NODE_PATH, the toolchain's), for
# zelta_web_minified_script.
find_program(ZELTA_TERSER NAMES terser REQUIRED NO_CMAKE_FIND_ROOT_PATH)

# zelta_web_minified_script(<target>): <target>.js, as emcc writes it, compressed and its local names shortened
# (terser; the names other scripts use, properties and the module factory, stay). emcc only takes out its blank
# space: the page's own scripts and the runtime are 96 KB then, 60 KB after, and the page runs the program sooner
# (bench/web/compare_builds.js measures by how much).
function(zelta_web_minified_script target)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=${ZELTA_NODE_PATH} ${ZELTA_TERSER} $<TARGET_FILE:${target}>
      --compress --mangle --output $<TARGET_FILE:${target}>.min
    COMMAND ${CMAKE_COMMAND} -E rename $<TARGET_FILE:${target}>.min $<TARGET_FILE:${target}>
    VERBATIM)
endfunction()

# binaryen's disassembler (a dependency of Debian's emscripten), for tools/web/blocking_paths.js.
find_program(ZELTA_WASM_DIS NAMES wasm-dis REQUIRED NO_CMAKE_FIND_ROOT_PATH)

# zelta_web_blocking_list(<target> <list>): <target>, linked from the game's sources and libraries without Asyncify
# and with its function names (in callgraph/, not beside the page), gives <list>: the functions that can be on the
# stack while the event loop waits (tools/web/blocking_paths.js reads its call graph). A target <target>-list makes
# it.
function(zelta_web_blocking_list target list)
  zelta_web_page_program(${target} createZeltaCallGraph)
  target_link_options(${target} PRIVATE -sASYNCIFY=0 --profiling-funcs)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/callgraph)
  add_custom_command(OUTPUT ${list}
    COMMAND ${CMAKE_COMMAND} -E env WASM_DIS=${ZELTA_WASM_DIS}
      ${ZELTA_NODE} ${PROJECT_SOURCE_DIR}/tools/web/blocking_paths.js
      ${CMAKE_CURRENT_BINARY_DIR}/callgraph/${target}.wasm ${list}
    DEPENDS ${target} ${PROJECT_SOURCE_DIR}/tools/web/blocking_paths.js VERBATIM)
  add_custom_target(${target}-list DEPENDS ${list})
endfunction()

# zelta_web_program(<target> <list> <list target>): the game for a web page, a module factory createZeltaGame() in
# <target>.js beside <target>.wasm, started by the page (platform/ui/web/page/). Asyncify instruments the functions
# of <list> only (made by <list target>, zelta_web_blocking_list), those on the paths where the event loop waits;
# the rest run as compiled.
function(zelta_web_program target list list_target)
  zelta_web_page_program(${target} createZeltaGame)
  target_link_options(${target} PRIVATE
    -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=65536 -sASYNCIFY_IMPORTS=[zelta_web_wait_event] -sASYNCIFY_ONLY=@${list}
    -sINCOMING_MODULE_JS_API=[zeltaScreen,onProgramEnded,print,printErr,onAbort,locateFile,instantiateWasm])
  add_dependencies(${target} ${list_target})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${list})
  zelta_web_minified_script(${target})
endfunction()

# zelta_node_test_program(<target>): a test program run by node (the test's emulator): one .js file with the .wasm
# inside it, whose exit code is the program's.
function(zelta_node_test_program target)
  target_link_options(${target} PRIVATE -sENVIRONMENT=node -sSINGLE_FILE=1 -sEXIT_RUNTIME=1 -sNODERAWFS=1)
endfunction()
