#!/usr/bin/env bash
# The Windows stage of the tests: builds the 32-bit Windows program and its unit tests with MinGW-w64
# (build-windows-test/), runs the unit tests under Wine, then the end-to-end scenarios against ktr-zelta.exe under
# Wine, each on a private Xvfb. The Wine prefix (tools/wine-prefix.sh) is made once and reused; every Wine process
# of it is ended at the end.
#   tools/test-windows.sh [PROBE]
# PROBE is the Linux build's zelta-window-probe, which the end-to-end scripts read window pixels with
# (build-test/tests/e2e/zelta-window-probe unless given; without it the scenarios are skipped with a note).
# ZELTA_WINDOWS_BUILD chooses another build folder for the preset
# windows-test, ZELTA_WINEPREFIX another Wine prefix (tools/wine-env.sh).
set -euo pipefail
source "$(dirname "$0")/usage.sh"
zelta_help "$@"
cd "$(dirname "$0")/.."
root=$(pwd)
tools/install-deps.sh windows

jobs=$(nproc)
build=${ZELTA_WINDOWS_BUILD:-build-windows-test}
probe=${1:-$root/build-test/tests/e2e/zelta-window-probe}
# shellcheck source=tools/wine-env.sh
source tools/wine-env.sh
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT

cmake --preset windows-test -B "$build" >/dev/null
tools/wine-prefix.sh
cmake --build "$build" --parallel "$jobs"

# The program needs no DLL beyond the system's. Its resources: the embedded files, the icon, the string table, the
# version information and the application manifest (read back by program_resources_tests).
program="$build/app/ktr-zelta.exe"
imports=$(i686-w64-mingw32-objdump -p "$program" | sed -n 's/^\s*DLL Name: //p' | sort | tr '\n' ' ')
echo "ktr-zelta.exe imports: $imports"
for dll in $imports; do
    case "${dll,,}" in
    kernel32.dll | user32.dll | gdi32.dll | msvcrt.dll) ;;
    *)
        echo "FAIL: ktr-zelta.exe needs $dll, which is not part of the system" >&2
        exit 1
        ;;
    esac
done
resources=$(i686-w64-mingw32-windres -i "$program" -O rc | sed -n 's|^/\* Type: \(.*\)$|\1|p' | sort -u | tr '\n' ',')
echo "ktr-zelta.exe resources: $resources"
if [[ "$resources" != "24,group icon,icon,rcdata,stringtable,version," ]]; then
    echo "FAIL: ktr-zelta.exe should hold the icon, the string table, RCDATA, the version and the manifest (24) only" >&2
    exit 1
fi

# The unit tests without a display; then the backend's window tests on a private X server; then the board at two
# densities, each on an X server of its own (win32.board_density.*). A wineserver belongs to the display of the
# first program that opened one, so it is ended between the three (and after the build, whose test discovery ran
# programs): the board at 96 dpi, in this prefix, found no window on its X server while the unit tests' wineserver
# still ran. Wine itself was seen to die at a program's exit, after the test had passed, once in a few thousand
# runs under full load: a test that fails is run once more, and both runs stay in the log.
wineserver -k >/dev/null 2>&1 || true
env -u DISPLAY ctest --test-dir "$build" --output-on-failure --timeout 300 --parallel "$jobs" --repeat until-pass:2 \
    -E '^(win32_backend_tests|window_tests|win32\.board_density\..*)$'
wineserver -k >/dev/null 2>&1 || true
tools/with-xvfb.sh ctest --test-dir "$build" --output-on-failure --timeout 300 -R '^(win32_backend_tests|window_tests)$'
wineserver -k >/dev/null 2>&1 || true
ctest --test-dir "$build" --output-on-failure --timeout 300 -R '^win32\.board_density\.'
wineserver -k >/dev/null 2>&1 || true

if [[ ! -x "$probe" ]]; then
    echo "No window probe at $probe (built by the Linux tests): the end-to-end scenarios under Wine are skipped."
    exit 0
fi

# The end-to-end scenarios of the Linux build that fit the Windows build, through the same scripts. One at a time:
# each has its own X server, and its own wineserver, which belongs to that display.
# Left out: start_focus.sh on the bare server (without a window manager, Wine gives a window the keyboard only
# after a click into it), window_names.sh (Wine names the X icon after the window's own caption, never after the
# application title) and info_help_window.sh (it measures the window manager's frame, which is not the frame the
# program sizes the window for under Wine).
# "check_case.sh NAME" plays a case of the table of checks (tests/support/check_cases.txt).
bare=(typical_game.sh "check_case.sh losing_board" "check_case.sh digit_five" "check_case.sh all_fives"
    "check_case.sh empty_fields" reset_board.sh escape_keeps_window.sh close_ends_program.sh command_line_box.sh)
managed=(typical_game.sh "check_case.sh losing_board" escape_keeps_window.sh close_ends_program.sh start_focus.sh
    info_about_window.sh info_close_board.sh box_stays_above.sh type_ahead.sh focus_return.sh)
passed=0
failed=()
retried=()
# Wine's message box, laid out and then resized while the window manager maps it, was seen once in a few runs
# with the size of its first layout: a scenario that fails is run once more, and both runs stay in the log.
run_scenario() {
    local script=$1 wm=$2 name try arguments
    read -r -a arguments <<<"$script"
    name=${arguments[-1]%.sh}${wm:+.wm}
    for try in 1 2; do
        wineserver -k >/dev/null 2>&1 || true
        if ZELTA_PROGRAM="$root/tools/wine-run.sh $root/$program" ZELTA_PROGRAM_STOP="wineserver -k" \
            ZELTA_PROBE="$probe" ZELTA_E2E_ARTIFACTS="$root/$build/e2e-artifacts/$name.$try" \
            tools/with-xvfb.sh $wm "tests/e2e/${arguments[0]}" "${arguments[@]:1}"; then
            passed=$((passed + 1))
            [[ $try -eq 1 ]] || retried+=("e2e.$name")
            return
        fi
        [[ $try -eq 1 ]] && echo "e2e.$name failed under Wine; running it once more"
    done
    failed+=("e2e.$name")
}
for script in "${bare[@]}"; do
    run_scenario "$script" ""
done
for script in "${managed[@]}"; do
    run_scenario "$script" --wm
done
echo "Windows end-to-end scenarios under Wine: $passed passed, ${#failed[@]} failed"
[[ ${#retried[@]} -eq 0 ]] || echo "passed only when run again: ${retried[*]}"
if [[ ${#failed[@]} -gt 0 ]]; then
    printf 'FAIL: %s\n' "${failed[@]}" >&2
    exit 1
fi
