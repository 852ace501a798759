#!/usr/bin/env bash
# The about window is a stay-on-top window only while the program is the active application: when another
# program's window becomes the active one, the about window goes down to the ordinary level and that window comes
# above it; when the player comes back to the game, the about window is above again, over the other program too.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/board.sh"
source "$(dirname "$0")/info.sh"

window_manager_running || fail "this scenario needs a window manager (tools/with-xvfb.sh --wm)"
other_title="another program"
other_pid=
# The other program ends with the scenario; finish still sees the scenario's exit status.
trap 'status=$?; kill "$other_pid" 2>/dev/null || true; (exit "$status"); finish' EXIT
start_program

about=$(open_from_board $sobre_x $sobre_y "$about_title")
wait_wm_state "$about" _NET_WM_STATE_ABOVE "" "the about window is not a stay-on-top window"
move_window "$about" 0 0 >/dev/null

# Another program opens its window over the middle of the screen and becomes the active one.
xmessage -center -title "$other_title" "$other_title" &
other_pid=$!
other=$(wait_window "$other_title")
focus_window "$other"
wait_focus "$other" "after the other program's window was focused"
wait_wm_state "$about" _NET_WM_STATE_ABOVE not \
    "while another program is active: the about window is still a stay-on-top window"
xdotool windowraise "$other"
wait_above "$other" "$about" "while another program is active: its window is not above the about window"

# Back in the game: the about window is stay-on-top again, above the board and the other program's window.
focus_window "$board"
wait_focus "$board" "after the board window was focused"
wait_wm_state "$about" _NET_WM_STATE_ABOVE "" "back in the game: the about window is not a stay-on-top window again"
wait_above "$about" "$board" "back in the game: the about window is not above the board window"
wait_above "$about" "$other" "back in the game: the about window is not above the other program's window"
program_running || fail "the program ended"
note "passed"
