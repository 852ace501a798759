#!/usr/bin/env bash
# A box stays above the window it belongs to: with the error box of an empty board open, a click on the board
# (beside the box) raises the board, and the window manager keeps the box above it, so its OK stays in sight.
# Then Enter still dismisses the box. Meant for a window manager (--wm): without one nothing is raised on a click.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/board.sh"

# The X windows in the window manager's stacking order, bottom first.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, / /g'; }
# The place of a window (an id in decimal) in that order; -1 when it is not there.
place_of() {
    local wanted=$1 index=0 window
    for window in $(stacking); do
        if [[ $((window)) -eq $wanted ]]; then
            echo "$index"
            return
        fi
        index=$((index + 1))
    done
    echo -1
}

window_manager_running || fail "box_stays_above.sh needs a window manager (tools/with-xvfb.sh --wm)"
start_program
click "$board" $somar_x $somar_y
box=$(wait_box)
# The board and the box both start centred: the top of the board (its ring and first row) is beside the box.
read -r _ box_y _ _ <<<"$(window_geometry "$box")"
read -r _ board_y _ _ <<<"$(window_geometry "$board")"
((board_y + 10 < box_y)) || fail "the box covers the top of the board (box at y $box_y, board at y $board_y)"
click "$board" 20 5
# The window manager acts on the click at once; the order is watched for a second after it.
deadline=$(deadline_in 1)
while before "$deadline"; do
    box_place=$(place_of "$box") board_place=$(place_of "$board")
    ((box_place > board_place)) ||
        fail "after a click on the board the box is below it (stacking places: box $box_place, board $board_place)"
    sleep 0.1
done
dismiss_box "$box" Return force
program_running || fail "the program ended after the error box"
note "passed: the box stayed above the board after a click on it (places $box_place over $board_place)"
