# The web build's programs (cmake/toolchain-wasm32-emscripten.cmake sets the compiler, the exceptions, node as the
# tests' emulator): every program runs its event loop with Asyncify, so that a modal box waits for the page without
# leaving the stack.
if(NOT ZELTA_WEB_TOOLCHAIN)
  message(FATAL_ERROR "The web build is configured with cmake/toolchain-wasm32-emscripten.cmake: cmake --preset web "
    "(or web-test, web-bench), not with emcmake")
endif()

# zelta_web_page_program(<target> <factory>): a program for a web page, a module factory <factory>() in <target>.js
# beside <target>.wasm: the flags of every page program (the game and the page its start-up is measured beside).
function(zelta_web_page_program target factory)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sMODULARIZE=1 -sEXPORT_NAME=${factory} -sEXIT_RUNTIME=0)
endfunction()

# zelta_web_program(<target>): the game for a web page, a module factory createZeltaGame() in <target>.js beside
# <target>.wasm, started by the page (platform/ui/web/page/).
function(zelta_web_program target)
  zelta_web_page_program(${target} createZeltaGame)
  target_link_options(${target} PRIVATE
    -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=65536 -sASYNCIFY_IMPORTS=[zelta_web_wait_event]
    -sINCOMING_MODULE_JS_API=[zeltaScreen,onProgramEnded,print,printErr,onAbort,locateFile,instantiateWasm])
endfunction()

# zelta_node_test_program(<target>): a test program run by node (the test's emulator): one .js file with the .wasm
# inside it, whose exit code is the program's.
function(zelta_node_test_program target)
  target_link_options(${target} PRIVATE -sENVIRONMENT=node -sSINGLE_FILE=1 -sEXIT_RUNTIME=1 -sNODERAWFS=1)
endfunction()
