#!/usr/bin/env bash
# The game on an accessibility bus of its own: a session D-Bus and the AT-SPI bus started here (as a desktop
# session starts them), the game started beside them, and the screen-reader client that plays it through AT-SPI
# alone (play_through_atspi.py). Runs under tools/with-xvfb.sh; ends everything it started.
#   ZELTA_DEFAULT_PROGRAM  the game's executable (CTest sets it)
#   ZELTA_PROGRAM          another executable to play instead (the installed one)
#   ZELTA_PROBE            zelta-window-probe: when given, the board is closed at the end as by its close box, and
#                          the program must end with status 0 (the bridge and the objects taken down cleanly)
#   ZELTA_ATSPI_CLIENT     another client, which starts the game itself (given its executable) once it listens, so
#                          that it hears the events of the start-up too; the game's end is then its own
set -euo pipefail
program=${ZELTA_PROGRAM:-${ZELTA_DEFAULT_PROGRAM:?ZELTA_DEFAULT_PROGRAM must name the game}}
here=$(dirname "$0")
work=$(mktemp -d)
pids=()
finish() {
    local status=$?
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    [[ -n "${bus_pid:-}" ]] && kill "$bus_pid" 2>/dev/null || true
    if [[ $status -ne 0 && -s "$work/program.log" ]]; then
        echo "--- the program's output" >&2
        cat "$work/program.log" >&2
    fi
    rm -rf "$work"
    exit "$status"
}
trap finish EXIT

# A private home for the bus sockets, so that nothing here meets another session's buses.
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
mkdir -m 700 -p "$XDG_RUNTIME_DIR" "$HOME"
unset AT_SPI_BUS_ADDRESS NO_AT_BRIDGE
{
    read -r DBUS_SESSION_BUS_ADDRESS
    read -r bus_pid
} < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 2>"$work/dbus.log")
export DBUS_SESSION_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/launcher.log" 2>&1 &
pids+=($!)
# The launcher names the accessibility bus on the root window once it is up.
for _ in $(seq 200); do
    xprop -root AT_SPI_BUS 2>/dev/null | grep -q unix: && break
    sleep 0.05
done
xprop -root AT_SPI_BUS 2>/dev/null | grep -q unix: || {
    echo "FAIL: the accessibility bus did not start" >&2
    cat "$work/launcher.log" >&2
    exit 1
}

if [[ -n "${ZELTA_ATSPI_CLIENT:-}" ]]; then
    /usr/bin/python3 "$here/$ZELTA_ATSPI_CLIENT" "$program"
    exit 0
fi

"$program" >>"$work/program.log" 2>&1 &
game=$!
pids+=("$game")
/usr/bin/python3 "$here/play_through_atspi.py" "KTR - GAME ZELTA"

if [[ -n "${ZELTA_PROBE:-}" ]]; then
    board=$(xdotool search --onlyvisible --name '^KTR - ZELTA GAME$' | head -1)
    [[ -n "$board" ]] || {
        echo "FAIL: the board window is not found to close it" >&2
        exit 1
    }
    "$ZELTA_PROBE" close "$board"
    for _ in $(seq 200); do
        kill -0 "$game" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$game" 2>/dev/null && {
        echo "FAIL: the program still runs 10 s after its board was closed" >&2
        exit 1
    }
    status=0
    wait "$game" || status=$?
    [[ $status -eq 0 ]] || {
        echo "FAIL: the program ended with status $status after its board was closed on the accessibility bus" >&2
        exit 1
    }
    echo "passed: the program ended with status 0 when its board was closed"
fi
