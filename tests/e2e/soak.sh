#!/usr/bin/env bash
# The soak: a seeded stream of random player events against the real program under a window manager: clicks on
# the board (its fields and buttons most often), keys, typed text, pasted text of up to 1 MB (with line breaks now
# and then), and closes of the program's windows; the program is started again whenever the board was closed.
# After every check (a click on "SOMAR") it waits for the box the check always ends with, dismisses the boxes,
# reads the sixteen markers back from the screen and asserts the board's invariant: both ends of every line show
# the same colour, blue on all sixteen or on none, and either every line shows a colour or none does. It fails on a
# crash (the program ending without its board being closed), a sanitizer report in the program's output, or a
# window that stops repainting (no box after a check, markers that never settle).
#   tests/e2e/soak.sh SEED EVENTS        (under tools/with-xvfb.sh --wm; tools/soak.sh sets everything up)
# It prints its figures at the end: events by kind, checks, boxes, restarts, the largest paste, the time taken.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/board.sh"

seed=${1:?usage: soak.sh SEED EVENTS}
events=${2:?usage: soak.sh SEED EVENTS}
RANDOM=$seed
window_manager_running || fail "the soak needs a window manager (run it under tools/with-xvfb.sh --wm)"
command -v xclip >/dev/null || fail "the soak pastes through xclip, which is not installed"

help_title="AJUDA - KTR ZELTA GAME - 1.0"
about_title="CRIADO POR EQUIPE KTR"
declare -A done_events=()
checks=0 boxes=0 restarts=0 largest_paste=0 started_at=$(date +%s)

# A random number in 0 .. n-1.
pick() { echo $((RANDOM % $1)); }

# Fails when the program's output holds a sanitizer's report.
expect_no_report() {
    if grep -Eq 'AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|runtime error:' "$program_log"; then
        fail "a sanitizer reported an error (event $event)"
    fi
}

# The board goes to the screen's bottom-right corner and the other windows to its top-left, so that none covers the
# board's markers.
place_windows() {
    local window
    xdotool windowmove "$board" 870 470 >/dev/null 2>&1 || true
    for window in $(visible_windows "$help_title") $(visible_windows "$about_title") $(visible_windows "$box_title"); do
        xdotool windowmove "$window" 0 0 >/dev/null 2>&1 || true
    done
}

start_board() {
    start_program
    place_windows
    restarts=$((restarts + 1))
}

# Whether the program still runs; when it ended, it must have been because its board was closed (status 0).
ended_after_close() {
    [[ -z "$program_pid" ]] && return 0
    program_running && return 1
    local status=0
    wait "$program_pid" || status=$?
    program_pid=
    [[ $status -eq 0 ]] || fail "the program ended with status $status at event $event (a crash)"
    return 0
}

# The layer each of the sixteen ring positions shows, from the middle pixel of its ball.
read_ring() {
    local ring points=() colours colour layers=()
    for ring in $(seq 0 15); do
        points+=("$((grid_edge[ring_column[ring]] + 10)),$((grid_edge[ring_row[ring]] + 10))")
    done
    mapfile -t colours < <(pixels "$board" "${points[@]}")
    [[ ${#colours[@]} -eq 16 ]] || fail "cannot read the markers of the board (event $event)"
    for colour in "${colours[@]}"; do
        case $colour in
        FF0000) layers+=(red) ;;
        00FF00) layers+=(green) ;;
        40C0FF) layers+=(blue) ;;
        "$silver") layers+=(none) ;;
        *) layers+=("other:$colour") ;;
        esac
    done
    echo "${layers[@]}"
}

# Why the ring breaks the board's invariant, or nothing when it holds.
ring_fault() {
    local layers=("$@") line ends blue=0 coloured=0 none=0
    for ring in "${!layers[@]}"; do
        [[ ${layers[$ring]} == blue ]] && blue=$((blue + 1))
        [[ ${layers[$ring]} == other:* ]] && { echo "ring position $ring shows ${layers[$ring]#other:}"; return; }
    done
    if [[ $blue -eq 16 ]]; then return; fi
    [[ $blue -eq 0 ]] || { echo "$blue of the sixteen markers are blue"; return; }
    for line in "${!line_ends[@]}"; do
        read -r -a ends <<<"${line_ends[$line]}"
        [[ ${layers[ends[0]]} == "${layers[ends[1]]}" ]] ||
            { echo "line $((line + 1)) shows ${layers[ends[0]]} and ${layers[ends[1]]} at its ends"; return; }
        if [[ ${layers[ends[0]]} == none ]]; then none=$((none + 1)); else coloured=$((coloured + 1)); fi
    done
    [[ $none -eq 0 || $coloured -eq 0 ]] || echo "$coloured lines show a colour and $none none"
}

# Dismisses every open box (a check may show several, one after another), placing each aside first.
dismiss_boxes() {
    local box deadline
    deadline=$(deadline_in "$wait_seconds")
    while box=$(visible_windows "$box_title" | head -n 1) && [[ -n "$box" ]]; do
        before "$deadline" || fail "the boxes did not go within ${wait_seconds}s (event $event)"
        xdotool windowmove "$box" 0 0 >/dev/null 2>&1 || true
        focus_window "$box" 2>/dev/null || true
        press Return
        boxes=$((boxes + 1))
        sleep 0.05
    done
}

