#!/usr/bin/env bash
# Installs the Debian packages that a task of this project needs, only those that are missing.
#   tools/install-deps.sh build   what building and running the game needs
#   tools/install-deps.sh test    what building and running every test needs
#   tools/install-deps.sh windows what the Windows build and its tests under Wine need (adds the i386 architecture)
#   tools/install-deps.sh package what building the Debian package needs
#   tools/install-deps.sh arm64   what the 64-bit ARM cross build, its package and its tests under qemu-user need
#                                 (adds the arm64 architecture)
#   tools/install-deps.sh web     what the web build (emscripten) and its tests in headless chromium need, and the
#                                 tests' npm packages (tests/web/package-lock.json) into tests/web/node_modules
set -euo pipefail

build_packages=(cmake make g++ pkg-config libfltk1.3-dev libfontconfig-dev libxft-dev libxcursor-dev libxinerama-dev fonts-liberation fonts-wine
    libpng-dev libcairo2-dev libatk1.0-dev libatk-bridge2.0-dev)
test_packages=("${build_packages[@]}" libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
    xvfb xauth xdotool xclip x11-utils x11-apps imagemagick openbox libxtst-dev
    desktop-file-utils appstream appstream-compose lintian libxml2-utils dpkg-dev libglib2.0-bin
    locales dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0 orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng)
package_packages=("${build_packages[@]}" dpkg-dev)
# The arm64 libraries come through dpkg's multiarch beside the host's; the end-to-end scenarios use the host's X
# tools (the test packages).
arm64_packages=(cmake make dpkg-dev file g++-aarch64-linux-gnu qemu-user-static libfltk1.3-dev:arm64 libfontconfig-dev:arm64
    libxft-dev:arm64 libxcursor-dev:arm64 libxinerama-dev:arm64 libpng-dev:arm64 libcairo2-dev:arm64 libgtest-dev:arm64 libgmock-dev:arm64
    libatk1.0-dev:arm64 libatk-bridge2.0-dev:arm64 fonts-liberation fonts-wine locales)
web_packages=(cmake make emscripten binaryen node-acorn node-ws terser googletest fonts-liberation fonts-wine fontforge python3-fontforge python3-freetype python3-fonttools python3-brotli chromium)
windows_packages=(cmake make g++-mingw-w64-i686 googletest wine wine32:i386 xvfb xauth xdotool x11-utils imagemagick
    fonts-wine)

case "${1:-}" in
build) wanted=("${build_packages[@]}") ;;
test) wanted=("${test_packages[@]}") ;;
windows) wanted=("${windows_packages[@]}") ;;
package) wanted=("${package_packages[@]}") ;;
arm64) wanted=("${arm64_packages[@]}") ;;
web) wanted=("${web_packages[@]}") ;;
*)
    echo "usage: $0 build|test|windows|package|arm64|web" >&2
    exit 2
    ;;
esac

# A name without an architecture means the machine's own one (or an architecture-independent package): with
# multiarch, dpkg-query also lists the same package of the other architectures (libfltk1.3-dev:arm64 beside
# libfltk1.3-dev), which must not count for it.
native=$(dpkg --print-architecture)
installed() {
    local package=$1 wanted_architectures architecture status
    if [[ "$package" == *:* ]]; then
        wanted_architectures=" ${package#*:} "
    else
        wanted_architectures=" $native all "
    fi
    while read -r architecture status; do
        [[ "$wanted_architectures" == *" $architecture "* && "$status" == "install ok installed" ]] && return 0
    done < <(dpkg-query -W -f='${Architecture} ${Status}\n' "$package" 2>/dev/null || true)
    return 1
}
missing=()
for package in "${wanted[@]}"; do
    installed "$package" || missing+=("$package")
done
root=$(cd "$(dirname "$0")/.." && pwd)
# The web tests' npm packages (axe-core, the accessibility checker), exactly as tests/web/package-lock.json pins them
# with their integrity, into tests/web/node_modules; again only when the pinned version is not there.
install_web_test_packages() {
    local folder="$root/tests/web" wanted have
    wanted=$(node -p "require('$folder/package.json').devDependencies['axe-core']")
    have=$(node -p "try { require('$folder/node_modules/axe-core/package.json').version } catch (e) { '' }")
    [[ "$have" == "$wanted" ]] && return 0
    if ! command -v npm >/dev/null; then
        echo "npm (which comes with the machine's Node.js) is missing: the web tests' packages cannot be installed" >&2
        exit 1
    fi
    echo "Installing the web tests' npm packages into tests/web/node_modules (axe-core $wanted)"
    npm ci --prefix "$folder" --no-audit --no-fund --ignore-scripts --loglevel=error
}

if [[ ${#missing[@]} -eq 0 ]]; then
    [[ "$1" == web ]] && install_web_test_packages
    exit 0
fi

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
# The same for the arm64 libraries of the cross build.
if [[ " ${missing[*]} " == *":arm64 "* ]] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
    "${sudo[@]}" dpkg --add-architecture arm64
fi
# Another apt run on the machine holds the lock for a while: wait for it instead of failing.
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=900 update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends \
    "${missing[@]}"
[[ "$1" == web ]] && install_web_test_packages
exit 0
