#!/usr/bin/env bash
# Builds the whole program with AddressSanitizer and UndefinedBehaviorSanitizer (build-broken/), once for each kind
# of broken window description or picture, and checks that the program shows the error box and then ends with
# status 1 and the one line "ktr-zelta: UnitN.dfm:LINE: ..." that names the object's line, with no sanitizer
# report. Each case replaces one embedded resource (the CMake cache variable ZELTA_RESOURCE_OVERRIDES).
#   tools/check-broken-descriptions.sh
set -euo pipefail
source "$(dirname "$0")/usage.sh"
zelta_no_arguments "$@"
cd "$(dirname "$0")/.."
root=$(pwd)
build=build-broken # the preset broken
cases=$build/cases
rm -rf "$cases"
mkdir -p "$cases"

# A copy of resources/FILE with line LINE replaced by TEXT (or deleted, for an empty TEXT), into the case's folder.
replace_line() {
    local case=$1 file=$2 line=$3 text=$4
    mkdir -p "$cases/$case"
    if [[ -n "$text" ]]; then
        awk -v n="$line" -v t="$text" 'NR == n { print t; next } { print }' "resources/$file" >"$cases/$case/$file"
    else
        awk -v n="$line" 'NR != n' "resources/$file" >"$cases/$case/$file"
    fi
}

# name | expected stderr line
expected=()
replace_line wrong-class-other-case Unit2.dfm 38 "  object label1: TButton"
expected+=("wrong-class-other-case|ktr-zelta: Unit2.dfm:38: Label1 is a TButton but TForm2::Label1 is a TLabel")
replace_line object-without-end Unit2.dfm 53 ""
expected+=("object-without-end|ktr-zelta: Unit2.dfm:1: missing 'end' of object 'Form2' (the text ends at line 53)")
replace_line unknown-handler Unit1.dfm 464 "    OnClick = Button9Click"
expected+=("unknown-handler|ktr-zelta: Unit1.dfm:464: the form has no handler Button9Click")
mkdir -p "$cases/picture-cut-short"
head -c 100 resources/ball_red.bmp >"$cases/picture-cut-short/ball_red.bmp"
expected+=("picture-cut-short|ktr-zelta: Unit1.dfm:22: ball_red.bmp: ")

failed=0
for entry in "${expected[@]}"; do
    case=${entry%%|*}
    want=${entry#*|}
    cmake --preset broken "-DZELTA_RESOURCE_OVERRIDES=$root/$cases/$case" >/dev/null
    cmake --build --preset broken --parallel "$(nproc)" --target ktr-zelta >/dev/null
    log="$cases/$case.log"
    # The error box is given the focus (there is no window manager) and dismissed with Enter. Fontconfig keeps its
    # caches to the end of the process: those leaks are its own (tools/lsan-suppressions.txt).
    status=0
    # At most 120 s: a program that never ends shows as exit status 124.
    LSAN_OPTIONS="suppressions=$root/tools/lsan-suppressions.txt:print_suppressions=0" timeout 120 tools/with-xvfb.sh bash -c '
        "$1" 2>"$2" &
        program=$!
        box=$(timeout 60 xdotool search --sync --onlyvisible --name "^KTR - GAME ZELTA\$" | head -n 1)
        timeout 60 xdotool windowfocus --sync "$box" && xdotool key Return
        wait "$program"' check "$root/$build/app/ktr-zelta" "$root/$log" || status=$?
    line=$(head -n 1 "$log")
    if [[ $status -ne 1 || $line != "$want"* || $(wc -l <"$log") -ne 1 ]]; then
        echo "FAIL: $case: exit status $status (1 expected), stderr:" >&2
        sed 's/^/    /' "$log" >&2
        echo "    expected one line starting with: $want" >&2
        failed=1
    else
        echo "$case: $line"
    fi
done
# The build folder is left as the checks' own program; the cache no longer replaces any resource.
cmake --preset broken -DZELTA_RESOURCE_OVERRIDES= >/dev/null
exit "$failed"
