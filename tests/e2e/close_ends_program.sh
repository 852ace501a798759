#!/usr/bin/env bash
# Closing the board window ends the program with exit status 0: Alt+F4 under a window manager, and without one the
# close request that a window manager sends for the close box (WM_DELETE_WINDOW), then Alt+F4 again, which the
# window takes as its own close command when no window manager has it.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/board.sh"

start_program
if window_manager_running; then
    focus_window "$board"
    close_by_window_manager "$board" "$board_title"
else
    "$probe" close "$board"
fi
wait_program_exit
[[ -z "$(visible_windows "$board_title")" ]] || fail "the board window is still visible after the program ended"
if ! window_manager_running; then
    start_program
    press alt+F4
    wait_program_exit
fi
note "passed"
