#!/usr/bin/env bash
# The installed AppStream metadata passes appstreamcli's validation (offline, pedantic included), alone and with the
# installed tree, and says what a software centre shows: the desktop entry, the licence, the developer and the
# release with what it brings. It names no web address: the game has no web page, and a screenshot would have to
# be published at one.
#   metainfo_test.sh PREFIX APP_ID
set -euo pipefail
# shellcheck source=tests/packaging/lib.sh
source "$(dirname "$0")/lib.sh"
prefix=$1 id=$2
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
[[ $(xml 'string(/component/project_license)') == "MIT" ]] || fail "the project licence is not MIT"
[[ -n $(xml 'string(/component/developer_name)') ]] || fail "the metadata names no developer"
release=$(xml 'string(/component/releases/release[1]/@version)')
[[ -n $(xml 'normalize-space(/component/releases/release[1]/description)') ]] ||
    fail "the release $release has no description"
[[ $(xml 'count(/component/content_rating[@type="oars-1.1"])') == 1 ]] || fail "the content rating is gone"
addresses=$(grep -oE '(https?|ftp)://[^<"[:space:]]*' "$metainfo" || true)
[[ -z "$addresses" ]] || fail "the metadata names web addresses: $addresses"
[[ $(xml 'count(//screenshot)') == 0 ]] || fail "the metadata shows a screenshot that the package does not carry"
echo "$metainfo: valid; MIT, developer '$(xml 'string(/component/developer_name)')', release $release described"
