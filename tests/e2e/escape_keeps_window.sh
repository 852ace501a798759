#!/usr/bin/env bash
# Esc does not close the board window: neither on "SOMAR" (the focus at start-up) nor in a field.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/board.sh"

start_program
press Escape
sleep 1
program_running || fail "Esc on SOMAR ended the program"
[[ "$(visible_windows "$board_title")" == "$board" ]] || fail "Esc on SOMAR closed the board window"

press Tab
type_text 7
press Escape
sleep 1
program_running || fail "Esc in field 1 ended the program"
[[ "$(visible_windows "$board_title")" == "$board" ]] || fail "Esc in field 1 closed the board window"
expect_no_window "$box_title" 0
note "passed"
