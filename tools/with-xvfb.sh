#!/usr/bin/env bash
# Runs a command on a private X server (Xvfb, 1024x768 at 24-bit depth) and stops the server afterwards.
#   tools/with-xvfb.sh [--wm] command...
# --wm also starts openbox on that server. The command's exit status is this script's.
set -euo pipefail

wm=0
if [[ "${1:-}" == "--wm" ]]; then
    wm=1
    shift
fi

fifo_dir=$(mktemp -d)
trap 'kill "${wm_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$fifo_dir"' EXIT
mkfifo "$fifo_dir/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$fifo_dir/displayfd" 2>"$fifo_dir/xvfb.log" &
xvfb_pid=$!
read -r display <"$fifo_dir/displayfd" || {
    cat "$fifo_dir/xvfb.log" >&2
    exit 1
}
export DISPLAY=":$display"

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
