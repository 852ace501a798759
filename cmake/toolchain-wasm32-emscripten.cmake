# Compiles the game for a web page with Debian's emscripten (the emscripten package), instead of `emcmake cmake`:
#   cmake --preset web      (CMakePresets.json names this file)
# The test programs run under node (CTest's and GoogleTest's emulator). ZELTA_EMSCRIPTEN_ROOT is where the
# emscripten toolchain lives (Debian's /usr/share/emscripten unless set).
if(NOT ZELTA_EMSCRIPTEN_ROOT)
  if(DEFINED ENV{EMSCRIPTEN})
    set(ZELTA_EMSCRIPTEN_ROOT "$ENV{EMSCRIPTEN}")
  else()
    set(ZELTA_EMSCRIPTEN_ROOT /usr/share/emscripten)
  endif()
endif()

# The test programs run under node as it is, without the thread flag that emcmake adds (which newer node refuses).
# Set before emscripten's own file, which keeps an emulator that is already there.
find_program(ZELTA_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ZELTA_NODE})

include(${ZELTA_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)

# C++ exceptions are caught (the error box needs them) in every object and program; the heap grows as needed.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
# Release builds at -O2, compiling and linking: the page is painted about 2 ms sooner than at -O3 (bench-web, side
# by side), its .wasm 19 KB smaller, the program's own start-up no slower; -Os makes the Asyncify list longer and
# is slower. (CMake's own default, which it would cache otherwise, is -O3.) A build folder configured before keeps
# the flags it cached until it is configured afresh (cmake --fresh).
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags of the Release build type")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -sALLOW_MEMORY_GROWTH=1")

# emcc's JavaScript optimiser, run at the link, needs acorn, which Debian ships as node-acorn under /usr/share/nodejs.
set(ZELTA_NODE_PATH /usr/share/nodejs CACHE PATH "Where node finds Debian's node modules (node-acorn, node-ws)")
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${ZELTA_NODE_PATH})
# cmake/Web.cmake asks for this file by this name.
set(ZELTA_WEB_TOOLCHAIN ON)
