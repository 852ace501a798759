#!/usr/bin/env bash
# Runs a Windows program under Wine in the project's test prefix (made or refreshed by tools/wine-prefix.sh).
#   tools/wine-run.sh PROGRAM.exe [arguments...]
# CTest and GoogleTest's discovery use it as the emulator of the Windows build. The program's exit status is this
# script's. Wine's own diagnostics are off (WINEDEBUG=-all) unless WINEDEBUG is set.
set -euo pipefail
source "$(dirname "$0")/usage.sh"
zelta_help "$@"
[[ $# -gt 0 ]] || zelta_refuse "needs the program to run"
tools_dir=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tools/wine-env.sh
source "$tools_dir/wine-env.sh"
"$tools_dir/wine-prefix.sh"
# A wineserver that outlives each program by a while makes the next start take a tenth of a second instead of
# seconds. Neither it nor Wine's background services (started by the first program) may hold the caller's output
# open, as CTest waits for every holder of a test's output to let go: so whoever starts the server also starts the
# services, with no output, under the prefix's lock. When a server runs already, `wineserver -p` exits with 2.
(
    flock 9
    if wineserver -p30 </dev/null >/dev/null 2>&1 9>&-; then
        wine cmd /c exit </dev/null >/dev/null 2>&1 9>&- || true
    fi
) 9>"$WINEPREFIX.lock"
exec wine "$@"
