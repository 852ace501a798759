#!/usr/bin/env bash
# The about window under a window manager: "SOBRE" opens it, a stay-on-top window (_NET_WM_STATE_ABOVE) that stays
# above the board window even while the board is the active window; Enter and Esc do nothing in it. A box opened
# from the board (the error box of the empty fields, the closing message of a won game) appears above it: the about
# window is lowered to the ordinary level while the box is open and raised again when it closes. Alt+F4 hides it
# and the program goes on.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/board.sh"
source "$(dirname "$0")/info.sh"

window_manager_running || fail "this scenario needs a window manager (tools/with-xvfb.sh --wm)"
start_program

about=$(open_from_board $sobre_x $sobre_y "$about_title")
read -r _ _ w h <<<"$(window_geometry "$about")"
[[ "$w $h" == "379 365" ]] || fail "the about window's client area is ${w}x$h, expected 379x365"
expect_centred "$about" "the about window" 15
# A fixed dialog frame. (Openbox offers minimise whatever a window asks.)
expect_actions "$about" "the about window" -RESIZE -MAXIMIZE_HORZ -MAXIMIZE_VERT +CLOSE
wait_wm_state "$about" _NET_WM_STATE_ABOVE "" "the about window is not a stay-on-top window"

# Both windows open in the middle of the screen; the about window goes to the top-left corner, off the board, and
# the player clicks the board: it becomes the active window, and the about window stays above it.
move_window "$about" 0 0 >/dev/null
click "$board" 2 2
wait_focus "$board" "after a click on the board window"
wait_above "$about" "$board" "the about window is not above the active board window"
has_wm_state "$about" _NET_WM_STATE_ABOVE || fail "the about window lost its stay-on-top state"

# Enter and Esc do nothing in the about window: no control takes them, the window stays.
focus_window "$about"
press Return Escape
expect_no_window "$box_title" 1
[[ -n "$(visible_windows "$about_title")" ]] || fail "Enter or Esc closed the about window"

# A box opened from the board while the about window is shown: the about window goes down to the ordinary level
# and the box is above it; when the box closes, the about window is above the board again.
expect_box_above_about() {
    local box=$1 what=$2
    wait_wm_state "$about" _NET_WM_STATE_ABOVE not "$what: the about window is still a stay-on-top window"
    wait_above "$box" "$about" "$what: the box is not above the about window"
}
expect_about_raised_again() {
    local what=$1
    wait_wm_state "$about" _NET_WM_STATE_ABOVE "" "$what: the about window is not a stay-on-top window again"
    wait_above "$about" "$board" "$what: the about window is not above the board window again"
}

focus_window "$board"
click "$board" $somar_x $somar_y
error=$(wait_box)
expect_box_kind "$error" error "the error box of the empty fields"
expect_box_above_about "$error" "while the error box is open"
dismiss_box "$error" Return force
expect_about_raised_again "after the error box"

# The focus went back to "SOMAR" in the board: the typical game from there.
focus_window "$board"
values=(2 7 6 9 1 4 3 8)
fill_fields "${values[@]}"
click "$board" $somar_x $somar_y
message=$(wait_box)
expect_box_kind "$message" message "the closing message"
expect_box_above_about "$message" "while the closing message is open"
dismiss_box "$message" Return force
expect_about_raised_again "after the closing message"

# Alt+F4 hides the about window; the program goes on, and "SOBRE" shows it again.
focus_window "$about"
close_by_window_manager "$about" "$about_title"
wait_window_gone "$about_title" "$about"
program_running || fail "Alt+F4 in the about window ended the program"
[[ -n "$(visible_windows "$board_title")" ]] || fail "the board window is gone after the about window was closed"
about=$(open_from_board $sobre_x $sobre_y "$about_title")
wait_wm_state "$about" _NET_WM_STATE_ABOVE "" "the reopened about window is not a stay-on-top window"
note "passed"
