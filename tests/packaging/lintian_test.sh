#!/usr/bin/env bash
# Debian's package checker on the .deb that deb_test.sh made, as strict as it goes (pedantic, information tags
# shown): no error and no warning. The information and pedantic tags it still finds are printed, not fatal.
#   lintian_test.sh DEB_WORK_DIR
set -euo pipefail
# shellcheck source=tests/packaging/lib.sh
source "$(dirname "$0")/lib.sh"
work=$1
debs=("$work"/*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || fail "no single .deb in $work (made by the packaging.deb test)"
deb=${debs[0]}

# Lintian warns that it runs as root on stderr; that line is not a finding.
report=$(lintian --pedantic --display-info --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' ||
    true)
[[ "$report" != *"lintian: "*"rror"* ]] || fail "lintian did not run on $deb:
$report"
severe=$(grep -E '^[EW]: ' <<<"$report" || true)
[[ -z "$severe" ]] || fail "lintian reports errors or warnings on $(basename "$deb"):
$report"
tags=$(grep -cE '^[IPX]: ' <<<"$report" || true)
echo "lintian --pedantic on $(basename "$deb"): no error, no warning, $tags information or pedantic tags"
[[ -z "$report" ]] || echo "$report"
