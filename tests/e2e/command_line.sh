#!/usr/bin/env bash
# The program's command line as a user meets it in a terminal, without a display: --help and --version answer and
# exit 0 without opening one, an unknown option or an argument is refused in one line that names it (exit 2), no
# option starts the game (which then needs the display); and the manual page lists the options the usage lists.
#   command_line.sh PROGRAM VERSION MANUAL_PAGE
# PROGRAM may be a command with its emulator ("qemu-aarch64-static -L ... ktr-zelta"), split at spaces.
set -euo pipefail
read -r -a program <<<"$1"
version=$2 manual=$3
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run ARGUMENT...: the program without a display, with its output in $work/out and $work/err and its status in
# $status; ended after 30 s, which fails.
run() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY timeout 30 "${program[@]}" "$@" >"$work/out" 2>"$work/err" || status=$?
    [[ $status -ne 124 ]] || fail "ktr-zelta $* did not end within 30 s"
}

for help in --help -h; do
    run "$help"
    [[ $status -eq 0 ]] || fail "ktr-zelta $help exited with $status: $(cat "$work/err")"
    [[ ! -s "$work/err" ]] || fail "ktr-zelta $help wrote to the error stream: $(cat "$work/err")"
    [[ "$(head -1 "$work/out")" == "Uso: ktr-zelta [OPÇÃO]" ]] || fail "ktr-zelta $help begins: $(head -1 "$work/out")"
    grep -qx "Usage: ktr-zelta \[--help | --version\]; with no option it starts the game." "$work/out" ||
        fail "the usage has no line in English:
$(cat "$work/out")"
done
usage=$(cat "$work/out")

run --version
[[ $status -eq 0 ]] || fail "ktr-zelta --version exited with $status: $(cat "$work/err")"
[[ ! -s "$work/err" ]] || fail "ktr-zelta --version wrote to the error stream: $(cat "$work/err")"
[[ "$(head -1 "$work/out")" == "ktr-zelta $version" ]] || fail "ktr-zelta --version begins: $(head -1 "$work/out")"
grep -q "^Copyright (c) " "$work/out" || fail "ktr-zelta --version gives no copyright line: $(cat "$work/out")"
grep -q "MIT" "$work/out" || fail "ktr-zelta --version names no licence: $(cat "$work/out")"

# Refused: an unknown option (also one of the toolkit's, which the game does not take), an argument.
for refused in --bogus -display -geometry board.txt; do
    run "$refused"
    [[ $status -eq 2 ]] || fail "ktr-zelta $refused exited with $status, not 2"
    [[ ! -s "$work/out" ]] || fail "ktr-zelta $refused wrote to the standard output: $(cat "$work/out")"
    [[ $(wc -l <"$work/err") -eq 1 ]] || fail "ktr-zelta $refused did not say one line:
$(cat "$work/err")"
    line=$(cat "$work/err")
    [[ "$line" == "ktr-zelta: "*"$refused"* ]] || fail "ktr-zelta $refused said: $line"
done

# No option: the game starts, and so needs the display.
run
[[ $status -ne 0 ]] && grep -q "cannot open the X display" "$work/err" ||
    fail "ktr-zelta without options and without a display exited with $status: $(cat "$work/err")"

# The manual page lists exactly the options of the usage.
options_of() { grep -oE '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,' | sort -u; }
in_usage=$(options_of <<<"$usage")
in_manual=$(sed -n '/^\.SH OPÇÕES/,/^\.SH /p' "$manual" | sed 's/\\-/-/g' | options_of)
[[ "$in_usage" == "$in_manual" ]] || fail "the usage lists the options
$in_usage
but the manual page's OPÇÕES
$in_manual"
echo "ktr-zelta --help, -h, --version, refusals and the manual page's options ($(tr '\n' ' ' <<<"$in_usage")): ok"
