# Cross-compiles the game for 64-bit ARM Linux with Debian's cross compiler (g++-aarch64-linux-gnu) against the arm64
# libraries that dpkg's multiarch installs (libfltk1.3-dev:arm64 and the like, under /usr/lib/aarch64-linux-gnu):
#   cmake --preset arm64      (CMakePresets.json names this file; arm64-test and deb-arm64 too)
# Programs run under Debian's qemu-user (qemu-aarch64-static with the arm64 C library root /usr/aarch64-linux-gnu),
# which CTest and GoogleTest's discovery use as the emulator. There long double is not the x87 format, so the
# software extended arithmetic is chosen.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(ZELTA_CROSS_TRIPLE aarch64-linux-gnu)
# The Debian architecture of the packages this build makes (tools/package.sh arm64).
set(ZELTA_DEBIAN_ARCHITECTURE arm64)
set(CMAKE_C_COMPILER ${ZELTA_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${ZELTA_CROSS_TRIPLE}-g++)
set(CMAKE_AR ${ZELTA_CROSS_TRIPLE}-ar CACHE FILEPATH "Archiver")
set(CMAKE_RANLIB ${ZELTA_CROSS_TRIPLE}-ranlib CACHE FILEPATH "Archive indexer")

# Multiarch: the arm64 headers and libraries live beside the host's, in /usr/include and /usr/lib/aarch64-linux-gnu.
# CMake's multiarch support finds them through CMAKE_LIBRARY_ARCHITECTURE; the host's own libraries (x86_64) are
# never picked up because the search is confined to that architecture's folders below the root.
set(CMAKE_LIBRARY_ARCHITECTURE ${ZELTA_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH /usr/${ZELTA_CROSS_TRIPLE} /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the arm64 .pc files only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${ZELTA_CROSS_TRIPLE}/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

get_filename_component(ZELTA_TOOLS_DIR "${CMAKE_CURRENT_LIST_DIR}/../tools" ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR "${ZELTA_TOOLS_DIR}/arm64-run.sh")
