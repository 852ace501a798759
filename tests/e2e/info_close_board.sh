#!/usr/bin/env bash
# Closing the board window while the help and about windows are both shown ends the program with exit status 0,
# and all three windows go away.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/board.sh"
source "$(dirname "$0")/info.sh"

window_manager_running || fail "this scenario needs a window manager (tools/with-xvfb.sh --wm)"
start_program

# The help window opens over the board's buttons: it moves aside before "SOBRE" is pressed.
help=$(open_from_board $ajuda_x $ajuda_y "$help_title")
move_window "$help" 20 40 >/dev/null
about=$(open_from_board $sobre_x $sobre_y "$about_title")
[[ -n "$(visible_windows "$help_title")" ]] || fail "the help window went away when the about window opened"

focus_window "$board"
close_by_window_manager "$board" "$board_title"
wait_program_exit
for title in "$board_title" "$help_title" "$about_title"; do
    [[ -z "$(visible_windows "$title")" ]] || fail "the window '$title' is still visible after the program ended"
done
note "passed"
