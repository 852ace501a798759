#!/usr/bin/env bash
# Measures the game on an accessibility bus (a session D-Bus and the AT-SPI bus started here, on the X server of
# DISPLAY): the start-up until the board is painted, beside the same start without a bus; and, once started and
# found by a client, what the idle program costs over IDLE seconds: CPU time and wake-ups (voluntary context
# switches), which stay at zero when nothing polls. It prints figures and asserts nothing.
#   bench/accessibility/measure.sh RUNS IDLE PROBE PROGRAM
set -euo pipefail
runs=$1 idle=$2 probe=$3 program=$4
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" "${bus_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

expect=()
for point in 2,2=C0C0C0 60,60=000000 61,61=FFFFFF 100,99=FFFFFF '70,250!C0C0C0'; do
    expect+=(--expect "$point")
done
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
painted() { sed -n 's/.*painted_ms=\([0-9.]*\).*/\1/p'; }

"$probe" "${expect[@]}" -- "$program" >/dev/null
without=$(for _ in $(seq "$runs"); do "$probe" "${expect[@]}" -- "$program"; done | painted | median)

export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
mkdir -m 700 -p "$XDG_RUNTIME_DIR" "$HOME"
{
    read -r DBUS_SESSION_BUS_ADDRESS
    read -r bus_pid
} < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null)
export DBUS_SESSION_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 200); do
    xprop -root AT_SPI_BUS 2>/dev/null | grep -q unix: && break
    sleep 0.05
done
"$probe" "${expect[@]}" -- "$program" >/dev/null
with=$(for _ in $(seq "$runs"); do "$probe" "${expect[@]}" -- "$program"; done | painted | median)

"$program" >/dev/null 2>&1 &
game=$!
pids+=("$game")
/usr/bin/python3 - <<'PY'
import time, pyatspi
end = time.monotonic() + 20
while time.monotonic() < end:
    if any(a is not None and a.name == "KTR - GAME ZELTA" for a in pyatspi.Registry.getDesktop(0)):
        break
    time.sleep(0.1)
PY
sleep 1
ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
switches() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$game/status"; }
t0=$(ticks) s0=$(switches)
sleep "$idle"
t1=$(ticks) s1=$(switches)

printf '\nThe game on an accessibility bus (Xvfb, no window manager; median of %s starts)\n\n' "$runs"
printf '  time to painted without a bus   %8s ms\n' "$without"
printf '  time to painted with a bus      %8s ms\n' "$with"
printf '  idle for %s s on the bus, after a client found it: %s CPU ticks (1/%s s), %s wake-ups\n' "$idle" \
    "$((t1 - t0))" "$(getconf CLK_TCK)" "$((s1 - s0))"
