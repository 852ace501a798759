#!/usr/bin/env bash
# Installs what the tests need, builds, and runs every test:
#   1. the unit, window and end-to-end tests (build-test/), each window test on a private Xvfb;
#   1b. a short flake hunt on that build (tools/flake-hunt.sh): each window test program and each e2e scenario runs
#      again, ZELTA_FLAKE_RUNS times (2 unless given), three times as many at once as there are cores. It fails on
#      any hang. A test that failed under load runs once more alone: failing alone too fails the command; passing
#      alone, it is printed as FLAKY with the log of its failed run and the command goes on;
#   2. the unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/), and the whole program
#      under both with each kind of broken window description (build-broken/);
#   3. the fuzz targets for a bounded time (build-fuzz/, clang's libFuzzer);
#   4. the two extended arithmetic paths (the x87 unit and the software one) compared on random cases for a bounded
#      share (tools/run-differential.sh, on the build of step 1; the long run is that script on its own);
#   5. the Windows build and its tests under Wine (tools/test-windows.sh, build-windows-test/);
#   6. the 64-bit ARM cross build, its unit tests and two end-to-end scenarios under qemu-user, and its Debian
#      package (tools/test-arm64.sh, build-arm64-test/);
#   7. the web build: its unit tests under node, its window tests and scenarios in headless chromium
#      (tools/test-web.sh, build-web-test/).
set -euo pipefail
source "$(dirname "$0")/usage.sh"
zelta_no_arguments "$@"
cd "$(dirname "$0")/.."
tools/install-deps.sh test

jobs=$(nproc)
# Each build folder is a preset of CMakePresets.json. A test without a time limit of its own is stopped after 300 s
# (the test presets): a hang fails the run instead of stalling it.
step() { printf '\n=== %s\n' "$*"; }

step "Build and run the tests"
cmake --preset test >/dev/null
cmake --build --preset test --parallel "$jobs"
ctest --preset test --parallel "$jobs"

step "A short flake hunt: the window tests and the e2e scenarios again, many at once"
# The long soak has its own command (tools/soak.sh); the rest run ZELTA_FLAKE_RUNS times each.
tools/flake-hunt.sh -b build-test -n "${ZELTA_FLAKE_RUNS:-2}" --confirm -x '^e2e\.soak' '^gui_' '^window_tests$' '^e2e\.'

step "Unit tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset asan >/dev/null
cmake --build --preset asan --parallel "$jobs"
ctest --preset asan --parallel "$jobs"

step "Broken window descriptions end the program under AddressSanitizer"
tools/check-broken-descriptions.sh

step "Fuzz targets"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel "$jobs"
tools/run-fuzzers.sh build-fuzz/tests/fuzz "${ZELTA_FUZZ_SECONDS:-15}"

step "The two extended arithmetic paths compared on random cases"
ZELTA_DIFFERENTIAL_BUILD=build-test tools/run-differential.sh "${ZELTA_DIFFERENTIAL_CASES:-3000000}" "$jobs" "$(date +%s)"

step "The Windows build under Wine"
# The 32-bit Windows program and its tests (build-windows-test/), with the window probe of the Linux build above.
tools/test-windows.sh "$(pwd)/build-test/tests/e2e/zelta-window-probe"

step "The 64-bit ARM build under qemu-user"
tools/test-arm64.sh "$(pwd)/build-test/tests/e2e/zelta-window-probe"

step "The web build in headless chromium"
tools/test-web.sh "$(pwd)/build-test"

step "All tests passed"
