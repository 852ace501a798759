#!/usr/bin/env bash
# Runs a command on a private X server (Xvfb, 1024x768 at 24-bit depth) and stops the server afterwards.
#   tools/with-xvfb.sh [--wm] [--dpi N] [--size WxH] command...
# --wm also starts openbox on that server; --dpi gives the screen that resolution (Xvfb's own is 100) and sets
# Xft.dpi to it, as a desktop does; --size gives another size. The command's exit status is this script's.
set -euo pipefail
source "$(dirname "$0")/usage.sh"
zelta_help "$@"

wm=0
size=1024x768
server_options=()
while [[ $# -gt 0 ]]; do
    case $1 in
    --wm) wm=1 ;;
    --dpi)
        server_options+=(-dpi "$2")
        dpi=$2
        shift
        ;;
    --size)
        size=$2
        shift
        ;;
    *) break ;;
    esac
    shift
done

# -r: no auto-repeat. A test's key press and release can be a second apart on a loaded machine, and the server would
# fill the gap with repeated presses (one Enter held that long opens the error box and closes it again).
fifo_dir=$(mktemp -d)
trap 'kill "${wm_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$fifo_dir"' EXIT
mkfifo "$fifo_dir/displayfd"
Xvfb -displayfd 3 -screen 0 "${size}x24" "${server_options[@]}" -nolisten tcp -noreset -r 3>"$fifo_dir/displayfd" 2>"$fifo_dir/xvfb.log" &
xvfb_pid=$!
read -r -t 30 display <"$fifo_dir/displayfd" || {
    echo "with-xvfb.sh: Xvfb gave no display number within 30 s" >&2
    cat "$fifo_dir/xvfb.log" >&2
    exit 1
}
export DISPLAY=":$display"
if [[ -n "${dpi:-}" ]]; then
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi: $dpi"
fi

if [[ $wm -eq 1 ]]; then
    openbox --sm-disable >/dev/null 2>&1 &
    wm_pid=$!
    # A loaded machine may take seconds; a command started before the window manager runs meets another desktop.
    for _ in $(seq 600); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || {
        echo "with-xvfb.sh: openbox did not start within 30 s" >&2
        exit 1
    }
fi

"$@"
