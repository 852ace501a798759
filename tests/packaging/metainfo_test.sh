#!/usr/bin/env bash
# The installed AppStream metadata passes appstreamcli's validation (offline, pedantic included), alone and with the
# installed tree, and names the desktop entry and the screenshot that this build made.
#   metainfo_test.sh PREFIX APP_ID SCREENSHOT
set -euo pipefail
# shellcheck source=tests/packaging/lib.sh
source "$(dirname "$0")/lib.sh"
prefix=$1 id=$2 screenshot=$3
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
[[ -f "$metainfo" ]] || fail "no metadata at $metainfo"

report=$(appstreamcli validate --no-net --pedantic --explain "$metainfo" 2>&1) || fail "appstreamcli rejects $metainfo:
$report"
issues=$(grep -E '^ *[EWIP]: ' <<<"$report" || true)
[[ -z "$issues" ]] || fail "appstreamcli reports on $metainfo:
$report"

# The tree as a whole: the metadata with the desktop entry it launches.
report=$(appstreamcli validate-tree --no-net --pedantic --explain "$prefix" 2>&1) || fail "appstreamcli rejects the tree $prefix:
$report"
issues=$(grep -E '^ *[EWIP]: ' <<<"$report" || true)
[[ -z "$issues" ]] || fail "appstreamcli reports on the tree $prefix:
$report"

xml() { xmllint --xpath "$1" "$metainfo" 2>/dev/null || fail "no $1 in $metainfo"; }
[[ $(xml 'string(/component/id)') == "$id" ]] || fail "the id is not $id"
[[ $(xml 'string(/component/launchable[@type="desktop-id"])') == "$id.desktop" ]] || fail "the launchable is not $id.desktop"
[[ -f "$prefix/share/applications/$id.desktop" ]] || fail "the launchable $id.desktop is not installed"
[[ $(xml 'string(/component/name)') == "KTR - GAME ZELTA" ]] || fail "the name is not the application title"
summary=$(xml 'string(/component/summary)')
[[ "$summary" == *"mágico"* ]] || fail "the summary is not the Portuguese one: '$summary'"
image=$(xml 'string(/component/screenshots/screenshot[@type="default"]/image)')
[[ "$image" == */screenshots/"$(basename "$screenshot")" ]] || fail "the screenshot points at $image, not at $(basename "$screenshot")"
[[ -s "$screenshot" ]] || fail "the board screenshot $screenshot has not been made"
echo "$metainfo: valid; screenshot $image made as $screenshot"
