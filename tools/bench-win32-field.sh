#!/usr/bin/env bash
# The benchmark of a field with a very long text on the Win32 backend under Wine: a paste of N digits into the
# board's Edit1, then Home, End and one typed digit, each with the repaint, side by side with bare system edit
# controls of the same style and font (and without the upper-case style, with the system's font, an outline font,
# the multi-line style), so that what the backend adds to the system's control shows. Then, where perf exists, the
# share of the processor time by module for one size (the system's edit control is user32.dll; Wine's text
# layout, Uniscribe included, is gdi32.dll). Prints figures, asserts nothing.
#   tools/bench-win32-field.sh [DIGITS...]      (10000 30000 100000 1000000 unless given)
# A size is skipped for a field when the square growth from the last size measured would take it past 20 s (the
# estimate is printed). build-windows-bench/ is a Release build;
# ZELTA_WINEPREFIX chooses the Wine prefix (tools/wine-env.sh).
set -euo pipefail
source "$(dirname "$0")/usage.sh"
zelta_help "$@"
for digits in "$@"; do zelta_whole_numbers DIGITS="$digits"; done
cd "$(dirname "$0")/.."
sizes=("$@")
[[ ${#sizes[@]} -gt 0 ]] || sizes=(10000 30000 100000 1000000)
build=build-windows-bench # the preset windows-bench

tools/install-deps.sh windows
cmake --preset windows-bench >/dev/null
cmake --build --preset windows-bench --parallel 4 --target zelta-win32-field-bench >/dev/null
# shellcheck source=tools/wine-env.sh
source tools/wine-env.sh
tools/wine-prefix.sh
bench="$(pwd)/$build/bench/zelta-win32-field-bench.exe"
work=$(mktemp -d)
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

echo "A field with a long text under $(wine --version), $(nproc) processors; seconds, each with the repaint"
wineserver -k >/dev/null 2>&1 || true
tools/with-xvfb.sh tools/wine-run.sh "$bench" "${sizes[@]}"
wineserver -k >/dev/null 2>&1 || true

if command -v perf >/dev/null; then
    size=30000
    echo
    echo "Processor time by module for $size digits (all the fields above, one after the other):"
    cat >"$work/record.sh" <<SCRIPT
#!/usr/bin/env bash
perf record -q -o "$work/perf.data" -F 499 -- "$(pwd)/tools/wine-run.sh" "$bench" $size >/dev/null 2>&1
SCRIPT
    chmod +x "$work/record.sh"
    if tools/with-xvfb.sh "$work/record.sh" && [[ -s "$work/perf.data" ]]; then
        perf report -i "$work/perf.data" --sort dso --stdio 2>/dev/null | grep -v '^#' | grep . | head -8
    else
        echo "  (perf could not record here)"
    fi
fi
