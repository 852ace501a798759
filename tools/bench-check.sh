#!/usr/bin/env bash
# Measures the check (bench/run_check_bench.cpp: three boards, the conversions included) on both extended arithmetic
# paths side by side: the x87 unit (bench_run_check) and the software implementation (bench_run_check_soft, the
# same benchmark against the core built with ZELTA_SOFT_EXTENDED). Prints figures and asserts nothing.
#   tools/bench-check.sh [BUILD]      (build-bench/ unless given: the preset bench, a Release build)
set -euo pipefail
source "$(dirname "$0")/usage.sh"
zelta_at_most 1 "$@"
cd "$(dirname "$0")/.."
build=${1:-build-bench}
tools/install-deps.sh test
cmake --preset bench -B "$build" >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target bench_run_check bench_run_check_soft bench_str_to_float

run() { "$build/bench/$1" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
    awk -F, '/_median"?,/ { gsub(/"/, "", $1); sub(/_median$/, "", $1); printf "%s %.0f\n", $1, $4 }'; }
join <(run bench_run_check | sort) <(run bench_run_check_soft | sort) |
    awk 'BEGIN { printf "%-28s %14s %14s %8s\n", "benchmark (median of 5)", "x87 unit ns", "software ns", "ratio" }
         { printf "%-28s %14d %14d %8.2f\n", $1, $2, $3, $3 / $2 }'
