#!/usr/bin/env bash
# Runs an end-to-end scenario against the installed program, started by the command line of the installed desktop
# entry as a menu starts it: Exec looked up through a PATH that begins with the prefix's games/.
#   installed_smoke_test.sh PREFIX APP_ID SCENARIO
# The scenario takes the program from ZELTA_PROGRAM; the rest of its environment comes from CTest.
set -euo pipefail
# shellcheck source=tests/packaging/lib.sh
source "$(dirname "$0")/lib.sh"
prefix=$1 id=$2 scenario=$3
entry="$prefix/share/applications/$id.desktop"
[[ -f "$entry" ]] || fail "no desktop entry at $entry"

exec_line=$(desktop_value "$entry" Exec)
export PATH="$prefix/games:$PATH"
program=$(command -v "${exec_line%% *}") || fail "Exec '$exec_line' is not found on $PATH"
[[ "$program" == "$prefix/games/"* ]] || fail "Exec '$exec_line' resolves to $program, outside $prefix"
echo "running $(basename "$scenario") against $program"
ZELTA_PROGRAM="$program" exec "$scenario"
