#!/usr/bin/env bash
# One check of the table tests/support/check_cases.txt as a player meets it, on the desktop:
#   tests/e2e/check_case.sh NAME
# The case's texts are typed into fields 1 to 8 with Tab from "SOMAR", then "SOMAR" is clicked. Each box must come
# in its order, of its kind, with its text, centred, and is dismissed before the next comes (the last with Return,
# the others with Esc and Return by turns). While a box other than the last is open nothing on the board changes:
# the ring stays clear and every field shows what was typed. Behind the last box, and after it is gone, the ring
# shows the case's sixteen markers, a field whose text the check changed shows something else, the others what they
# showed, and the fields that show the same text look alike.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/board.sh"

name=${1:?usage: check_case.sh NAME (a case of tests/support/check_cases.txt)}
table="$(dirname "$0")/../support/check_cases.txt"
scenario=${scenario/check_case/$name}

# The case's line, split at " | ": name, language, typed texts, boxes, texts afterwards, ring afterwards.
entry=$(grep -m 1 "^$name | " "$table") || fail "no case $name in $table"
columns=()
while [[ $entry == *" | "* ]]; do
    columns+=("${entry%% | *}")
    entry=${entry#* | }
done
columns+=("$entry")
[[ ${#columns[@]} -eq 6 ]] || fail "the case $name in $table has ${#columns[@]} columns, not 6"
language=${columns[1]}
read -r -a typed <<<"${columns[2]}"
read -r -a after <<<"${columns[4]}"
read -r -a ring <<<"${columns[5]}"
boxes=()
rest=${columns[3]}
while [[ $rest == *" ; "* ]]; do
    boxes+=("${rest%% ; *}")
    rest=${rest#* ; }
done
boxes+=("$rest")
[[ ${#typed[@]} -eq 8 && ${#after[@]} -eq 8 && ${#ring[@]} -eq 16 ]] ||
    fail "the case $name needs 8 typed texts, 8 texts afterwards and 16 markers"

# The player's language: a locale of it, built from the sources of Debian's locales package without root into the
# scenario's own folder; only the program runs in it (the shell would warn that it has no such locale of its own).
if [[ $language != - ]]; then
    locale=${language/-/_}
    mkdir -p "$work/locale"
    localedef -i "$locale" -f UTF-8 "$work/locale/$locale.UTF-8" >/dev/null 2>&1 ||
        fail "localedef could not build $locale.UTF-8 (is the locales package installed?)"
    program=(env LOCPATH="$work/locale" LC_ALL="$locale.UTF-8" "${program[@]}")
fi

start_program
read -r -a clear <<<"$(ring_clear)"
for text in "${typed[@]}"; do
    press Tab
    [[ $text == - ]] || type_text "$text"
done

# The digests of the eight fields' insides.
field_digests() {
    local n x y w h
    for n in $(seq 8); do
        read -r x y w h <<<"$(field_inside "$n")"
        digest "$board" "$x" "$y" "$w" "$h"
    done
}
# One more Tab takes the focus from field 8 on to the buttons: no field shows a caret from now on.
press Tab
click "$board" $somar_x $somar_y
expect_fields_as_typed() {
    local n x y w h
    for n in $(seq 8); do
        read -r x y w h <<<"$(field_inside "$n")"
        expect_digest "$board" "$1: field $n, as typed (${typed[n - 1]})" "${as_typed[n - 1]}" "$x" "$y" "$w" "$h"
    done
}
# The fields as the check leaves them: changed where the case says so, empty or filled, alike where alike.
expect_fields_after() {
    local what=$1 n m now=()
    mapfile -t now < <(field_digests)
    for n in $(seq 8); do
        if [[ ${after[n - 1]} == "${typed[n - 1]^^}" ]]; then
            [[ ${now[n - 1]} == "${as_typed[n - 1]}" ]] || fail "$what: field $n changed, though it keeps ${typed[n - 1]}"
        else
            [[ ${now[n - 1]} != "${as_typed[n - 1]}" ]] ||
                fail "$what: field $n still shows ${typed[n - 1]}, not ${after[n - 1]}"
        fi
        for m in $(seq "$n" 8); do
            if [[ ${after[n - 1]} == "${after[m - 1]}" && ${now[n - 1]} != "${now[m - 1]}" ]]; then
                fail "$what: fields $n and $m both show ${after[n - 1]} but look different"
            fi
        done
    done
    if [[ "${after[*]}" == "- - - - - - - -" ]]; then
        expect_fields_empty "$board" "$what"
    elif [[ "${after[*]}" != *-* ]]; then
        expect_fields_filled "$board" "$what"
    fi
}

last=$((${#boxes[@]} - 1))
as_typed=()
for index in "${!boxes[@]}"; do
    kind=${boxes[index]%%:*} text=${boxes[index]#*:}
    what="box $((index + 1)) of ${#boxes[@]}"
    box=$(wait_box)
    expect_box_kind "$box" "$kind" "$what"
    expect_box_text "$box" "$text" "$what"
    move_box_aside "$box"
    # Behind the first box the fields show what was typed, in capitals: the check has read every field, and it
    # changes a field (a 5 to 0) only after that field's warning.
    ((index > 0)) || mapfile -t as_typed < <(field_digests)
    if ((index < last)); then
        expect_ring "$board" "behind $what" "${clear[@]}"
        expect_fields_as_typed "behind $what"
        key=Escape
        (((last - index) % 2 == 0)) && key=Return
        dismiss_box "$box" "$key"
    else
        expect_ring "$board" "behind $what" "${ring[@]}"
        expect_fields_after "behind $what"
        dismiss_box "$box" Return
    fi
done

expect_no_window "$box_title" 1
expect_ring "$board" "after the last box" "${ring[@]}"
expect_fields_after "after the last box"
program_running || fail "the program ended after the check"
note "passed"
