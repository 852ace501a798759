#!/usr/bin/env bash
# 5 in all eight fields: no total warning (the total is 40), then eight warnings about the 5, one a field in field
# order, each dismissed before the next comes; then every field shows 0 and every line is red.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/board.sh"

start_program
fill_fields 5 5 5 5 5 5 5 5
click "$board" $somar_x $somar_y

for field in $(seq 8); do
    warning=$(wait_box)
    expect_box_kind "$warning" message "the warning about the 5 in field $field"
    expect_box_text "$warning" "NÃO UTILIZE O NÚMERO 5 (${field}º CAMPO)." "the warning about the 5 in field $field"
    dismiss_box "$warning" Return force
done

closing=$(wait_box)
expect_box_text "$closing" "NÃO FOI DESTA VEZ. TENTE NOVAMENTE." "the closing message"
move_box_aside "$closing"
read -r -a lost <<<"$(ring_after_check 0 0 0 0 0 0 0 0)"
expect_ring "$board" "behind the closing message" "${lost[@]}"
dismiss_box "$closing" Return force
expect_no_window "$box_title" 1

# Every field now shows the same text, 0: their insides look alike.
read -r x y w h <<<"$(field_inside 1)"
first=$(digest "$board" "$x" "$y" "$w" "$h")
for n in $(seq 2 8); do
    read -r x y w h <<<"$(field_inside "$n")"
    [[ "$(digest "$board" "$x" "$y" "$w" "$h")" == "$first" ]] || fail "field $n does not show what field 1 shows (0)"
done
expect_fields_filled "$board" "after the check"
note "passed"
