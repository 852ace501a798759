#!/usr/bin/env bash
# What the desktop shows of the board window: the caption "KTR - ZELTA GAME" in the title bar, the application
# title "KTR - GAME ZELTA" as the icon name (taskbar), a window class that names the program, the program icon in
# its four sizes, a 141 x 258 client area centred on the screen, and a fixed size (no resize, no maximise). The
# board window and a box opened from it are centred with their frames: the whole window goes in the middle.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/board.sh"

# A text property of the board window as xprop prints it without its type: NAME = "text".
property() { xprop -id "$board" -notype "$1" 2>/dev/null | sed -n "s/^$1 = //p"; }

expect_property() {
    local name=$1 wanted=$2 actual
    actual=$(property "$name")
    [[ "$actual" == "$wanted" ]] || fail "$name is ${actual:-not set}, expected $wanted"
}

# Fails unless the window, with the frame the window manager gives it (_NET_FRAME_EXTENTS), is in the middle of the
# screen to within a pixel (an odd size halves unevenly).
expect_centred_with_frame() {
    local window=$1 what=$2 extents deadline left right top bottom x y w h sw sh
    deadline=$(deadline_in "$wait_seconds")
    until extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^_NET_FRAME_EXTENTS(CARDINAL) = //p') &&
        [[ -n "$extents" ]]; do
        before "$deadline" || fail "$what: the window manager gives no _NET_FRAME_EXTENTS"
        sleep 0.05
    done
    read -r left right top bottom <<<"${extents//,/ }"
    read -r x y w h <<<"$(window_geometry "$window")"
    read -r sw sh <<<"$(screen_size)"
    local dx=$((2 * (x - left) + w + left + right - sw)) dy=$((2 * (y - top) + h + top + bottom - sh))
    ((${dx#-} <= 2 && ${dy#-} <= 2)) || fail "$what is not centred on the ${sw}x${sh} screen with its frame: the" \
        "${w}x$h client area is at $x,$y in a frame of $left, $right, $top, $bottom pixels (left, right, top, bottom)"
}

start_program
expect_property _NET_WM_NAME "\"$board_title\""
expect_property WM_NAME "\"$board_title\""
expect_property _NET_WM_ICON_NAME "\"$box_title\""
expect_property WM_ICON_NAME "\"$box_title\""

class=$(property WM_CLASS)
grep -qi zelta <<<"$class" || fail "the window class does not name the program: WM_CLASS is ${class:-not set}"

icons=$(xprop -id "$board" _NET_WM_ICON 2>/dev/null | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u || true)
for size in 16 24 32 48; do
    grep -qx "Icon ($size x $size)" <<<"$icons" || fail "_NET_WM_ICON has no ${size}x$size image (has: ${icons:-none})"
done

read -r x y w h <<<"$(window_geometry "$board")"
[[ "$w $h" == "141 258" ]] || fail "the client area is ${w}x$h, expected 141x258"
# The window manager's frame moves the client area down by half its title bar.
expect_centred "$board" "the board window" 20

hints=$(xprop -id "$board" WM_NORMAL_HINTS)
if ! grep -q 'minimum size: 141 by 258' <<<"$hints" || ! grep -q 'maximum size: 141 by 258' <<<"$hints"; then
    fail "the board window is not of fixed size: $hints"
fi
actions=$(xprop -id "$board" _NET_WM_ALLOWED_ACTIONS)
grep -q _NET_WM_ACTION_CLOSE <<<"$actions" || fail "the window manager offers no close: $actions"
for action in _NET_WM_ACTION_RESIZE _NET_WM_ACTION_MAXIMIZE_HORZ _NET_WM_ACTION_MAXIMIZE_VERT; do
    grep -q "$action" <<<"$actions" && fail "the window manager offers $action for the fixed-size board window"
done
expect_centred_with_frame "$board" "the board window"

# Enter on "SOMAR" with the fields empty: the error box, centred with its frame.
press Return
box=$(wait_box)
expect_centred_with_frame "$box" "the error box"
dismiss_box "$box" Return
note "passed"
