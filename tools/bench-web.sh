#!/usr/bin/env bash
# The web build beside the Linux build, in one run: the start-up until the board window is painted (Linux: the
# start-up benchmark's probe on a private Xvfb; web: page navigation in headless chromium until the frame with the
# board has been painted, round by round beside a WebAssembly page of the same compiler and flags drawing one canvas
# and a button and a static page of eight fields and four buttons), the check's cost in the program (the same timing
# loop, natively and in WebAssembly under node), the check's latency as a player meets it (Enter on "SOMAR" until the
# closing message is painted: XTest keys on Xvfb, the DevTools protocol's keys in chromium), a paste of 1 MB into a
# field beside a plain field of the page, and the sizes.
# It prints figures and asserts nothing.
#   tools/bench-web.sh [RUNS]     (11 runs unless given; build-bench/ and build-web-bench/ are Release builds)
set -euo pipefail
source "$(dirname "$0")/usage.sh"
zelta_at_most 1 "$@"
zelta_whole_numbers RUNS="${1:-}"
cd "$(dirname "$0")/.."
runs=${1:-11}

tools/install-deps.sh test
tools/install-deps.sh web
cmake --preset bench >/dev/null
cmake --build --preset bench --parallel "$(nproc)" \
    --target zelta-startup-probe zelta-check-latency-probe ktr-zelta zelta-check-timing >/dev/null
cmake --preset web-bench >/dev/null
cmake --build --preset web-bench --parallel "$(nproc)" \
    --target ktr-zelta zelta_web_page zelta-check-timing zelta_web_reference_pages >/dev/null

printf '\n=== Linux (FLTK on Xvfb)\n'
tools/with-xvfb.sh bench/startup/measure.sh "$runs" "$PWD/build-bench/bench/startup/zelta-startup-probe" \
    "ktr-zelta=$PWD/build-bench/app/ktr-zelta" | sed -n '/^Start-up/,/^$/p;/^program/,/^ktr-zelta/p'
build-bench/bench/web/zelta-check-timing
printf 'check latency, Enter on SOMAR until the closing message (median of %s): ' "$runs"
tools/with-xvfb.sh build-bench/bench/web/zelta-check-latency-probe "$runs" -- "$PWD/build-bench/app/ktr-zelta"

printf '\n=== Web (WebAssembly in headless chromium)\n'
NODE_PATH=/usr/share/nodejs node bench/web/measure_page.js build-web-bench/app build-web-bench/bench/web/pages "$runs"
node build-web-bench/bench/web/zelta-check-timing.js
# Beside the .wasm of the build that instrumented every function with Asyncify: 484,340 bytes.
printf 'ktr-zelta.wasm %s bytes (484,340 with Asyncify on every function), ktr-zelta.js %s bytes, ' \
    "$(stat -c %s build-web-bench/app/ktr-zelta.wasm)" "$(stat -c %s build-web-bench/app/ktr-zelta.js)"
printf 'gzip -9 of the .wasm %s bytes\n' "$(gzip -9c build-web-bench/app/ktr-zelta.wasm | wc -c)"

