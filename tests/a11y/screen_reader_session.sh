#!/usr/bin/env bash
# A desktop session of the test's own with the real screen reader in it, then a command run inside: the session
# D-Bus, the AT-SPI bus, speech-dispatcher with espeak-ng (sound to ALSA's null device) and Orca, whose debug log is
# written line by line so that the command can read what Orca would say while it runs. Runs under
# tools/with-xvfb.sh --wm (Xvfb started with -noreset: the bus launcher names its bus on the root window and goes).
# Ends everything it started.
#   screen_reader_session.sh COMMAND...     COMMAND sees ORCA_LOG (Orca's debug log) and SESSION_DIR
#   ZELTA_SESSION_WITHOUT_ORCA=1            the same session without the screen reader (a benchmark's baseline)
#   ZELTA_KEEP_SESSION_LOGS=FOLDER          when the command fails, the session's logs go to FOLDER/session-PID
set -euo pipefail
work=$(mktemp -d)
pids=()
finish() {
    local status=$?
    # Orca takes seconds to end on a request; nothing of it needs to be kept.
    [[ -n "${orca_pid:-}" ]] && kill -KILL "$orca_pid" 2>/dev/null || true
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
    done
    [[ -n "${bus_pid:-}" ]] && kill "$bus_pid" 2>/dev/null || true
    # speech-dispatcher was started by Orca's client library, not by this script; it writes its log into the
    # session's folder until it has ended.
    local ending=("${pids[@]}") pid_file="$work/runtime/speech-dispatcher/pid/speech-dispatcher.pid"
    if [[ -f "$pid_file" ]]; then
        ending+=("$(cat "$pid_file")")
        kill "${ending[-1]}" 2>/dev/null || true
    fi
    local end=$((SECONDS + 10)) pid
    for pid in "${ending[@]}"; do
        while kill -0 "$pid" 2>/dev/null && ((SECONDS < end)); do
            sleep 0.05
        done
        kill -KILL "$pid" 2>/dev/null || true
    done
    if [[ $status -ne 0 && -n "${ZELTA_KEEP_SESSION_LOGS:-}" ]]; then
        local kept="$ZELTA_KEEP_SESSION_LOGS/session-$$"
        mkdir -p "$kept"
        cp -r "$work"/*.log "$kept"/ 2>/dev/null || true
        echo "the session's logs are in $kept" >&2
    fi
    rm -rf "$work" || echo "screen_reader_session.sh: could not remove $work" >&2
    exit "$status"
}
trap finish EXIT

# Waits until the command succeeds, at most the given seconds, and says what it waited for when it does not.
await() {
    local what=$1 seconds=$2
    shift 2
    local end=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        if ((SECONDS >= end)); then
            echo "FAIL: waited $seconds s for $what" >&2
            return 1
        fi
        sleep 0.05
    done
}

# A private home and runtime folder: nothing here meets another session's buses, settings or speech server.
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
mkdir -m 700 -p "$XDG_RUNTIME_DIR" "$HOME"
unset AT_SPI_BUS_ADDRESS NO_AT_BRIDGE
export GTK_MODULES="" LANG=C.UTF-8

# Speech through espeak-ng into ALSA's null device: Orca speaks as on a desktop, nobody hears it.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "pt-BR"
LogLevel 3
LogDir "$work"
EOF
cat >"$HOME/.asoundrc" <<EOF
pcm.!default { type null }
ctl.!default { type hw card 0 }
EOF

{
    read -r DBUS_SESSION_BUS_ADDRESS
    read -r bus_pid
} < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 2>"$work/dbus.log")
export DBUS_SESSION_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/launcher.log" 2>&1 &
pids+=($!)
await "the accessibility bus (AT_SPI_BUS on the root window)" 30 sh -c 'xprop -root AT_SPI_BUS | grep -q unix:'

prefs="$work/orca"
mkdir -p "$prefs"
export ORCA_LOG="$work/orca.log" SESSION_DIR="$work"
: >"$ORCA_LOG"
if [[ -n "${ZELTA_SESSION_WITHOUT_ORCA:-}" ]]; then
    "$@"
    exit
fi
# Orca opens its debug file with open(): the same Orca, run with a line-buffered open, writes each line at once.
/usr/bin/python3 -c '
import builtins, runpy, sys
plain_open = builtins.open
def line_buffered(file, mode="r", *args, **kwargs):
    if "w" in mode and "b" not in mode and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_buffered
sys.argv = ["orca"] + sys.argv[1:]
# Orca refuses to start beside another Orca of the same user, whatever its session: the sessions here are
# private, and several run at once.
orca = runpy.run_path("/usr/bin/orca", run_name="zelta_orca")
orca["main"].__globals__["otherOrcas"] = lambda: []
sys.exit(orca["main"]())
' --user-prefs="$prefs" --debug-file="$ORCA_LOG" -d braille >"$work/orca-stdout.log" 2>&1 &
orca_pid=$!
disown "$orca_pid"
await "Orca to start (its debug log saying so)" 60 grep -q "ORCA: Startup complete" "$ORCA_LOG" || {
    tail -n 20 "$ORCA_LOG" "$work/orca-stdout.log" >&2
    exit 1
}

"$@"
