#!/usr/bin/env bash
# The 64-bit ARM stage of the tests: cross-builds the game and its unit tests for Debian's arm64 with the
# aarch64-linux-gnu compiler (build-arm64-test/, the software extended arithmetic), runs the unit tests under
# qemu-user (the command line's answers among them), then the typical game and the comma square end to end against
# the arm64 program under qemu on a private Xvfb (bare and with a window manager), and makes the arm64 Debian package
# (tools/package.sh arm64).
#   tools/test-arm64.sh [PROBE]
# PROBE is the Linux build's zelta-window-probe, which the end-to-end scripts read window pixels with
# (build-test/tests/e2e/zelta-window-probe unless given). ZELTA_ARM64_BUILD chooses another build folder
# for the preset arm64-test.
# Where qemu-user cannot run an arm64 program, the program is still cross-built and the tests are skipped with a
# message saying so.
set -euo pipefail
source "$(dirname "$0")/usage.sh"
zelta_help "$@"
cd "$(dirname "$0")/.."
root=$(pwd)
tools/install-deps.sh arm64

jobs=$(nproc)
build=${ZELTA_ARM64_BUILD:-build-arm64-test}
probe=${1:-$root/build-test/tests/e2e/zelta-window-probe}
configure() {
    cmake --preset arm64-test -B "$build" "$@" >/dev/null
}

# Can this machine run an arm64 program under qemu-user at all? (A kernel or container may forbid what qemu needs.)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'int main() { return 0; }\n' >"$work/probe.cpp"
aarch64-linux-gnu-g++ "$work/probe.cpp" -o "$work/probe"
if ! qemu_error=$(tools/arm64-run.sh "$work/probe" 2>&1); then
    echo "SKIPPED: qemu-user cannot run arm64 programs on this machine ($qemu_error); the arm64 unit and end-to-end"
    echo "tests do not run here. The program is cross-built only."
    configure -DZELTA_BUILD_TESTS=OFF
    cmake --build "$build" --parallel "$jobs" --target ktr-zelta
    exit 0
fi

configure
grep -q '^ZELTA_SOFT_EXTENDED:BOOL=ON$' "$build/CMakeCache.txt" || {
    echo "FAIL: the arm64 build does not use the software extended arithmetic" >&2
    exit 1
}
cmake --build "$build" --parallel "$jobs"
# The unit tests, the component layer's tests and the picture generators, each under qemu (the build's emulator);
# the tests that need an X server of their own (window, gui, e2e, the game on the accessibility bus) stay with the
# Linux build.
ctest --test-dir "$build" --output-on-failure --timeout 300 --parallel "$jobs" \
    -E '^(e2e\.|gui_|packaging\.|window_tests$|a11y\.)'

program="$root/$build/app/ktr-zelta"
file -b "$program" | grep -q 'ARM aarch64' || {
    echo "FAIL: $program is not an arm64 program" >&2
    exit 1
}
if [[ ! -x "$probe" ]]; then
    echo "FAIL: no window probe at $probe (built by the Linux tests), so the arm64 end-to-end scenarios cannot run" >&2
    exit 1
fi
# "check_case.sh comma_square" plays that case of the table of checks (tests/support/check_cases.txt).
for scenario in typical_game.sh "check_case.sh comma_square"; do
    read -r -a arguments <<<"$scenario"
    name=${arguments[-1]%.sh}
    for wm in "" --wm; do
        echo "--- e2e $name${wm:+.wm} (arm64 under qemu)"
        ZELTA_PROGRAM="$root/tools/arm64-run.sh $program" ZELTA_PROBE="$probe" ZELTA_REQUIRE_BOX_TEXT=1 \
            ZELTA_E2E_ARTIFACTS="$root/$build/e2e-artifacts/$name${wm:+.wm}" \
            tools/with-xvfb.sh $wm "tests/e2e/${arguments[0]}" "${arguments[@]:1}"
    done
done

tools/package.sh arm64
deb=out/ktr-zelta_$(sed -n 's/^project(ktr_zelta VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)_arm64.deb
architecture=$(dpkg-deb -f "$deb" Architecture)
[[ "$architecture" == arm64 ]] || {
    echo "FAIL: $deb is for $architecture" >&2
    exit 1
}
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/games/ktr-zelta >"$work/ktr-zelta"
file -b "$work/ktr-zelta" | grep -q 'ARM aarch64' || {
    echo "FAIL: the program in $deb is not an arm64 program" >&2
    exit 1
}
echo "$deb: arm64, depends on $(dpkg-deb -f "$deb" Depends)"
