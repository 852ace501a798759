# Cross-compiles the game for 32-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-i686):
#   cmake --preset windows      (CMakePresets.json names this file; windows-test and zip too)
# Every executable is linked statically (it needs no DLL beyond the system's) and runs under Wine through
# tools/wine-run.sh, which CTest and GoogleTest's discovery use as the emulator.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(ZELTA_MINGW_TRIPLE i686-w64-mingw32)
# The posix thread model: GoogleTest needs std::mutex, which GCC 12 has only there (winpthread, linked statically).
set(CMAKE_C_COMPILER ${ZELTA_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZELTA_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ZELTA_MINGW_TRIPLE}-windres)
# Resource scripts are UTF-8.
set(CMAKE_RC_FLAGS_INIT "--codepage=65001")
set(CMAKE_AR ${ZELTA_MINGW_TRIPLE}-ar CACHE FILEPATH "Archiver")
set(CMAKE_RANLIB ${ZELTA_MINGW_TRIPLE}-ranlib CACHE FILEPATH "Archive indexer")

# Libraries and headers come from the MinGW tree only, never from the Linux system.
set(CMAKE_FIND_ROOT_PATH /usr/${ZELTA_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ runtimes (libgcc, libstdc++, the threads library) are linked into the executable.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

get_filename_component(ZELTA_TOOLS_DIR "${CMAKE_CURRENT_LIST_DIR}/../tools" ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR "${ZELTA_TOOLS_DIR}/wine-run.sh")
