#!/usr/bin/env bash
# The Windows program's command line: a program without a console answers in a box, as the system's own programs
# answer /?. /? and --version show the usage and the version in a box captioned with the application title and end
# with status 0 once it is dismissed; an unknown option is refused in an error box naming it, with status 2; no
# board window opens meanwhile.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

# answer ARGUMENT STATUS KIND FIRST_LINE: the box for the argument, its kind, its first line of text where the box
# copies its text, and the program's exit status after Enter.
answer() {
    local argument=$1 expected_status=$2 kind=$3 first_line=$4 box copied text deadline status=0
    "${program[@]}" "$argument" >>"$program_log" 2>&1 &
    program_pid=$!
    box=$(wait_box)
    expect_box_kind "$box" "$kind" "ktr-zelta.exe $argument"
    [[ -z "$(visible_windows "$board_title")" ]] || fail "ktr-zelta.exe $argument opened the board window"
    # Wine's message box copies nothing on Ctrl+C: there the box is judged by its caption, kind and the status.
    if copied=$(box_text "$box"); then
        text=$(tail -n +2 <<<"$copied")
        [[ "$(head -n 1 <<<"$text")" == "$first_line" ]] ||
            fail "ktr-zelta.exe $argument: the box's text begins '$(head -n 1 <<<"$text")', expected '$first_line'"
    else
        [[ "${ZELTA_REQUIRE_BOX_TEXT:-0}" == 1 ]] && fail "ktr-zelta.exe $argument: the box does not copy its text"
    fi
    dismiss_box "$box" Return
    deadline=$(deadline_in "$wait_seconds")
    while program_running; do
        before "$deadline" || fail "ktr-zelta.exe $argument still runs ${wait_seconds}s after its box was dismissed"
        sleep 0.05
    done
    wait "$program_pid" || status=$?
    program_pid=
    [[ $status -eq $expected_status ]] ||
        fail "ktr-zelta.exe $argument ended with status $status, expected $expected_status"
    note "ktr-zelta.exe $argument: $kind box, status $status"
}

answer "/?" 0 message "Uso: ktr-zelta [OPÇÃO]"
answer --version 0 message "ktr-zelta 1.0"
answer --bogus 2 error "ktr-zelta: opção desconhecida (unknown option): --bogus; veja (see) ktr-zelta --help"
