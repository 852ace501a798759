#!/usr/bin/env bash
# A player typing in a field goes to another program's window, which then closes: the window manager gives the board
# the activation back, and the board gives the focus back to the field the player was typing in, with the caret where
# it was: the next digit goes after the first one (not into nowhere, not over a selected text).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/board.sh"

other_title="OUTRO PROGRAMA"
other_pid=

# The window that has the keyboard focus now, as the X server says (an id, as xdotool prints it).
focused_window() { xdotool getwindowfocus 2>/dev/null || echo 0; }

# Waits until the keyboard focus is in that window (want=in) or out of it (want=out).
wait_focus() {
    local window=$1 want=$2 what=$3 deadline focus
    deadline=$(deadline_in "$wait_seconds")
    while :; do
        focus=$(focused_window)
        if [[ $want == in && $focus -eq $window ]] || [[ $want == out && $focus -ne $window ]]; then
            return 0
        fi
        before "$deadline" || fail "$what: the keyboard focus is on window $focus after ${wait_seconds}s"
        sleep 0.05
    done
}

# The blue (text) pixels inside field n's border.
field_ink() {
    local x y w h
    read -r x y w h <<<"$(field_inside "$1")"
    count_colour "$board" "$x" "$y" "$w" "$h" 0000FF 96
}

# Waits until field n shows more than the given count of text pixels; prints the count.
wait_field_ink_above() {
    local n=$1 least=$2 what=$3 deadline ink
    deadline=$(deadline_in "$wait_seconds")
    while :; do
        ink=$(field_ink "$n")
        if [[ $ink -gt $least ]]; then
            echo "$ink"
            return 0
        fi
        before "$deadline" || fail "$what: field $n shows $ink text pixels after ${wait_seconds}s, more than $least expected"
        sleep 0.05
    done
}

start_program
press Tab
type_text 4
one=$(wait_field_ink_above 1 0 "the 4 typed into field 1")

xlogo -title "$other_title" >/dev/null 2>&1 &
other_pid=$!
other=$(wait_window "$other_title")
focus_window "$other"
wait_focus "$board" out "another program's window activated"

kill "$other_pid"
wait "$other_pid" 2>/dev/null || true
wait_window_gone "$other_title" "$other"
# The window manager gives the activation back to the board; without one, the test does as it would.
window_manager_running || focus_window "$board"
wait_focus "$board" in "the board after the other window closed"

type_text 2
# "42" holds about twice the text of "4" (or of "2" alone, over a selected text).
wait_field_ink_above 1 $((one * 3 / 2)) "the 2 typed after the focus came back" >/dev/null
note "passed"
