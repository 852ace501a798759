#!/usr/bin/env bash
# Keys typed ahead are kept: Enter on "SOMAR" of the empty board and Enter again at once, before the error box can
# be on the screen, runs the check and dismisses its box; three at once leave the box of the third open. The program
# is held still (SIGSTOP) while the keys go out, as a busy program is: they are all waiting for it, addressed to the
# board, when it goes on. Sent merely fast, a later key could meet the moment a window manager moves the focus from
# a box that has just gone back to the board, and go to neither.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/board.sh"

start_program
read -r -a empty_ring <<<"$(ring_clear)"

# The keys given, pressed while the program (the process started and all its children) is stopped.
keys_typed_ahead() {
    local processes=("$program_pid") all=() process
    while [[ ${#processes[@]} -gt 0 ]]; do
        all+=("${processes[@]}")
        mapfile -t processes < <(for process in "${processes[@]}"; do pgrep -P "$process" || true; done)
    done
    kill -STOP "${all[@]}"
    xdo key --delay 0 "$@" || { kill -CONT "${all[@]}"; fail "xdotool could not press $*"; }
    kill -CONT "${all[@]}"
}

# Waits until no box is visible, then fails if one shows within the seconds given.
expect_boxes_gone() {
    local what=$1 deadline
    deadline=$(deadline_in "$wait_seconds")
    until [[ -z "$(visible_windows "$box_title")" ]]; do
        before "$deadline" || fail "$what: a box is still open after ${wait_seconds}s"
        sleep 0.05
    done
    expect_no_window "$box_title" 1.5
}

# Fails unless that box (an id) is the one visible box throughout the seconds given.
expect_box_stays() {
    local box=$1 what=$2 deadline
    deadline=$(deadline_in "$3")
    while before "$deadline"; do
        [[ "$(visible_windows "$box_title")" == "$box" ]] || fail "$what: the box did not stay the only one open"
        sleep 0.05
    done
}

for round in 1 2; do
    keys_typed_ahead Return Return
    expect_boxes_gone "Enter twice at once on SOMAR (round $round)"
    program_running || fail "the program ended after Enter twice at once"
    expect_ring "$board" "after Enter twice at once (round $round)" "${empty_ring[@]}"
done

# The first two open and dismiss a box, the third opens one that stays.
keys_typed_ahead Return Return Return
error=$(wait_box)
expect_box_kind "$error" error "the box of the third Enter at once"
expect_box_stays "$error" "the box of the third Enter at once" 1.5
dismiss_box "$error" Escape
expect_no_window "$box_title" 1
program_running || fail "the program ended after the error boxes"
note "passed"
