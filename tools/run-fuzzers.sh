#!/usr/bin/env bash
# Runs every fuzz target in a folder for the given number of seconds each, starting from its seed corpus.
#   tools/run-fuzzers.sh FOLDER SECONDS
set -euo pipefail
source "$(dirname "$0")/usage.sh"
zelta_help "$@"
[[ $# -eq 2 ]] || zelta_refuse "takes a folder and a number of seconds"
zelta_whole_numbers SECONDS="$2"
folder=$1
seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
shopt -s nullglob
targets=("$folder"/fuzz_*)
if [[ ${#targets[@]} -eq 0 ]]; then
    echo "no fuzz targets in $folder" >&2
    exit 1
fi
for target in "${targets[@]}"; do
    [[ -x "$target" ]] || continue
    name=$(basename "$target")
    corpus=$(mktemp -d)
    seeds="$root/tests/fuzz/corpus/$name"
    [[ -d "$seeds" ]] && cp -r "$seeds"/. "$corpus"/
    echo "--- $name for ${seconds}s"
    "$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=1 "$corpus" 2>&1 | tail -n 12
    rm -rf "$corpus"
done
