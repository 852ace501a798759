# shellcheck shell=bash
# The harness of the end-to-end scenarios: starts the program as a player starts it, waits for its windows by title,
# drives it with xdotool, reads the pixels of its windows, asserts with clear messages and always ends the program.
# A scenario script sources this file and board.sh, then calls start_program and the steps it needs.
#
# Environment (all optional but the first two, which CTest sets):
#   ZELTA_DEFAULT_PROGRAM  the executable CTest built (the Linux game)
#   ZELTA_PROBE            zelta-window-probe, which reads window pixels and sends close requests
#   ZELTA_PROGRAM          the command that starts the program instead, split at spaces ("wine .../ktr-zelta.exe")
#   ZELTA_PROGRAM_STOP     a command run after the program was ended (for instance "wineserver -k")
#   ZELTA_BOARD_TITLE      the board window's title, "KTR - ZELTA GAME" unless given
#   ZELTA_BOX_TITLE        the caption of the message and error boxes, "KTR - GAME ZELTA" unless given
#   ZELTA_CLIENT_DX/DY     where the client area starts inside the X window found by title (0 0 unless given;
#                          non-zero when the program draws its own frame)
#   ZELTA_TIMEOUT          seconds to wait for a window or a picture, 30 unless given
#   ZELTA_E2E_ARTIFACTS    a folder for the log and the screenshots of a failed run
#   ZELTA_REQUIRE_BOX_TEXT 1: a box that does not copy its text on Ctrl+C fails (CTest sets it on Linux)
#
# One scenario by hand, for instance against the Windows build under Wine:
#   ZELTA_PROGRAM="tools/wine-run.sh build-windows-test/app/ktr-zelta.exe" \
#   ZELTA_PROBE=build-test/tests/e2e/zelta-window-probe tools/with-xvfb.sh --wm tests/e2e/typical_game.sh
set -euo pipefail
# A step that fails inside $(...) ends the scenario there too, instead of going on with an empty answer (an empty
# window id makes xwininfo wait for a click, for ever).
shopt -s inherit_errexit

