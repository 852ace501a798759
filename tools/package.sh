#!/usr/bin/env bash
# Builds a package of the game into out/:
#   tools/package.sh          the Debian package, out/ktr-zelta_<version>_<arch>.deb (Release build in build-deb/)
#   tools/package.sh arm64    the Debian package for 64-bit ARM, out/ktr-zelta_<version>_arm64.deb (Release
#                             cross-build with Debian's aarch64-linux-gnu compiler in build-deb-arm64/)
#   tools/package.sh windows  the Windows archive, out/ktr-zelta-<version>-win32.zip: ktr-zelta.exe and README.txt
#                             (Release cross-build with MinGW-w64 in build-zip/)
set -euo pipefail
source "$(dirname "$0")/usage.sh"
zelta_help "$@"
cd "$(dirname "$0")/.."
jobs=$(nproc)

case "${1:-deb}" in
deb)
    tools/install-deps.sh package
    cmake --preset deb >/dev/null
    cmake --build --preset deb --parallel "$jobs"
    cpack --config build-deb/CPackConfig.cmake -G DEB -B out
    ;;
arm64)
    tools/install-deps.sh arm64
    cmake --preset deb-arm64 >/dev/null
    cmake --build --preset deb-arm64 --parallel "$jobs"
    cpack --config build-deb-arm64/CPackConfig.cmake -G DEB -B out
    ;;
windows)
    tools/install-deps.sh windows
    cmake --preset zip >/dev/null
    cmake --build --preset zip --parallel "$jobs"
    cpack --config build-zip/CPackConfig.cmake -G ZIP -B out
    ;;
*)
    echo "usage: $0 [deb|arm64|windows]" >&2
    exit 2
    ;;
esac
rm -rf out/_CPack_Packages
