#!/usr/bin/env bash
# The typical game: 2 7 6 9 1 4 3 8 typed into fields 1 to 8 with Tab from "SOMAR", then "SOMAR". No warning; the
# closing message "PARABÉNS VOCÊ ACABA DE GANHAR." over a board with all sixteen blue markers; the board takes no
# input while the message is open; Enter dismisses it and the board keeps its markers.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/board.sh"

start_program
read -r -a empty_ring <<<"$(ring_clear)"
expect_ring "$board" "right after start-up" "${empty_ring[@]}"
expect_fields_empty "$board" "right after start-up"

values=(2 7 6 9 1 4 3 8)
fill_fields "${values[@]}"
expect_fields_filled "$board" "after typing the numbers"
click "$board" $somar_x $somar_y

box=$(wait_box)
expect_box_kind "$box" message "the closing message"
expect_box_text "$box" "PARABÉNS VOCÊ ACABA DE GANHAR." "the closing message"
move_box_aside "$box"
won=(blue blue blue blue blue blue blue blue blue blue blue blue blue blue blue blue)
expect_ring "$board" "behind the closing message" "${won[@]}"

# The message box is modal: a click on "REINICIAR" does nothing while it is open.
click "$board" $reiniciar_x $reiniciar_y
sleep 0.5
expect_ring "$board" "after a click on REINICIAR while the message was open" "${won[@]}"
expect_fields_filled "$board" "after a click on REINICIAR while the message was open"

dismiss_box "$box" Return force
expect_no_window "$box_title" 1
expect_ring "$board" "after the closing message was dismissed" "${won[@]}"
expect_fields_filled "$board" "after the closing message was dismissed"
program_running || fail "the program ended after the closing message"

# A window manager hands the focus back to the board when the box goes, to SOMAR, which had it: nine Tabs then
# reach REINICIAR, and Space presses it.
if window_manager_running; then
    press Tab Tab Tab Tab Tab Tab Tab Tab Tab space
    expect_ring "$board" "after Tab to REINICIAR and Space" "${empty_ring[@]}"
    expect_fields_empty "$board" "after Tab to REINICIAR and Space"
fi
note "passed"