board_title=${ZELTA_BOARD_TITLE:-KTR - ZELTA GAME}
box_title=${ZELTA_BOX_TITLE:-KTR - GAME ZELTA}
client_dx=${ZELTA_CLIENT_DX:-0}
client_dy=${ZELTA_CLIENT_DY:-0}
wait_seconds=${ZELTA_TIMEOUT:-30}
probe=${ZELTA_PROBE:?ZELTA_PROBE must name zelta-window-probe}
read -r -a program <<<"${ZELTA_PROGRAM:-${ZELTA_DEFAULT_PROGRAM:-}}"
[[ ${#program[@]} -gt 0 ]] || {
    echo "FAIL: neither ZELTA_PROGRAM nor ZELTA_DEFAULT_PROGRAM names the program to start" >&2
    exit 1
}
[[ -n "${DISPLAY:-}" ]] || {
    echo "FAIL: no DISPLAY; run this under tools/with-xvfb.sh" >&2
    exit 1
}

scenario=$(basename "$0" .sh)
if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    scenario+=", with a window manager"
fi
work=$(mktemp -d)
program_pid=
program_log="$work/program.log"
board=

# Ends the program if it still runs and keeps the evidence of a failed run.
finish() {
    local status=$?
    if [[ -n "$program_pid" ]] && kill -0 "$program_pid" 2>/dev/null; then
        kill "$program_pid" 2>/dev/null || true
        for _ in $(seq 20); do
            kill -0 "$program_pid" 2>/dev/null || break
            sleep 0.05
        done
        kill -9 "$program_pid" 2>/dev/null || true
    fi
    if [[ -n "${ZELTA_PROGRAM_STOP:-}" ]]; then
        ${ZELTA_PROGRAM_STOP} >/dev/null 2>&1 || true
    fi
    if [[ $status -ne 0 && -n "${ZELTA_E2E_ARTIFACTS:-}" ]]; then
        mkdir -p "$ZELTA_E2E_ARTIFACTS"
        cp "$work"/* "$ZELTA_E2E_ARTIFACTS"/ 2>/dev/null || true
        echo "The program's log and the screenshots are in $ZELTA_E2E_ARTIFACTS" >&2
    fi
    rm -rf "$work"
    exit "$status"
}
trap finish EXIT

note() { printf '%s: %s\n' "$scenario" "$*"; }

# Saves a screenshot of every visible window of the program's titles, then fails with the message.
fail() {
    local window index=0
    for window in $(visible_windows "$board_title") $(visible_windows "$box_title"); do
        save_screenshot "$window" "failure-$((index++))"
    done
    if [[ -s "$program_log" ]]; then
        echo "--- the program's output:" >&2
        cat "$program_log" >&2
    fi
    printf 'FAIL (%s): %s\n' "$scenario" "$*" >&2
    exit 1
}

# Seconds since the epoch with a fraction, for deadlines.
now() { date +%s.%N; }
before() { awk -v a="$(now)" -v b="$1" 'BEGIN { exit !(a < b) }'; }
deadline_in() { awk -v a="$(now)" -v b="$1" 'BEGIN { printf "%.3f", a + b }'; }

# The visible windows whose title is exactly the text given, one id a line.
visible_windows() {
    local pattern
    # shellcheck disable=SC2016 # the characters that xdotool's regular expressions treat specially
    pattern=$(printf '%s' "$1" | sed 's/[][\.*^$(){}+?|]/\\&/g')
    xdotool search --onlyvisible --name "^${pattern}\$" 2>/dev/null || true
}

# The one visible window of that title, waiting for it; fails when the program ends first or none comes in time.
wait_window() {
    local title=$1 deadline windows count
    deadline=$(deadline_in "$wait_seconds")
    while before "$deadline"; do
        windows=$(visible_windows "$title")
        count=$(grep -c . <<<"$windows" || true)
        if [[ $count -eq 1 ]]; then
            echo "$windows"
            return 0
        fi
        [[ $count -gt 1 ]] && fail "$count visible windows are titled '$title', expected one"
        program_running || fail "the program ended while we waited for the window '$title'"
        sleep 0.05
    done
    local any
    any=$(xdotool search --name "." 2>/dev/null | while read -r w; do
        printf '%s "%s" %s; ' "$w" "$(xdotool getwindowname "$w" 2>/dev/null)" \
            "$(xwininfo -id "$w" 2>/dev/null | awk '/Map State/ { print $3 }')"
    done)
    # Where the program waits, when a debugger is at hand.
    if program_running && command -v gdb >/dev/null; then
        echo "--- the program's stack:" >&2
        gdb -p "$program_pid" -batch -ex 'thread apply all bt' 2>/dev/null | grep -E '^#' | head -40 >&2 || true
    fi
    fail "no visible window titled '$title' within ${wait_seconds}s; named windows: ${any:-none}"
}

# Fails when a window of that title is visible, or becomes visible within the seconds given (default 1).
expect_no_window() {
    local title=$1 deadline
    deadline=$(deadline_in "${2:-1}")
    while :; do
        [[ -z "$(visible_windows "$title")" ]] || fail "unexpected window titled '$title'"
        before "$deadline" || return 0
        sleep 0.05
    done
}

# Waits until that window (an id) is no longer visible with that title; another of the same title may follow it.
wait_window_gone() {
    local title=$1 window=$2 deadline
    deadline=$(deadline_in "$wait_seconds")
    while grep -qx "$window" <<<"$(visible_windows "$title")"; do
        before "$deadline" || fail "the window titled '$title' is still visible after ${wait_seconds}s"
        sleep 0.05
    done
}

# xdotool with a deadline: its --sync options wait for an event (a window activated, moved, the pointer moved) that
# may never come. Fails naming the command when it takes longer than the wait for a window.
xdo() {
    local status=0
    timeout "$wait_seconds" xdotool "$@" || status=$?
    [[ $status -ne 124 ]] || fail "xdotool $* did not finish within ${wait_seconds}s"
    return "$status"
}

program_running() { [[ -n "$program_pid" ]] && kill -0 "$program_pid" 2>/dev/null; }

# Alt+F4 for the window given (by id and title). The window manager binds it and turns it into a close request; at
# times openbox passes it on to the window instead (its binding not grabbed at that moment: the program was seen to
# receive Alt and F4 itself, about once in fifty loaded runs, and nothing came from openbox), and the program then
# closes the window itself, as the system it was written for does. Either way it is pressed once.
close_by_window_manager() {
    press alt+F4
}

# Waits for the program to end by itself and fails unless it exits with status 0.
wait_program_exit() {
    local deadline status=0
    deadline=$(deadline_in "$wait_seconds")
    while program_running; do
        before "$deadline" || fail "the program still runs ${wait_seconds}s after it should have ended"
        sleep 0.05
    done
    wait "$program_pid" || status=$?
    program_pid=
    [[ $status -eq 0 ]] || fail "the program ended with exit status $status, expected 0"
}

window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Gives a window the keyboard focus as a window manager does when the player clicks it.
focus_window() {
    if window_manager_running; then
        timeout "$wait_seconds" xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdo windowfocus --sync "$1"
    else
        xdo windowfocus --sync "$1"
    fi
}

# Starts the program, waits for the board window and focuses it; sets $board to its window id.
start_program() {
    "${program[@]}" >>"$program_log" 2>&1 &
    program_pid=$!
    board=$(wait_window "$board_title")
    # Without a window manager nothing gives the window the input focus; a window manager does it itself.
    window_manager_running || focus_window "$board"
    wait_painted "$board"
}

# Client coordinates to the X window's.
window_x() { echo $(($1 + client_dx)); }
window_y() { echo $(($1 + client_dy)); }

# A click at client coordinates of a window; the pointer then moves away so that two clicks never count as one
# double-click.
click() {
    local window=$1 x=$2 y=$3
    xdo mousemove --sync --window "$window" "$(window_x "$x")" "$(window_y "$y")" click 1
    xdo mousemove_relative --sync 3 3
}

type_text() { xdotool type --delay 40 -- "$1"; }
press() { xdotool key --delay 40 "$@"; }

# The colours (RRGGBB) of client pixels given as X,Y, one a line.
pixels() {
    local window=$1 point points=()
    shift
    for point in "$@"; do
        points+=("$((${point%,*} + client_dx)),$((${point#*,} + client_dy))")
    done
    "$probe" pixels "$window" "${points[@]}"
}

# Polls until every X,Y=RRGGBB given holds in the window; fails with the list of pixels that do not, named by
# the description given first.
expect_pixels() {
    local window=$1 what=$2 deadline
    shift 2
    local wanted=("$@") points=() pair actual mismatches
    for pair in "${wanted[@]}"; do
        points+=("${pair%=*}")
    done
    deadline=$(deadline_in "$wait_seconds")
    while :; do
        mapfile -t actual < <(pixels "$window" "${points[@]}")
        [[ ${#actual[@]} -eq ${#points[@]} ]] || fail "cannot read the pixels of window $window for $what"
        mismatches=()
        for i in "${!wanted[@]}"; do
            [[ "${actual[$i]}" == "${wanted[$i]#*=}" ]] || mismatches+=("${points[$i]} is ${actual[$i]}, expected ${wanted[$i]#*=}")
        done
        [[ ${#mismatches[@]} -eq 0 ]] && return 0
        before "$deadline" || break
        sleep 0.1
    done
    fail "$what: ${#mismatches[@]} pixel(s) differ: $(printf '%s; ' "${mismatches[@]:0:12}")"
}

# A digest of a client rectangle (X Y W H), to compare two moments of the same window.
digest() { "$probe" digest "$1" "$(window_x "$2")" "$(window_y "$3")" "$4" "$5"; }

# How many pixels of a client rectangle have a colour (within a tolerance per channel, 0 unless given).
count_colour() { "$probe" count "$1" "$(window_x "$2")" "$(window_y "$3")" "$4" "$5" "$6" "${7:-0}"; }

save_screenshot() {
    local window=$1 name=$2
    "$probe" save "$window" "$work/$name.ppm" 2>/dev/null || return 0
    convert "$work/$name.ppm" "$work/$name.png" 2>/dev/null && rm -f "$work/$name.ppm"
    return 0
}

# Absolute position and size of a window's client area: "X Y W H".
window_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }'
}

screen_size() { xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }'; }

# Fails unless the window is centred on the screen within the tolerance given in pixels (a window manager's frame
# moves the client area a little). A window just mapped may still be placed and sized (Wine maps a message box
# before it lays it out; a window manager moves a window after it maps it): its place is read again until it is
# centred or the wait's deadline passes.
expect_centred() {
    local window=$1 what=$2 tolerance=$3 x y w h sw sh dx dy
    read -r sw sh <<<"$(screen_size)"
    local deadline=$((SECONDS + wait_seconds))
    while :; do
        read -r x y w h <<<"$(window_geometry "$window")"
        dx=$((x + w / 2 - sw / 2)) dy=$((y + h / 2 - sh / 2))
        ((${dx#-} <= tolerance && ${dy#-} <= tolerance)) && return 0
        ((SECONDS < deadline)) ||
            fail "$what is not centred on the ${sw}x${sh} screen: its ${w}x${h} client area is at $x,$y"
        sleep 0.1
    done
}

# Waits for the one message or error box, which every box shares: captioned with the application title and
# centred on the screen. Prints its window id.
wait_box() {
    local box
    box=$(wait_window "$box_title")
    expect_centred "$box" "the box '$box_title'" 40
    echo "$box"
}

# Moves a box to the screen's top-left corner, off the board window (both start centred), so that the board's
# pixels can be read while the box is open.
move_box_aside() {
    timeout "$wait_seconds" xdotool windowmove --sync "$1" 0 0 >/dev/null 2>&1 || xdo windowmove "$1" 0 0
}

# Dismisses a box with a key (Return or Escape) and waits until it is gone. Without a window manager nothing
# gives the box the input focus, so it is given here, as a window manager would; with one, the box must already
# have it unless force is given (after a click elsewhere).
dismiss_box() {
    local box=$1 key=$2 force=${3:-}
    if [[ -n "$force" ]] || ! window_manager_running; then
        focus_window "$box"
    fi
    press "$key"
    wait_window_gone "$box_title" "$box"
}

# Fails unless the box is of the kind given: "message" (ShowMessage: no icon, so no red in it) or "error" (the
# error box: the stop icon, a red disc).
expect_box_kind() {
    local box=$1 kind=$2 what=$3 x y w h red
    read -r x y w h <<<"$(window_geometry "$box")"
    red=$("$probe" count "$box" 0 0 "$w" "$h" E00000 64)
    case $kind in
    message) [[ $red -eq 0 ]] || fail "$what: the box shows $red red pixels, as of a stop icon; a message box has no icon" ;;
    error) [[ $red -ge 20 ]] || fail "$what: the box shows no stop icon (only $red red pixels)" ;;
    *) fail "expect_box_kind: unknown kind $kind" ;;
    esac
}

# Polls until the digest of a client rectangle (X Y W H) equals the one given; fails naming what was compared.
expect_digest() {
    local window=$1 what=$2 expected=$3 x=$4 y=$5 w=$6 h=$7 deadline
    deadline=$(deadline_in "$wait_seconds")
    until [[ "$(digest "$window" "$x" "$y" "$w" "$h")" == "$expected" ]]; do
        before "$deadline" || fail "$what: the pixels of the rectangle $x,$y ${w}x$h changed"
        sleep 0.1
    done
}

# The caption and the text of a box as it copies them to the clipboard on Ctrl+C, in the layout of the system's
# message box: dashed lines around the caption, the text and the buttons. Prints the caption on the first line,
# then the text; returns 1 when the box copies nothing.
box_text() {
    local box=$1 copied="" deadline
    "$probe" clear-clipboard
    focus_window "$box"
    press ctrl+c
    deadline=$(deadline_in 1.5)
    until copied=$("$probe" clipboard); do
        before "$deadline" || return 1
        sleep 0.1
    done
    tr -d '\r' <<<"$copied" | awk '/^-+$/ { block++; next } block == 1 || block == 2 { print }'
}

# Fails unless the whole text of the box is in sight: every text the game shows ends with a full stop, so the last
# line on screen must end with one (a box that cuts its text off does not).
expect_text_complete() {
    local box=$1 what=$2 end
    end=$("$probe" text-end "$box")
    [[ "$end" == full-stop ]] || fail "$what: the box does not show the end of its text: $end"
}

# Fails unless the box's text is the one given, byte for byte, and its caption the application title. Where the
# box cannot copy its text, says so and judges by pixels only, unless ZELTA_REQUIRE_BOX_TEXT=1.
expect_box_text() {
    local box=$1 expected=$2 what=$3 copied caption text
    [[ "$expected" == *. ]] && expect_text_complete "$box" "$what"
    if ! copied=$(box_text "$box"); then
        [[ "${ZELTA_REQUIRE_BOX_TEXT:-0}" == 1 ]] && fail "$what: the box does not copy its text with Ctrl+C"
        note "$what: the box does not copy its text with Ctrl+C; judged by its caption, icon and place only"
        return 0
    fi
    caption=$(head -n 1 <<<"$copied")
    text=$(tail -n +2 <<<"$copied")
    [[ "$caption" == "$box_title" ]] || fail "$what: the box copies the caption '$caption', expected '$box_title'"
    [[ "$text" == "$expected" ]] || fail "$what: the box says '$text', expected '$expected'"
}
