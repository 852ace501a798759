#!/usr/bin/env bash
# Makes the board screenshot of a won game, a picture for a web page or a catalogue that hosts screenshots (the
# package itself ships none): the eight winning numbers typed and checked, the congratulation dismissed, the board
# window with its blue markers captured as PNG.
# Run on a private X server without a window manager (tools/with-xvfb.sh), so that the picture is the client area.
#   screenshot.sh PROGRAM OUTPUT.png
set -euo pipefail
# shellcheck source=tests/packaging/lib.sh
source "$(dirname "$0")/lib.sh"
program=$1 output=$2

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

board=$(timeout 10 xdotool search --sync --onlyvisible --name '^KTR - ZELTA GAME$' | head -n 1) ||
    fail "the board window 'KTR - ZELTA GAME' did not appear"
timeout 10 xdotool windowfocus --sync "$board"

# From the check button, Tab leads through fields 1 to 8.
for number in 2 7 6 9 1 4 3 8; do
    xdotool key --clearmodifiers Tab
    xdotool type --delay 20 "$number"
done
xdotool mousemove --window "$board" 70 160 click 1

box=$(timeout 10 xdotool search --sync --onlyvisible --name '^KTR - GAME ZELTA$' | head -n 1) ||
    fail "the congratulation box did not appear after SOMAR"
timeout 10 xdotool windowfocus --sync "$box"
xdotool key Return
for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^KTR - GAME ZELTA$' >/dev/null 2>&1 || break
    sleep 0.05
done

# The top-left corner marker is blue once the board has been repainted after the box.
mkdir -p "$(dirname "$output")"
for _ in $(seq 100); do
    xwd -silent -id "$board" | convert xwd:- "png:$output.tmp"
    pixel=$(convert "$output.tmp" -format '%[hex:p{20,20}]' info:)
    [[ "$pixel" == 40C0FF* ]] && break
    sleep 0.05
done
[[ "${pixel:-}" == 40C0FF* ]] || fail "the board shows no blue marker at (20,20) after the win (pixel $pixel)"
mv "$output.tmp" "$output"
echo "board screenshot: $output ($(identify -format '%wx%h' "$output"))"
