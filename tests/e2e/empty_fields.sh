#!/usr/bin/env bash
# "SOMAR" with all fields empty: only the error box (captioned with the application title, with the stop icon);
# nothing on the board changes, before or after it is dismissed.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/board.sh"

start_program
# The board above the buttons: ring, fields and centre plate.
board_area=(0 0 141 135)
before_check=$(digest "$board" "${board_area[@]}")

click "$board" $somar_x $somar_y
error=$(wait_box)
expect_box_kind "$error" error "the error box of the empty fields"
expect_box_text "$error" "ALGUM CAMPO ESTÁ VAZIO - PARA MAIORES DETALHES SOBRE O JOGO CLIQUE NO BOTÃO AJUDA." "the error box of the empty fields"
move_box_aside "$error"
expect_digest "$board" "the board behind the error box" "$before_check" "${board_area[@]}"
dismiss_box "$error" Return force

expect_no_window "$box_title" 1.5
expect_digest "$board" "the board after the error box" "$before_check" "${board_area[@]}"
read -r -a empty_ring <<<"$(ring_clear)"
expect_ring "$board" "after the error box" "${empty_ring[@]}"
expect_fields_empty "$board" "after the error box"
program_running || fail "the program ended after the error box"
note "passed"
