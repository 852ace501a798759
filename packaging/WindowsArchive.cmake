# The Windows archive: `cpack -G ZIP` in the Windows build directory (tools/package.sh windows does it). It holds
# ktr-zelta.exe, statically linked, and README.txt at the top of the archive.
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME ktr-zelta)
set(CPACK_PACKAGE_VENDOR "KTR - ZELTA GAME")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME "ktr-zelta-${PROJECT_VERSION}-win32")
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};game;/")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)

include(CPack)
