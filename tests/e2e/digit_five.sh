#!/usr/bin/env bash
# 5 typed into field 3 (2 7 5 9 1 4 3 8): the total warning (the total is 39), then the warning about the 5 in the
# third field; field 3 keeps its 5 until both are dismissed, then shows 0, and the lines through it are evaluated
# with 0: the top row, the right column and the diagonal from the bottom left red, the other five lines green.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/board.sh"

start_program
fill_fields 2 7 5 9 1 4 3 8
read -r x y w h <<<"$(field_inside 3)"
with_five=$(digest "$board" "$x" "$y" "$w" "$h")
click "$board" $somar_x $somar_y

total=$(wait_box)
expect_box_kind "$total" message "the total warning"
expect_box_text "$total" "VOCE ESTÁ USANDO NÚMEROS INCORRETOS OU REPETIDOS." "the total warning"
dismiss_box "$total" Return force

five=$(wait_box)
expect_box_kind "$five" message "the warning about the 5"
expect_box_text "$five" "NÃO UTILIZE O NÚMERO 5 (3º CAMPO)." "the warning about the 5"
move_box_aside "$five"
read -r -a empty_ring <<<"$(ring_clear)"
expect_ring "$board" "behind the warning about the 5" "${empty_ring[@]}"
expect_digest "$board" "field 3 while the warning about the 5 is open" "$with_five" "$x" "$y" "$w" "$h"
dismiss_box "$five" Return force

closing=$(wait_box)
expect_box_text "$closing" "NÃO FOI DESTA VEZ. TENTE NOVAMENTE." "the closing message"
move_box_aside "$closing"
read -r -a lost <<<"$(ring_after_check 2 7 0 9 1 4 3 8)"
expect_ring "$board" "behind the closing message" "${lost[@]}"
[[ "$(digest "$board" "$x" "$y" "$w" "$h")" != "$with_five" ]] || fail "field 3 still shows the 5 after the check"
expect_fields_filled "$board" "after the check"
dismiss_box "$closing" Return force
expect_no_window "$box_title" 1
note "passed"
