#!/usr/bin/env bash
# At start-up the focus is on "SOMAR", the first control in the tab order: Enter runs a check (here with the
# fields empty, so the error box comes), and after the box Space does the same.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/board.sh"

start_program
press Return
error=$(wait_box)
expect_box_kind "$error" error "the check run by Enter at start-up"
expect_box_text "$error" "ALGUM CAMPO ESTÁ VAZIO - PARA MAIORES DETALHES SOBRE O JOGO CLIQUE NO BOTÃO AJUDA." "the check run by Enter at start-up"
dismiss_box "$error" Return

# Without a window manager nothing hands the focus back to the board window when the box goes.
window_manager_running || focus_window "$board"
press space
error=$(wait_box)
expect_box_kind "$error" error "the check run by Space after the first error box"
expect_box_text "$error" "ALGUM CAMPO ESTÁ VAZIO - PARA MAIORES DETALHES SOBRE O JOGO CLIQUE NO BOTÃO AJUDA." "the check run by Space after the first error box"
dismiss_box "$error" Escape
expect_no_window "$box_title" 1
read -r -a empty_ring <<<"$(ring_clear)"
expect_ring "$board" "after both error boxes" "${empty_ring[@]}"
note "passed"
