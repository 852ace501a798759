#!/usr/bin/env bash
# The installed program, started by the desktop entry's command line, maps its board window with the window class
# the entry's StartupWMClass names, so that a desktop's task bar puts the window under the entry and its icon.
# Run on a private X server (tools/with-xvfb.sh).
#   wm_class_test.sh PREFIX APP_ID
set -euo pipefail
source "$(dirname "$0")/lib.sh"
prefix=$1 id=$2
entry="$prefix/share/applications/$id.desktop"
wm_class=$(desktop_value "$entry" StartupWMClass)
[[ -n "$wm_class" ]] || fail "$entry has no StartupWMClass"

exec_line=$(desktop_value "$entry" Exec)
PATH="$prefix/bin:$PATH" ${exec_line} &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
board=$(timeout 15 xdotool search --sync --onlyvisible --name '^KTR - ZELTA GAME$' | head -n 1) ||
    fail "the board window did not appear after '$exec_line'"
# WM_CLASS(STRING) = "instance", "Class"
classes=$(xprop -id "$board" WM_CLASS | sed -nE 's/^WM_CLASS\(STRING\) = "([^"]*)", "([^"]*)"$/\1 \2/p')
[[ -n "$classes" ]] || fail "the board window has no WM_CLASS"
[[ " $classes " == *" $wm_class "* ]] || fail "the board window's WM_CLASS is '$classes', not '$wm_class'"
echo "the board window's WM_CLASS ($classes) matches StartupWMClass=$wm_class"
