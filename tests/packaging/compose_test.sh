#!/usr/bin/env bash
# The installed tree through appstreamcli compose, as a distribution builds the catalogue that software centres
# read: the catalogue lists the game under its id with its name, and with the icon cached at 64 and 128 pixels,
# each equal to the installed theme icon of that size; the composer reports no hint on the tree.
#   compose_test.sh PREFIX APP_ID WORK_DIR
set -euo pipefail
# shellcheck source=tests/packaging/lib.sh
source "$(dirname "$0")/lib.sh"
prefix=$1 id=$2 work=$3
origin=ktr-zelta

rm -rf "$work"
mkdir -p "$work"
appstreamcli compose --no-net --prefix=/ --origin="$origin" --result-root="$work/result" \
    --hints-dir="$work/hints" "$prefix" >"$work/compose.log" 2>&1 || fail "appstreamcli compose failed:
$(cat "$work/compose.log")"
hints="$work/hints/$origin.hints.yaml"
[[ -f "$hints" ]] || fail "appstreamcli compose wrote no hints file $hints"
# The hints file first explains every tag it knows, then lists the hints of each unit composed.
units=$(sed -n '/^- Unit: /,$p' "$hints")
[[ "$units" == "- Unit: $prefix"$'\n'"  Hints: []" ]] || fail "appstreamcli compose reports on $prefix:
$units"

catalogue="$work/result/share/swcatalog/xml/$origin.xml.gz"
[[ -f "$catalogue" ]] || fail "appstreamcli compose made no catalogue $catalogue"
xml="$work/catalogue.xml"
gzip -dc "$catalogue" >"$xml"
component="/components/component[id='$id']"
[[ $(xmllint --xpath "count($component)" "$xml") == 1 ]] || fail "the catalogue does not list $id:
$(cat "$xml")"
name=$(xmllint --xpath "string($component/name)" "$xml")
[[ "$name" == "KTR - GAME ZELTA" ]] || fail "the catalogue names $id '$name'"
for size in 64 128; do
    icon=$(xmllint --xpath "string($component/icon[@type='cached'][@width='$size'][@height='$size'])" "$xml")
    [[ -n "$icon" ]] || fail "the catalogue has no cached $size px icon for $id:
$(cat "$xml")"
    cached="$work/result/share/swcatalog/icons/$origin/${size}x$size/$icon"
    [[ -f "$cached" ]] || fail "the catalogue's $size px icon $cached is missing"
    installed="$prefix/share/icons/hicolor/${size}x$size/apps/$id.png"
    differing=$(compare -metric AE "$cached" "$installed" null: 2>&1 || true)
    [[ "$differing" == "0" ]] || fail "the catalogue's $size px icon differs from $installed in $differing pixels"
done
echo "the catalogue $(basename "$catalogue") lists $id ('$name') with cached icons of 64 and 128 px"
