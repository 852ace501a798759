#!/usr/bin/env bash
# The start-up benchmark: how long the game takes from start until its board window is mapped and painted, and its
# peak resident memory, side by side with a plain FLTK window holding the same controls (the toolkit's floor) and a
# bare Xlib window (the floor of any X program), on a private Xvfb, once without a window manager and once under
# openbox, as a player's desktop has one. It prints figures and asserts nothing.
# The FLTK window runs twice: with the game's start-up (display opened without setting the locale, the bitmap
# dialog face), which is the floor the targets are read against, and as an everyday FLTK program.
#   tools/bench-startup.sh [RUNS]     (21 runs unless given; build-bench/ is a Release build)
# ZELTA_PROGRAM, when set, is the command that starts the game instead of build-bench/app/ktr-zelta.
set -euo pipefail
source "$(dirname "$0")/usage.sh"
zelta_at_most 1 "$@"
zelta_whole_numbers RUNS="${1:-}"
cd "$(dirname "$0")/.."
runs=${1:-21}
build="build-bench" # the preset bench

tools/install-deps.sh test
cmake --preset bench >/dev/null
targets=(zelta-startup-probe zelta-minimal-fltk-window zelta-bare-x-window)
if [[ -z "${ZELTA_PROGRAM:-}" ]]; then
    targets+=(ktr-zelta)
fi
cmake --build --preset bench --parallel "$(nproc)" --target "${targets[@]}" >/dev/null

game=${ZELTA_PROGRAM:-$PWD/$build/app/ktr-zelta}
programs=("ktr-zelta=$game"
    "FLTK, game's set-up=$PWD/$build/bench/startup/zelta-minimal-fltk-window --like-game"
    "FLTK, everyday set-up=$PWD/$build/bench/startup/zelta-minimal-fltk-window"
    "bare Xlib window=$PWD/$build/bench/startup/zelta-bare-x-window")
medians=$(mktemp)
trap 'rm -f "$medians"' EXIT
export ZELTA_BENCH_MEDIANS=$medians
tools/with-xvfb.sh bench/startup/measure.sh "$runs" "$PWD/$build/bench/startup/zelta-startup-probe" "${programs[@]}"
tools/with-xvfb.sh --wm bench/startup/measure.sh "$runs" "$PWD/$build/bench/startup/zelta-startup-probe" \
    "${programs[@]}"

# What the window manager costs each program: its time to painted under openbox over its time without.
printf '\nUnder openbox against no window manager (median time to painted)\n'
awk -F= '{ desktop = $1; sub(/.*, /, "", desktop); label = substr($1, 1, length($1) - length(desktop) - 2)
        if (desktop == "no window manager") { bare[label] = $2; order[++n] = label } else wm[label] = $2 }
    END { for (i = 1; i <= n; ++i) { l = order[i]
            printf "  %-22s %7.2f ms -> %7.2f ms (%.2fx)\n", l, bare[l], wm[l], wm[l] / bare[l] } }' "$medians"
