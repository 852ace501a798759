#!/usr/bin/env bash
# The board under Wine on a screen of another density (LogPixels), in a Wine prefix of that density of its own:
# the program declares itself DPI-aware, so the system leaves its pixels alone and the board scales itself by the
# text height of its font, to the client size given. Its texts grow with it and SOMAR stays bold: the ink of
# "SOMAR" (bold) against "SOBRE" (regular, as many letters) below it, and against the board's scale.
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
work=$(mktemp -d)
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

"$tools/wine-run.sh" "$program" >"$work/program.log" 2>&1 &
board=$(timeout 60 xdotool search --sync --onlyvisible --name '^KTR - ZELTA GAME$' | head -1) ||
    fail "the board window did not appear within 60 s at $dpi dpi"
size=$(xwininfo -id "$board" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h }')
[[ "$size" == "$expected" ]] || fail "at $dpi dpi the board's client area is $size, not $expected"

# The dark pixels inside a button's face (a rectangle of the 96-dpi layout, scaled as the board is).
scale=$(awk -v w="${size%x*}" 'BEGIN { print w / 141 }')
ink() {
    local rect
    rect=$(awk -v s="$scale" -v w="$1" -v h="$2" -v x="$3" -v y="$4" \
        'BEGIN { printf "%dx%d+%d+%d", w * s, h * s, x * s, y * s }')
    convert "$work/board.png" -crop "$rect" +repage -colorspace gray -threshold 25% \
        -format '%[fx:round(w*h*(1-mean))]' info:
}
# Until the board is painted: both captions in sight.
deadline=$((SECONDS + 30))
while :; do
    xwd -silent -id "$board" | convert xwd:- "$work/board.png"
    somar=$(ink 113 33 14 144) sobre=$(ink 113 15 14 233)
    [[ $somar -gt 0 && $sobre -gt 0 ]] && break
    [[ $SECONDS -lt $deadline ]] || fail "the board's buttons show no caption 30 s after the board appeared"
    sleep 0.2
done
# At 96 dpi "SOMAR" in bold has 1.7 times the ink of "SOBRE"; a bold that reads as regular has barely more. Its ink
# grows with the square of the scale (192 pixels at 96 dpi); text drawn at a smaller strike than the board's scale
# falls far below.
awk -v a="$somar" -v b="$sobre" 'BEGIN { exit !(a >= 1.4 * b) }' ||
    fail "at $dpi dpi SOMAR is not bold: $somar dark pixels against $sobre of SOBRE"
awk -v a="$somar" -v s="$scale" 'BEGIN { exit !(a >= 90 * s * s) }' ||
    fail "at $dpi dpi SOMAR has not grown with the board (scale $scale): $somar dark pixels"
echo "at $dpi dpi the board's client area is $size (scale $scale); SOMAR $somar dark pixels, SOBRE $sobre"
