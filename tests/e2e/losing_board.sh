#!/usr/bin/env bash
# A losing board: 2 7 6 9 1 4 3 9 in fields 1 to 8. Their total is 41, so the warning about wrong or repeated
# numbers comes first (dismissed with Esc), then the closing message over the board: the bottom row, the right
# column and the diagonal from the top left (the lines through field 8) red at both ends, the other five lines
# green, no blue marker.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/board.sh"

start_program
values=(2 7 6 9 1 4 3 9)
fill_fields "${values[@]}"
click "$board" $somar_x $somar_y

warning=$(wait_box)
expect_box_kind "$warning" message "the total warning"
expect_box_text "$warning" "VOCE ESTÁ USANDO NÚMEROS INCORRETOS OU REPETIDOS." "the total warning"
move_box_aside "$warning"
# Nothing on the board changes before the warning is dismissed.
read -r -a empty_ring <<<"$(ring_clear)"
expect_ring "$board" "behind the total warning" "${empty_ring[@]}"
dismiss_box "$warning" Escape

closing=$(wait_box)
expect_box_kind "$closing" message "the closing message"
expect_box_text "$closing" "NÃO FOI DESTA VEZ. TENTE NOVAMENTE." "the closing message"
move_box_aside "$closing"
read -r -a lost <<<"$(ring_after_check "${values[@]}")"
[[ "${lost[*]}" == "red green green red green green green red red red green green green red green green" ]] ||
    fail "the expected ring for ${values[*]} is wrong: ${lost[*]}"
expect_ring "$board" "behind the closing message" "${lost[@]}"
dismiss_box "$closing" Return

expect_no_window "$box_title" 1
expect_ring "$board" "after the closing message was dismissed" "${lost[@]}"
program_running || fail "the program ended after the closing message"
note "passed"
