# shellcheck shell=bash
# The help and about windows as the end-to-end scenarios see them: their titles, the board's buttons that open them,
# and what the window manager says of them (frame, state, stacking). Sourced after lib.sh and board.sh.

help_title=${ZELTA_HELP_TITLE:-AJUDA - KTR ZELTA GAME - 1.0}
about_title=${ZELTA_ABOUT_TITLE:-CRIADO POR EQUIPE KTR}

# Points well inside the board's "AJUDA" and "SOBRE" buttons (each overlaps its lower neighbour by one pixel), and
# inside the help window's "FECHAR".
ajuda_x=70 ajuda_y=219
sobre_x=70 sobre_y=241
fechar_x=240 fechar_y=235

# Clicks a board button that opens a window and waits for that window; prints its id.
open_from_board() {
    local x=$1 y=$2 title=$3
    click "$board" "$x" "$y"
    wait_window "$title"
}

# The frame the window manager put around a window: "LEFT RIGHT TOP BOTTOM".
frame_extents() {
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^_NET_FRAME_EXTENTS(CARDINAL) = //p' | tr -d ',')
    [[ -n "$extents" ]] || fail "window $1 has no _NET_FRAME_EXTENTS: no window manager frames it"
    echo "$extents"
}

# The window with its frame on the screen: "X Y W H".
outer_geometry() {
    local x y w h left right top bottom
    read -r x y w h <<<"$(window_geometry "$1")"
    read -r left right top bottom <<<"$(frame_extents "$1")"
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# The atoms of a window's _NET_WM_STATE, one a line.
wm_states() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | sed -n 's/^_NET_WM_STATE(ATOM) = //p' | tr -d ' ' | tr ',' '\n'; }
has_wm_state() { wm_states "$1" | grep -qx "$2"; }

# Waits until a window has (or, with "not", lacks) a state; fails naming what was expected.
wait_wm_state() {
    local window=$1 state=$2 negate=${3:-} what=$4 deadline
    deadline=$(deadline_in "$wait_seconds")
    while :; do
        if [[ -z "$negate" ]]; then
            has_wm_state "$window" "$state" && return 0
        else
            has_wm_state "$window" "$state" || return 0
        fi
        before "$deadline" || fail "$what (its _NET_WM_STATE: $(wm_states "$window" | tr '\n' ' '))"
        sleep 0.05
    done
}

# The ICCCM state of a window: Normal, Iconic or Withdrawn.
icccm_state() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/^[[:space:]]*window state: //p'; }

# The client windows from the bottom to the top of the stack, as decimal ids.
stacking() {
    local id
    for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/^.*window id # //p' | tr -d ','); do
        printf '%d\n' "$id"
    done
}

# Waits until window "upper" is stacked above window "lower"; fails with what was expected.
wait_above() {
    local upper=$1 lower=$2 what=$3 deadline order up low
    deadline=$(deadline_in "$wait_seconds")
    while :; do
        order=$(stacking)
        up=$(grep -nx "$upper" <<<"$order" | cut -d: -f1)
        low=$(grep -nx "$lower" <<<"$order" | cut -d: -f1)
        [[ -n "$up" && -n "$low" && $up -gt $low ]] && return 0
        before "$deadline" || fail "$what (stacking from the bottom: $(tr '\n' ' ' <<<"$order"))"
        sleep 0.05
    done
}

# Waits until the window has the keyboard focus (the window manager gives it to a window it maps).
wait_focus() {
    local window=$1 what=$2 deadline
    deadline=$(deadline_in "$wait_seconds")
    while [[ "$(xdotool getwindowfocus 2>/dev/null)" != "$window" ]]; do
        before "$deadline" || fail "$what: the focus is on window $(xdotool getwindowfocus 2>/dev/null), not $window"
        sleep 0.02
    done
}

# Moves a window so that the top-left corner of its frame is at X,Y on the screen; prints its client geometry.
move_window() {
    local window=$1 x=$2 y=$3 left right top bottom deadline geometry
    read -r left right top bottom <<<"$(frame_extents "$window")"
    xdotool windowmove "$window" "$x" "$y" >/dev/null 2>&1 || true
    deadline=$(deadline_in "$wait_seconds")
    while :; do
        geometry=$(window_geometry "$window")
        read -r gx gy _ _ <<<"$geometry"
        # A window manager places the frame or the client at the point asked, by the window's gravity.
        if [[ ($gx -eq $((x + left)) && $gy -eq $((y + top))) || ($gx -eq $x && $gy -eq $y) ]]; then
            echo "$geometry"
            return 0
        fi
        before "$deadline" || fail "window $window did not move to $x,$y: its client area is at $geometry"
        sleep 0.05
    done
}

# The actions the window manager offers for a window (_NET_WM_ALLOWED_ACTIONS), one a line.
allowed_actions() {
    xprop -id "$1" _NET_WM_ALLOWED_ACTIONS 2>/dev/null | sed -n 's/^_NET_WM_ALLOWED_ACTIONS(ATOM) = //p' | tr -d ' ' |
        tr ',' '\n'
}

# Fails unless the window manager offers (with "+NAME") or withholds (with "-NAME") each _NET_WM_ACTION_NAME.
expect_actions() {
    local window=$1 what=$2 actions wanted
    shift 2
    actions=$(allowed_actions "$window")
    for wanted in "$@"; do
        case $wanted in
        +*) grep -qx "_NET_WM_ACTION_${wanted#+}" <<<"$actions" || fail "$what: the window cannot ${wanted#+}" ;;
        -*) grep -qx "_NET_WM_ACTION_${wanted#-}" <<<"$actions" && fail "$what: the window can ${wanted#-}" ;;
        esac
    done
    return 0
}
