#!/usr/bin/env bash
# The accessibility benchmark: the game's start-up with and without an accessibility bus, and what the idle game
# costs on the bus (CPU time and wake-ups), on a private Xvfb. It prints figures and asserts nothing.
#   tools/bench-accessibility.sh [RUNS] [IDLE-SECONDS]     (11 runs and 10 s unless given; build-bench/, Release)
set -euo pipefail
source "$(dirname "$0")/usage.sh"
zelta_at_most 2 "$@"
zelta_whole_numbers RUNS="${1:-}" IDLE-SECONDS="${2:-}"
cd "$(dirname "$0")/.."
runs=${1:-11} idle=${2:-10}
build="build-bench" # the preset bench

tools/install-deps.sh test
cmake --preset bench >/dev/null
cmake --build --preset bench --parallel "$(nproc)" --target zelta-startup-probe ktr-zelta >/dev/null
exec tools/with-xvfb.sh bench/accessibility/measure.sh "$runs" "$idle" "$PWD/$build/bench/startup/zelta-startup-probe" \
    "$PWD/$build/app/ktr-zelta"
