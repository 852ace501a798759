#!/usr/bin/env bash
# The soak's long run: a seeded stream of random player events (tests/e2e/soak.sh) against the game built with
# AddressSanitizer and UndefinedBehaviorSanitizer (build-soak/), under openbox on a private Xvfb. The test command
# runs a short stream of the same script against its own build.
#   tools/soak.sh [SEED] [EVENTS]     (seed 1 and 10000 events unless given)
# ZELTA_PROGRAM, when set, is the command that starts the game instead. A failed run leaves the program's log and
# screenshots in build-soak/artifacts/.
set -euo pipefail
source "$(dirname "$0")/usage.sh"
zelta_at_most 2 "$@"
zelta_whole_numbers SEED="${1:-}" EVENTS="${2:-}"
cd "$(dirname "$0")/.."
seed=${1:-1}
events=${2:-10000}
build=build-soak # the preset soak

tools/install-deps.sh test
cmake --preset soak >/dev/null
targets=(zelta-window-probe)
[[ -z "${ZELTA_PROGRAM:-}" ]] && targets+=(ktr-zelta)
cmake --build --preset soak --parallel "$(nproc)" --target "${targets[@]}" >/dev/null

export ZELTA_DEFAULT_PROGRAM=$PWD/$build/app/ktr-zelta
export ZELTA_PROBE=$PWD/$build/tests/e2e/zelta-window-probe
export ZELTA_E2E_ARTIFACTS=$PWD/$build/artifacts
# A sanitizer's report ends the program at once, and the soak sees it in the program's output. The caches that
# fontconfig and Xft keep until the process ends are not leaks of the game's: the leak check stays off.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
exec tools/with-xvfb.sh --wm tests/e2e/soak.sh "$seed" "$events"
