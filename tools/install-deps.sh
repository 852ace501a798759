#!/usr/bin/env bash
# Installs the Debian packages that a task of this project needs, only those that are missing.
#   tools/install-deps.sh build   what building and running the game needs
#   tools/install-deps.sh test    what building and running every test needs
#   tools/install-deps.sh windows what the Windows build and its tests under Wine need (adds the i386 architecture)
#   tools/install-deps.sh package what building the Debian package needs
set -euo pipefail

build_packages=(cmake make g++ pkg-config libfltk1.3-dev libfontconfig-dev libxft-dev libxcursor-dev libxinerama-dev fonts-liberation fonts-wine
    libpng-dev libcairo2-dev)
test_packages=("${build_packages[@]}" libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
    xvfb xauth xdotool x11-utils x11-apps imagemagick openbox
    desktop-file-utils appstream appstream-compose lintian libxml2-utils dpkg-dev libglib2.0-bin
    locales)
package_packages=("${build_packages[@]}" dpkg-dev)
windows_packages=(cmake make g++-mingw-w64-i686 googletest wine wine32:i386 xvfb xauth xdotool x11-utils imagemagick
    fonts-wine)

case "${1:-}" in
build) wanted=("${build_packages[@]}") ;;
test) wanted=("${test_packages[@]}") ;;
windows) wanted=("${windows_packages[@]}") ;;
package) wanted=("${package_packages[@]}") ;;
*)
    echo "usage: $0 build|test|windows|package" >&2
    exit 2
    ;;
esac

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
    sudo=()
elif command -v sudo >/dev/null; then
    sudo=(sudo)
else
    echo "These Debian packages are missing and this user cannot install them: ${missing[*]}" >&2
    exit 1
fi
# wine32 is an i386 package: the architecture must be known to dpkg before the package lists are read.
if [[ " ${missing[*]} " == *":i386 "* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${sudo[@]}" dpkg --add-architecture i386
fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
