#!/usr/bin/env bash
# The installed desktop entry, launched as a desktop's menu launches it (gio launch, GLib's desktop-entry launcher,
# with the prefix's games/ on PATH), starts the installed program: its board window appears with the window class
# that the entry's StartupWMClass names, so that a task bar puts the window under the entry and its icon.
# Run on a private X server (tools/with-xvfb.sh).
#   menu_launch_test.sh PREFIX APP_ID
set -euo pipefail
# shellcheck source=tests/packaging/lib.sh
source "$(dirname "$0")/lib.sh"
prefix=$1 id=$2
entry="$prefix/share/applications/$id.desktop"
wm_class=$(desktop_value "$entry" StartupWMClass)
[[ -n "$wm_class" ]] || fail "$entry has no StartupWMClass"

PATH="$prefix/games:$PATH" XDG_DATA_DIRS="$prefix/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}" \
    gio launch "$entry" || fail "gio launch $entry failed"
board=$(timeout 15 xdotool search --sync --onlyvisible --name '^KTR - ZELTA GAME$' | head -n 1) ||
    fail "the board window did not appear after launching $entry"
pid=$(xdotool getwindowpid "$board") || fail "the board window names no process"
trap 'kill "$pid" 2>/dev/null || true' EXIT
program=$(readlink "/proc/$pid/exe")
[[ "$program" == "$prefix/games/ktr-zelta" ]] || fail "the launch started $program, not $prefix/games/ktr-zelta"

# WM_CLASS(STRING) = "instance", "Class"
classes=$(xprop -id "$board" WM_CLASS | sed -nE 's/^WM_CLASS\(STRING\) = "([^"]*)", "([^"]*)"$/\1 \2/p')
[[ -n "$classes" ]] || fail "the board window has no WM_CLASS"
[[ " $classes " == *" $wm_class "* ]] || fail "the board window's WM_CLASS is '$classes', not '$wm_class'"
echo "gio launch $entry started $program; its WM_CLASS ($classes) matches StartupWMClass=$wm_class"
