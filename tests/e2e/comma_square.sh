#!/usr/bin/env bash
# The comma square: with a locale whose decimal separator is the comma (pt_BR), the fields 4,1 6,7 4,2 5,1 4,9 5,8
# 3,3 5,9 make a magic square in exact decimals. The total stores as exactly 40, so no warning comes; but summed in
# extended precision the left column misses 15 by -2^-50 and the right column by +2^-50: those two lines are red at
# both ends, the other six green, no blue marker, and the closing message is the loss.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/board.sh"

# The locale is built from the sources of Debian's locales package, without root, into the scenario's own folder.
mkdir -p "$work/locale"
localedef -i pt_BR -f UTF-8 "$work/locale/pt_BR.UTF-8" >/dev/null 2>&1 ||
    fail "localedef could not build pt_BR.UTF-8 (is the locales package installed?)"
# Only the program runs in it (the shell would warn that it has no such locale of its own).
program=(env LOCPATH="$work/locale" LC_ALL=pt_BR.UTF-8 "${program[@]}")

start_program
fill_fields 4,1 6,7 4,2 5,1 4,9 5,8 3,3 5,9
click "$board" $somar_x $somar_y

closing=$(wait_box)
expect_box_kind "$closing" message "the closing message"
expect_box_text "$closing" "NÃO FOI DESTA VEZ. TENTE NOVAMENTE." "the closing message (no total warning before it)"
move_box_aside "$closing"
# Lines 1 to 8: the left column (line 4) and the right column (line 6) red, the others green.
colours=(green green green red green red green green)
layers=()
for line in "${!line_ends[@]}"; do
    for end in ${line_ends[$line]}; do
        layers[end]=${colours[$line]}
    done
done
expect_ring "$board" "behind the closing message" "${layers[@]}"
dismiss_box "$closing" Return force
expect_no_window "$box_title" 1
expect_ring "$board" "after the closing message was dismissed" "${layers[@]}"
note "passed"
