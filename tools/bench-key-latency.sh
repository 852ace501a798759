#!/usr/bin/env bash
# The key latency benchmark: from a key pressed on the X server to the digit in the field as a client of the
# accessibility bus hears it, on the accessibility bus alone and with Orca running (every key then goes through
# Orca's key listener first), each in a desktop session of its own under openbox on a private Xvfb. It prints
# figures and asserts nothing.
#   tools/bench-key-latency.sh [KEYS]     (200 keys unless given; build-bench/, Release)
set -euo pipefail
source "$(dirname "$0")/usage.sh"
zelta_at_most 1 "$@"
zelta_whole_numbers KEYS="${1:-}"
cd "$(dirname "$0")/.."
keys=${1:-200}
build="build-bench" # the preset bench

tools/install-deps.sh test
cmake --preset bench >/dev/null
cmake --build --preset bench --parallel "$(nproc)" --target ktr-zelta ktr-zelta-atk >/dev/null
export ZELTA_PROGRAM="$PWD/$build/app/ktr-zelta"
session=tests/a11y/screen_reader_session.sh
ZELTA_SESSION_WITHOUT_ORCA=1 tools/with-xvfb.sh --wm "$session" bench/accessibility/key_latency.py \
    "accessibility bus, no Orca" "$keys"
tools/with-xvfb.sh --wm "$session" bench/accessibility/key_latency.py "accessibility bus and Orca" "$keys"
