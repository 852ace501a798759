#!/usr/bin/env bash
# Measures the start-up of programs on the X server of DISPLAY (with or without a window manager) and prints a
# table: the median time from start until the board window is mapped and until it is painted, the median peak
# resident memory (VmHWM), the size of the executable, and the ratios of the first program to the others.
#   bench/startup/measure.sh RUNS PROBE LABEL=COMMAND [LABEL=COMMAND ...]
# With ZELTA_BENCH_MEDIANS set, the median times to painted are also appended to that file, one "LABEL=MS" a line.
# COMMAND is split at spaces; the first program is the one under test. Runs alternate between the programs so that
# a slow moment of the machine spreads over all of them; one warm-up run of each is not counted.
set -euo pipefail

runs=$1 probe=$2
shift 2
labels=() commands=()
for entry in "$@"; do
    labels+=("${entry%%=*}")
    commands+=("${entry#*=}")
done

# Painted: the silver background, the centre plate, the last field's white and the bottom edge of the last button
# (drawn last of all controls).
expect=()
for point in 2,2=C0C0C0 60,60=000000 80,78=000000 61,61=FFFFFF 66,63=000000 69,70=FFFFFF 100,99=FFFFFF \
    '70,250!C0C0C0'; do
    expect+=(--expect "$point")
done

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

measure_once() {
    local index=$1 command
    read -r -a command <<<"${commands[$index]}"
    "$probe" "${expect[@]}" -- "${command[@]}"
}

for index in "${!labels[@]}"; do
    measure_once "$index" >/dev/null
done
for _ in $(seq "$runs"); do
    for index in "${!labels[@]}"; do
        measure_once "$index" >>"$results/$index"
    done
done

# The median of one field (mapped_ms, painted_ms, vmhwm_kb) over the runs of a program.
median() {
    sed -n "s/.*$2=\([0-9.]*\).*/\1/p" "$results/$1" | sort -g | awk '{ v[NR] = $1 }
        END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

executable_of() {
    local command
    read -r -a command <<<"${commands[$1]}"
    command -v "${command[0]}"
}

stripped_size() {
    local copy
    copy=$(mktemp)
    objcopy --strip-all "$1" "$copy" 2>/dev/null && stat -c %s "$copy" || echo "?"
    rm -f "$copy"
}

desktop="no window manager"
if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    desktop="under openbox"
fi
printf '\nStart-up of the board window, median of %s runs each (Xvfb 1024x768x24, %s)\n\n' "$runs" "$desktop"
printf '%-22s %10s %11s %14s %14s %16s\n' program "mapped ms" "painted ms" "peak RSS KiB" "exe bytes" "stripped bytes"
declare -A painted hwm
for index in "${!labels[@]}"; do
    painted[$index]=$(median "$index" painted_ms)
    hwm[$index]=$(median "$index" vmhwm_kb)
    executable=$(executable_of "$index")
    printf '%-22s %10s %11s %14s %14s %16s\n' "${labels[$index]}" "$(median "$index" mapped_ms)" "${painted[$index]}" \
        "${hwm[$index]}" "$(stat -c %s "$executable")" "$(stripped_size "$executable")"
    if [[ -n "${ZELTA_BENCH_MEDIANS:-}" ]]; then
        echo "${labels[$index]}, $desktop=${painted[$index]}" >>"$ZELTA_BENCH_MEDIANS"
    fi
done

printf '\nRatios of %s to\n' "${labels[0]}"
for index in "${!labels[@]}"; do
    [[ $index -eq 0 ]] && continue
    awk -v label="${labels[$index]}" -v t0="${painted[0]}" -v t="${painted[$index]}" -v m0="${hwm[0]}" \
        -v m="${hwm[$index]}" 'BEGIN { printf "  %-22s time to painted %.2fx, peak RSS %.2fx\n", label, t0 / t, m0 / m }'
done

executable=$(executable_of 0)
awk -v t0="${painted[0]}" -v t1="${painted[1]:-0}" -v m0="${hwm[0]}" -v size="$(stripped_size "$executable")" \
    -v label="${labels[1]:-}" 'BEGIN {
    printf "\nTargets for %s\n", "'"${labels[0]}"'"
    if (t1 > 0) printf "  within 1.0x of %s: %s (%.2fx)\n", label, (t0 <= t1 ? "met" : "not met"), t0 / t1
    printf "  peak RSS under 9 MB (9216 KiB): %s (%d KiB)\n", (m0 < 9216 ? "met" : "not met"), m0
    if (size != "?") printf "  executable under 1 MB (stripped): %s (%d bytes)\n", (size < 1048576 ? "met" : "not met"), size
}'
