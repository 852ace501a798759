# The web build (emscripten, through emcmake): C++ exceptions are caught (the error box needs them) and every
# program runs its event loop with Asyncify, so that a modal box waits for the page without leaving the stack.
add_compile_options(-fexceptions)
# emcc's JavaScript optimiser needs acorn, which Debian ships as node-acorn under /usr/share/nodejs.
set(ZELTA_NODE_PATH /usr/share/nodejs CACHE PATH "Where node finds Debian's node modules (node-acorn, node-ws)")
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${ZELTA_NODE_PATH})
# The test programs run under node as it is, without the thread flag of emscripten's toolchain file (which newer
# node refuses).
find_program(ZELTA_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ZELTA_NODE})
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

# zelta_web_program(<target>): the game for a web page, a module factory createZeltaGame() in <target>.js beside
# <target>.wasm, started by the page (platform/ui/web/page/).
function(zelta_web_program target)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sMODULARIZE=1 -sEXPORT_NAME=createZeltaGame
    -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=65536 -sASYNCIFY_IMPORTS=[zelta_web_wait_event]
    -sEXIT_RUNTIME=0 -sINCOMING_MODULE_JS_API=[zeltaScreen,onProgramEnded,print,printErr,onAbort,locateFile])
endfunction()

# zelta_node_test_program(<target>): a test program run by node (the test's emulator): one .js file with the .wasm
# inside it, whose exit code is the program's.
function(zelta_node_test_program target)
  target_link_options(${target} PRIVATE -sENVIRONMENT=node -sSINGLE_FILE=1 -sEXIT_RUNTIME=1 -sNODERAWFS=1)
endfunction()