# A check: "SOMAR" is clicked, a box must come (every check ends with one), then the markers must hold the
# invariant once the boxes are gone.
check_board() {
    local deadline layers fault
    [[ -n "$(visible_windows "$box_title")" ]] && dismiss_boxes
    click "$board" $somar_x $somar_y
    checks=$((checks + 1))
    deadline=$(deadline_in "$wait_seconds")
    until [[ -n "$(visible_windows "$box_title")" ]]; do
        ended_after_close && fail "the program ended during a check (event $event)"
        before "$deadline" || fail "no box ${wait_seconds}s after a check (event $event): the program stopped repainting"
        sleep 0.05
    done
    dismiss_boxes
    deadline=$(deadline_in 5)
    while :; do
        read -r -a layers <<<"$(read_ring)"
        fault=$(ring_fault "${layers[@]}")
        [[ -z "$fault" ]] && return 0
        before "$deadline" || fail "after a check (event $event): $fault (ring: ${layers[*]})"
        sleep 0.1
    done
}

# Text for typing or pasting: digits mostly, with a decimal comma, signs, letters, accents and spaces now and then.
random_text() {
    local length=$1 alphabet="0123456789012345678901234567890123456789,,.-+eEaçã " text="" i
    for ((i = 0; i < length; i++)); do
        text+=${alphabet:$(pick ${#alphabet}):1}
    done
    printf '%s' "$text"
}

# Puts a text of random length (a few characters, or up to 1 MB) on the clipboard and pastes it with Ctrl+V.
paste_text() {
    local length file="$work/paste"
    case $(pick 10) in
    0) length=$((1 + RANDOM * 32 % 1048576)) ;;
    1 | 2) length=$((1 + RANDOM % 5000)) ;;
    *) length=$((1 + RANDOM % 12)) ;;
    esac
    if [[ $length -gt 64 ]]; then
        head -c "$length" /dev/zero | tr '\0' "$(pick 10)" >"$file"
    else
        random_text "$length" >"$file"
    fi
    # Now and then a line break inside: a field keeps what comes before it.
    [[ $(pick 4) -eq 0 ]] && printf '\n%s' "$(random_text 3)" >>"$file"
    [[ $length -gt $largest_paste ]] && largest_paste=$length
    xclip -selection clipboard -loops 1 -quiet -i "$file" >/dev/null 2>&1 &
    local owner=$!
    sleep 0.05
    press ctrl+v
    # The clipboard's owner ends once the paste has been served; it must not outlive a paste that never came (the
    # focus on a button).
    for _ in $(seq 10); do
        kill -0 "$owner" 2>/dev/null || break
        sleep 0.05
    done
    kill "$owner" 2>/dev/null || true
    wait "$owner" 2>/dev/null || true
}

# A click somewhere on the board: a field, a button, or anywhere in the client area.
click_board() {
    case $(pick 4) in
    0 | 1)
        local n=$(($(pick 8) + 1)) x y w h
        read -r x y w h <<<"$(field_inside "$n")"
        click "$board" $((x + $(pick w))) $((y + $(pick h)))
        ;;
    2)
        local buttons=("70 200" "70 220" "70 240")
        read -r x y <<<"${buttons[$(pick 3)]}"
        click "$board" "$x" "$y"
        ;;
    *) click "$board" "$(pick 141)" "$(pick 258)" ;;
    esac
}

# Closes one of the program's windows with its close box: mostly the help or about window, now and then the board.
close_window() {
    local windows=() window
    mapfile -t windows < <(visible_windows "$help_title"; visible_windows "$about_title"; visible_windows "$box_title")
    if [[ ${#windows[@]} -eq 0 || $(pick 6) -eq 0 ]]; then
        window=$board
    else
        window=${windows[$(pick ${#windows[@]})]}
    fi
    "$probe" close "$window" >/dev/null 2>&1 || true
}

keys=(Tab Tab Tab shift+Tab Return space Escape BackSpace Delete Left Right Home End shift+End ctrl+a 1 2 3 4 5 6 7
    8 9 0 comma minus KP_Enter ctrl+c ctrl+x ctrl+z)

start_board
for ((event = 1; event <= events; event++)); do
    if ended_after_close; then
        start_board
    fi
    roll=$(pick 100)
    if ((roll < 12)); then
        kind=check
        check_board
    elif ((roll < 40)); then
        kind=key
        press "${keys[$(pick ${#keys[@]})]}"
    elif ((roll < 58)); then
        kind=type
        xdotool type --delay 5 -- "$(random_text $(($(pick 6) + 1)))"
    elif ((roll < 66)); then
        kind=paste
        paste_text
    elif ((roll < 94)); then
        kind=click
        click_board
    else
        kind=close
        close_window
        sleep 0.1
    fi
    done_events[$kind]=$((${done_events[$kind]:-0} + 1))
    expect_no_report
    if ! program_running; then
        ended_after_close || true
    else
        place_windows
    fi
done
ended_after_close || true
expect_no_report

summary=""
for kind in check key type paste click close; do
    summary+=" $kind=${done_events[$kind]:-0}"
done
note "seed $seed: $events events ($summary ), $checks checks with $boxes boxes dismissed, $restarts starts," \
    "largest paste $largest_paste bytes, $(($(date +%s) - started_at)) s: passed"
