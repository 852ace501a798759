#!/usr/bin/env bash
# The Linux build's pictures the page is compared with (tests/web/compare_desktop.js): the client areas of the board
# after start-up and after a losing check, of the help window and of the about window, as PPM files in the folder
# given (board-start.ppm, box.ppm: the first box of the check, board-lost.ppm,
# help.ppm, about.ppm). The steps are the comparison's: the losing board
# typed with Tab from "SOMAR", checked with Enter on "SOMAR", its two boxes dismissed with Enter; AJUDA; Enter;
# SOBRE. Run under tools/with-xvfb.sh --wm with ZELTA_DEFAULT_PROGRAM and ZELTA_PROBE set, as the end-to-end
# scenarios are.
out=${1:?usage: desktop_pictures.sh FOLDER}
here=$(cd "$(dirname "$0")/../e2e" && pwd)
source "$here/lib.sh"
source "$here/board.sh"
source "$here/info.sh"

window_manager_running || fail "the desktop's pictures need a window manager (tools/with-xvfb.sh --wm)"
mkdir -p "$out"

picture() {
    "$probe" save "$1" "$out/$2.ppm" || fail "cannot read the pixels of window $1 for $2"
}

# Waits until a window's whole client area has stopped changing (the same digest three reads in a row): a window
# just mapped may still be painting.
wait_still() {
    local window=$1 what=$2 deadline w h last= same=0 now
    read -r _ _ w h <<<"$(window_geometry "$window")"
    deadline=$(deadline_in "$wait_seconds")
    while ((same < 3)); do
        now=$(digest "$window" 0 0 "$w" "$h")
        if [[ "$now" == "$last" ]]; then ((++same)); else same=1 last=$now; fi
        ((same >= 3)) && break
        before "$deadline" || fail "$what: the window did not stop changing"
        sleep 0.05
    done
}

start_program
wait_focus "$board" "right after start-up"
wait_still "$board" "the board after start-up"
picture "$board" board-start

for digit in 2 7 6 9 1 4 3 9; do
    press Tab
    type_text "$digit"
done
press Tab Tab Tab Tab Return
for n in 1 2; do
    box=$(wait_box)
    if ((n == 1)); then
        wait_still "$box" "the first box of the losing check"
        picture "$box" box
    fi
    dismiss_box "$box" Return
done
expect_ring "$board" "the board after the losing check" \
    red green green red green green green red red red green green green red green green
wait_still "$board" "the board after the losing check"
picture "$board" board-lost

help=$(open_from_board $ajuda_x $ajuda_y "$help_title")
wait_focus "$help" "right after the help window opened"
wait_still "$help" "the help window"
picture "$help" help
press Return
wait_window_gone "$help_title" "$help"

about=$(open_from_board $sobre_x $sobre_y "$about_title")
wait_still "$about" "the about window"
picture "$about" about
