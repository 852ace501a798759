#!/usr/bin/env bash
# The help window under a window manager: "AJUDA" opens it centred on the screen, 509 x 287 with its frame, resizable
# with minimise, maximise and close boxes, with the focus on "FECHAR", so Enter right after it opens closes it; it
# reopens where it was, also after it was moved; "AJUDA" while it is open keeps one window; a minimised help window
# stays minimised when "AJUDA" is pressed.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/board.sh"
source "$(dirname "$0")/info.sh"

window_manager_running || fail "this scenario needs a window manager (tools/with-xvfb.sh --wm)"
start_program

help=$(open_from_board $ajuda_x $ajuda_y "$help_title")
read -r ox oy ow oh <<<"$(outer_geometry "$help")"
[[ "$ow $oh" == "509 287" ]] || fail "the help window is ${ow}x$oh with its frame, expected 509x287"
read -r sw sh <<<"$(screen_size)"
dx=$((2 * ox + ow - sw)) dy=$((2 * oy + oh - sh))
((${dx#-} <= 2 && ${dy#-} <= 2)) || fail "the help window's frame is not centred on the ${sw}x$sh screen: at $ox,$oy"
first=$(window_geometry "$help")
expect_actions "$help" "the help window" +RESIZE +MAXIMIZE_HORZ +MAXIMIZE_VERT +MINIMIZE +CLOSE
note "the help window opened centred: ${ow}x$oh at $ox,$oy with its frame"

# The close button has the focus: Enter right after the window opens closes it.
wait_focus "$help" "right after the help window opened"
press Return
wait_window_gone "$help_title" "$help"
program_running || fail "the program ended when the help window was closed"

# Reopened, it is where it was.
help=$(open_from_board $ajuda_x $ajuda_y "$help_title")
[[ "$(window_geometry "$help")" == "$first" ]] ||
    fail "the reopened help window is at $(window_geometry "$help"), it was at $first"

# Moved up and to the left, off the board; "AJUDA" while it is open keeps one window where it is.
moved=$(move_window "$help" 20 40)
click "$board" $ajuda_x $ajuda_y
sleep 0.5
help=$(wait_window "$help_title")
[[ "$(window_geometry "$help")" == "$moved" ]] ||
    fail "\"AJUDA\" moved the open help window from $moved to $(window_geometry "$help")"
wait_above "$help" "$board" "\"AJUDA\" did not bring the open help window to the front"

# Closed with "FECHAR" and reopened, it is where it was moved.
click "$help" $fechar_x $fechar_y
wait_window_gone "$help_title" "$help"
help=$(open_from_board $ajuda_x $ajuda_y "$help_title")
[[ "$(window_geometry "$help")" == "$moved" ]] ||
    fail "the help window reopened at $(window_geometry "$help"), not where it was moved ($moved)"

# Minimised, it stays minimised when "AJUDA" is pressed.
# The window manager unmaps the window first and then writes its WM_STATE: both are awaited.
xdo windowminimize --sync "$help"
deadline=$(deadline_in "$wait_seconds")
until [[ "$(icccm_state "$help")" == Iconic ]]; do
    before "$deadline" || fail "the help window could not be minimised (WM_STATE $(icccm_state "$help"))"
    sleep 0.05
done
click "$board" $ajuda_x $ajuda_y
sleep 0.5
[[ "$(icccm_state "$help")" == Iconic ]] || fail "\"AJUDA\" restored the minimised help window"
expect_no_window "$help_title" 0.5
program_running || fail "the program ended"
note "passed"
