#!/usr/bin/env bash
# The program's last words are its own: when the X connection is lost under it, and when no font at all can be
# found, it says so in one line that starts with "ktr-zelta: " (not in the words of a library) and ends with exit
# status 1. Each case runs the program on an X server of its own, which the first case ends.
set -euo pipefail

program=${ZELTA_DEFAULT_PROGRAM:?ZELTA_DEFAULT_PROGRAM must name the program}
work=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
    [[ -n "$program_pid" ]] && kill -9 "$program_pid" 2>/dev/null || true
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: last_words: $*" >&2
    exit 1
}

# Starts a private X server and sets DISPLAY to it.
start_server() {
    rm -f "$work/displayfd"
    mkfifo "$work/displayfd"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/displayfd" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    local display
    read -r display <"$work/displayfd" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$display"
}

# Waits (at most 30 s) for the program to end; its status is in $status.
wait_for_end() {
    for _ in $(seq 300); do
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$program_pid" 2>/dev/null && fail "$1: the program still runs 30 s later"
    status=0
    wait "$program_pid" || status=$?
    program_pid=
}

# The program's stderr is one line in its own words, and the status is 1.
expect_words() {
    local case=$1 pattern=$2
    [[ $status -eq 1 ]] || fail "$case: exit status $status, not 1 (stderr: $(cat "$work/stderr"))"
    [[ $(wc -l <"$work/stderr") -eq 1 ]] || fail "$case: not one line on stderr: $(cat "$work/stderr")"
    grep -Eq "^ktr-zelta: $pattern\$" "$work/stderr" || fail "$case: stderr says: $(cat "$work/stderr")"
    echo "last_words: $case: $(cat "$work/stderr")"
}

# 1. The X server ends while the board is shown.
start_server
"$program" 2>"$work/stderr" &
program_pid=$!
timeout 30 xdotool search --sync --onlyvisible --name '^KTR - ZELTA GAME$' >/dev/null \
    || fail "lost connection: the board window did not appear"
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=
wait_for_end "lost connection"
expect_words "lost connection" "the connection to the X display \"$DISPLAY\" was lost"

# 2. No font at all: the font folders are empty in a mount namespace of the program's own, and fontconfig's
# configuration names none.
start_server
cat >"$work/fonts.conf" <<'CONF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig></fontconfig>
CONF
mkdir "$work/empty"
unshare --mount bash -c 'for folder in /usr/share/fonts /usr/share/wine/fonts /usr/local/share/fonts; do
        [[ -d $folder ]] && mount --bind "$1" "$folder"
    done
    exec env FONTCONFIG_FILE="$2" HOME="$1" "$3"' bash "$work/empty" "$work/fonts.conf" "$program" 2>"$work/stderr" &
program_pid=$!
wait_for_end "no font"
expect_words "no font" "no font can be found.*"
