#!/usr/bin/env bash
# The page beside the Linux build, pixel for pixel: the desktop's pictures taken on a private Xvfb under openbox
# (tests/web/desktop_pictures.sh), then the same moments on the page in headless chromium at device scales 1 and 2
# (tests/web/compare_desktop.js), which prints the differing pixels of each window. Both sets of pictures stay in
# WEB_BUILD/compare-desktop for a look afterwards.
#   tests/web/compare_desktop.sh WEB_BUILD LINUX_BUILD   (build-web-test and build-test, say)
set -euo pipefail
web_build=$(cd "${1:?usage: compare_desktop.sh WEB_BUILD LINUX_BUILD}" && pwd)
linux_build=$(cd "${2:?usage: compare_desktop.sh WEB_BUILD LINUX_BUILD}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
pictures=$web_build/compare-desktop
rm -rf "$pictures"
mkdir -p "$pictures/desktop" "$pictures/page"
ZELTA_DEFAULT_PROGRAM=$linux_build/app/ktr-zelta ZELTA_PROBE=$linux_build/tests/e2e/zelta-window-probe \
    ZELTA_E2E_ARTIFACTS=$pictures/desktop-failed \
    "$here/../../tools/with-xvfb.sh" --wm "$here/desktop_pictures.sh" "$pictures/desktop"
NODE_PATH=${ZELTA_NODE_PATH:-/usr/share/nodejs} node "$here/compare_desktop.js" "$web_build/app" "$pictures/desktop" \
    "$pictures/page"
