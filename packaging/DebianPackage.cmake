# The Debian package: `cpack -G DEB` in the build directory (tools/package.sh does it); it installs under /usr,
# the generator's own prefix.
# Its dependencies are what dpkg-shlibdeps finds for the program's shared libraries, plus the font packages whose
# files the program loads by path or family name at run time (platform/ui/fltk/fltk_fonts.cpp): fonts-wine for the
# dialog face, loaded from its file, and fonts-liberation for "Liberation Sans", which stands in for Arial.
set(ZELTA_FONT_PACKAGES "fonts-liberation, fonts-wine")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ktr-zelta)
set(CPACK_PACKAGE_VENDOR "KTR - ZELTA GAME")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3x3 magic square puzzle with 5 fixed in the centre (in Portuguese)")
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};game;/")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZELTA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The synopsis is CPACK_PACKAGE_DESCRIPTION_SUMMARY; this is the long description below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "The player types the numbers 1 to 9 without the 5 into the eight fields
around the centre so that every row, column and diagonal sums to 15, then
presses SOMAR. Green and red balls at the ends of each line show which lines
are right; blue balls all around the board mark a win. All texts are in
Brazilian Portuguese.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A cross build names the package's architecture from its toolchain file (dpkg would name the build machine's);
# dpkg-shlibdeps then reads the shared libraries of that architecture, installed through multiarch.
if(CMAKE_CROSSCOMPILING AND ZELTA_DEBIAN_ARCHITECTURE)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${ZELTA_DEBIAN_ARCHITECTURE})
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${ZELTA_FONT_PACKAGES}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# `make package_source`: the tree as git holds it, without build folders and packages.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME "ktr-zelta-${PROJECT_VERSION}")
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/out/")

include(CPack)
