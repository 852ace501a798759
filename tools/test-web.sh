#!/usr/bin/env bash
# The web build and its tests (build-web-test/): the unit tests compiled to WebAssembly and run by node, and, in
# Debian's headless chromium, the window tests of every backend (tests/window/, through the web's window probe) and
# the end-to-end scenarios played on the page (tests/web/); then the page beside the Linux build, pixel for pixel
# (tests/web/compare_desktop.sh: the board, help and about windows on Xvfb and in chromium).
#   tools/test-web.sh [LINUX_BUILD]   (the Linux build folder to compare with; build-test, built here if needed)
set -euo pipefail
source "$(dirname "$0")/usage.sh"
zelta_at_most 1 "$@"
cd "$(dirname "$0")/.."
tools/install-deps.sh web
cmake --preset web-test >/dev/null
cmake --build --preset web-test --parallel "$(nproc)"
ctest --preset web-test --parallel "$(nproc)"
echo "ktr-zelta.wasm: $(stat -c %s build-web-test/app/ktr-zelta.wasm) bytes"
linux_build=${1:-build-test}
if [[ -z "${1:-}" ]]; then
    tools/install-deps.sh test
    cmake --preset test >/dev/null
    cmake --build --preset test --parallel "$(nproc)" --target ktr-zelta zelta-window-probe
fi
tests/web/compare_desktop.sh build-web-test "$linux_build"
