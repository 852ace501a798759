#!/usr/bin/env bash
# Installs what the Windows build needs, then cross-compiles the 32-bit Windows program with MinGW-w64 into
# build-windows/app/ktr-zelta.exe (Release, statically linked: it needs no DLL beyond the system's).
# Under Wine: tools/wine-run.sh build-windows/app/ktr-zelta.exe
set -euo pipefail
source "$(dirname "$0")/usage.sh"
zelta_no_arguments "$@"
cd "$(dirname "$0")/.."
tools/install-deps.sh windows
cmake --preset windows >/dev/null
cmake --build --preset windows --parallel "$(nproc)" --target ktr-zelta
echo "Built $(pwd)/build-windows/app/ktr-zelta.exe"
