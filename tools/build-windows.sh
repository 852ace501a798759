#!/usr/bin/env bash
# Installs what the Windows build needs, then cross-compiles the 32-bit Windows program with MinGW-w64 into
# build-windows/app/ktr-zelta.exe (Release, statically linked: it needs no DLL beyond the system's).
# Under Wine: tools/wine-run.sh build-windows/app/ktr-zelta.exe
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh windows
cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-i686-w64-mingw32.cmake \
    -DCMAKE_BUILD_TYPE=Release -DZELTA_BUILD_TESTS=OFF >/dev/null
cmake --build build-windows --parallel "$(nproc)" --target ktr-zelta
echo "Built $(pwd)/build-windows/app/ktr-zelta.exe"
