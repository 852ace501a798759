#!/usr/bin/env bash
# "REINICIAR" after a won board hides all 48 markers and empties the fields: the board looks as right after
# start-up. A check that follows, with the fields empty, shows only the error box.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/board.sh"

start_program
board_area=(0 0 141 135)
at_start=$(digest "$board" "${board_area[@]}")

values=(2 7 6 9 1 4 3 8)
fill_fields "${values[@]}"
click "$board" $somar_x $somar_y
dismiss_box "$(wait_box)" Return force
won=(blue blue blue blue blue blue blue blue blue blue blue blue blue blue blue blue)
read -r -a empty_ring <<<"$(ring_clear)"
expect_ring "$board" "after the won check" "${won[@]}"

click "$board" $reiniciar_x $reiniciar_y
expect_no_window "$box_title" 1
expect_ring "$board" "after REINICIAR" "${empty_ring[@]}"
expect_fields_empty "$board" "after REINICIAR"
expect_digest "$board" "the board after REINICIAR, against start-up" "$at_start" "${board_area[@]}"

click "$board" $somar_x $somar_y
error=$(wait_box)
expect_box_kind "$error" error "the check after REINICIAR"
expect_box_text "$error" "ALGUM CAMPO ESTÁ VAZIO - PARA MAIORES DETALHES SOBRE O JOGO CLIQUE NO BOTÃO AJUDA." "the check after REINICIAR"
dismiss_box "$error" Return force
expect_no_window "$box_title" 1.5
expect_ring "$board" "after the check that followed REINICIAR" "${empty_ring[@]}"
note "passed"
