#!/usr/bin/env bash
# The installed desktop entry passes desktop-file-validate and says what the menu needs: the application title,
# the game categories, the icon of the theme and a command line that starts the installed program.
#   desktop_entry_test.sh PREFIX APP_ID
set -euo pipefail
# shellcheck source=tests/packaging/lib.sh
source "$(dirname "$0")/lib.sh"
prefix=$1 id=$2
entry="$prefix/share/applications/$id.desktop"
[[ -f "$entry" ]] || fail "no desktop entry at $entry"

report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate rejects $entry:
$report"
[[ -z "$report" ]] || fail "desktop-file-validate reports on $entry:
$report"

check() {
    local key=$1 want=$2 got
    got=$(desktop_value "$entry" "$key")
    [[ "$got" == "$want" ]] || fail "$key is '$got', expected '$want'"
}
check Type Application
check Name "KTR - GAME ZELTA"
check Categories "Game;LogicGame;"
check Icon "$id"
check Terminal false
# The name stays the Portuguese title in every language; the comment is English by default, Portuguese in pt_BR.
[[ -z "$(grep -E '^Name\[' "$entry")" ]] || fail "the Name has translations: $(grep -E '^Name\[' "$entry")"
comment=$(desktop_value "$entry" Comment)
[[ "$comment" == *"row, column"*"sum to 15"* ]] || fail "the default Comment is not the English one: '$comment'"
comment=$(desktop_value "$entry" 'Comment[pt_BR]')
[[ "$comment" == *" linhas"*"somar 15"* ]] || fail "Comment[pt_BR] is not the Portuguese one: '$comment'"

# The command line resolves, through PATH as a menu resolves it, to the program installed beside the entry.
exec_line=$(desktop_value "$entry" Exec)
program=$(PATH="$prefix/games:/usr/bin:/bin" command -v "${exec_line%% *}") || fail "Exec '$exec_line' is not found"
[[ "$program" == "$prefix/games/ktr-zelta" ]] || fail "Exec '$exec_line' resolves to $program, not $prefix/games/ktr-zelta"
for size in 16 24 32 48 64 128 256; do
    [[ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" ]] || fail "no ${size}x$size icon named $id"
done
[[ -f "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ]] || fail "no scalable icon named $id"
echo "$entry: valid; Exec resolves to $program"
