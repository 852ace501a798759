#!/usr/bin/env bash
# The board under Wine on a screen of another density (LogPixels), in a Wine prefix of that density of its own:
# the program declares itself DPI-aware, so the system leaves its pixels alone and the board scales itself by the
# text height of its font, to the client size given.
#   board_density_test.sh PROGRAM.exe DPI WIDTHxHEIGHT
# Runs on a private X server (tools/with-xvfb.sh).
set -euo pipefail
program=$1 dpi=$2 expected=$3
tools=$(cd "$(dirname "$0")/../../tools" && pwd)
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# shellcheck source=tools/wine-env.sh
source "$tools/wine-env.sh"
if [[ "$dpi" != 96 ]]; then
    export ZELTA_WINEPREFIX="$WINEPREFIX-${dpi}dpi" ZELTA_WINE_DPI=$dpi
    source "$tools/wine-env.sh"
fi
"$tools/wine-prefix.sh"
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT

"$tools/wine-run.sh" "$program" >/dev/null 2>&1 &
board=$(timeout 60 xdotool search --sync --onlyvisible --name '^KTR - ZELTA GAME$' | head -1) ||
    fail "the board window did not appear within 60 s at $dpi dpi"
size=$(xwininfo -id "$board" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h }')
[[ "$size" == "$expected" ]] || fail "at $dpi dpi the board's client area is $size, not $expected"
echo "at $dpi dpi the board's client area is $size"
