#!/usr/bin/env bash
# The long differential run: compares the x87 unit and the software extended arithmetic on random cases (rows of
# sums, number texts, memory images of extended values; tests/differential/), several processes side by side, and
# prints the figures of each and the total. Fails when any case differed.
#   tools/run-differential.sh [CASES [PROCESSES [SEED]]]     (10^8 cases, 8 processes, seed 1 unless given)
# Builds into build-differential/ (Release), or into the build folder ZELTA_DIFFERENTIAL_BUILD names (the test command
# gives its own). x86 only: elsewhere there is no x87 unit to compare with.
set -euo pipefail
source "$(dirname "$0")/usage.sh"
zelta_at_most 3 "$@"
zelta_whole_numbers CASES="${1:-}" PROCESSES="${2:-}" SEED="${3:-}"
cd "$(dirname "$0")/.."
cases=${1:-100000000}
processes=${2:-8}
seed=${3:-1}

build=${ZELTA_DIFFERENTIAL_BUILD:-}
if [[ -z "$build" ]]; then
    build=build-differential
    tools/install-deps.sh test
    cmake --preset differential >/dev/null
    cmake --build --preset differential --parallel "$(nproc)" --target differential_run
else
    cmake --build "$build" --parallel "$(nproc)" --target differential_run
fi
program=$build/tests/differential/differential_run

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
share=$((cases / processes))
pids=()
for ((i = 0; i < processes; i++)); do
    count=$share
    ((i == processes - 1)) && count=$((cases - share * (processes - 1)))
    "$program" "$count" "$((seed + i))" >"$logs/$i.log" 2>&1 &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do
    wait "$pid" || status=1
done
cat "$logs"/*.log
awk '/cases compared/ { compared += $3; differences += $(NF - 1) }
     END { printf "total: %d cases compared, %d differences\n", compared, differences }' "$logs"/*.log
exit $status
