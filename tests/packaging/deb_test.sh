#!/usr/bin/env bash
# Builds the Debian package with CPack and checks it as apt would meet it: its name, version and architecture, the
# files it holds, and its dependencies, which must be exactly the packages of the program's shared libraries plus
# the font packages, each one known to apt, with the whole package installable on a fresh system (apt-get's
# simulation).
#   deb_test.sh BUILD_DIR WORK_DIR VERSION APP_ID FONT_PACKAGES
set -euo pipefail
# shellcheck source=tests/packaging/lib.sh
source "$(dirname "$0")/lib.sh"
build=$1 work=$2 version=$3 id=$4 fonts=$5

rm -rf "$work"
mkdir -p "$work"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    fail "cpack -G DEB failed"
}
debs=("$work"/*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || fail "cpack made ${#debs[@]} .deb files in $work, not one"
deb=${debs[0]}
arch=$(dpkg --print-architecture)
[[ "$(basename "$deb")" == "ktr-zelta_${version}_$arch.deb" ]] || fail "the package file is named $(basename "$deb")"

field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == ktr-zelta ]] || fail "Package is '$(field Package)', not ktr-zelta"
[[ $(field Version) == "$version" ]] || fail "Version is '$(field Version)', not $version"
[[ $(field Architecture) == "$arch" ]] || fail "Architecture is '$(field Architecture)', not $arch"
[[ $(field Section) == games ]] || fail "Section is '$(field Section)', not games"

# The files, under /usr.
contents=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./usr/||' | LC_ALL=C sort)
[[ "$contents" == "$(expected_files "$id")" ]] || fail "the package holds other files than expected:
$(diff <(expected_files "$id") <(echo "$contents"))"

# The dependencies: names without versions; alternatives are not expected.
depends=$(field Depends)
[[ "$depends" != *"|"* ]] || fail "Depends has alternatives: $depends"
named=$(tr ',' '\n' <<<"$depends" | sed -E 's/\(.*\)//; s/^ +//; s/ +$//' | grep -v '^$' | LC_ALL=C sort -u)
# shellcheck disable=SC2086 # one name a word
known=$(apt-cache show --no-all-versions $named 2>/dev/null | sed -n 's/^Package: //p' | LC_ALL=C sort -u || true)
for package in $named; do
    grep -qx "$package" <<<"$known" || fail "the dependency $package is not known to apt"
done

# What the program needs: the package owning each library it links directly, and the fonts.
root="$work/root"
dpkg-deb -x "$deb" "$root"
program="$root/usr/games/ktr-zelta"
# The accessibility module the program loads when an accessibility bus is there counts as part of the program.
module="$root/usr/lib/ktr-zelta/modules/ktr-zelta-atk.so"
[[ -f "$module" ]] || fail "the package holds no accessibility module at ${module#"$root"}"
owners=""
for binary in "$program" "$module"; do
    needed=$(readelf -d "$binary" | sed -nE 's/.*\(NEEDED\).*\[(.*)\]/\1/p')
    for library in $needed; do
        path=$(ldd "$binary" | awk -v lib="$library" '$1 == lib { print $3 }')
        [[ -n "$path" && -e "$path" ]] || fail "the program's library $library is not found on this system"
        owner=$(dpkg -S "$path" 2>/dev/null || dpkg -S "$(realpath "$path")" 2>/dev/null || dpkg -S "${path#/usr}" 2>/dev/null) ||
            fail "no Debian package owns $path ($library)"
        owners+="${owner%%:*}"$'\n'
    done
done
# Each font file the program opens by its path belongs to a package it depends on.
for file in $(strings -n 8 "$program" | grep -E '^/usr/share/.*\.(ttf|otf|pcf|pfb)(\.gz)?$' || true); do
    owner=$(dpkg -S "$file" 2>/dev/null) || fail "no Debian package owns the font file $file the program opens"
    grep -qx "${owner%%:*}" <<<"$named" || fail "the font file $file belongs to ${owner%%:*}, which is not in Depends"
done
wanted=$( (echo -n "$owners"; tr ',' '\n' <<<"$fonts" | sed 's/ //g') | grep -v '^$' | LC_ALL=C sort -u)
[[ "$named" == "$wanted" ]] || fail "Depends names other packages than the program needs:
$(diff <(echo "$wanted") <(echo "$named"))
(Depends: $depends)"

# apt installs the package on a fresh system: its simulation, from the package lists, onto an empty dpkg status.
# Nothing for building (a compiler, a -dev package) is pulled in.
if ! compgen -G "/var/lib/apt/lists/*_Packages*" >/dev/null; then
    echo "SKIP: apt has no package lists (run apt-get update) to simulate an install on a fresh system" >&2
    exit 77
fi
: >"$work/empty-status"
simulation=$(apt-get install --simulate --no-install-recommends -o Dir::State::status="$work/empty-status" "$deb" 2>&1) ||
    fail "apt-get cannot install $deb on a fresh system:
$simulation"
pulled=$(sed -nE 's/^Inst ([^ ]+) .*/\1/p' <<<"$simulation")
grep -qx ktr-zelta <<<"$pulled" || fail "apt-get's simulation does not install ktr-zelta:
$simulation"
build_only=$(grep -E -- '-dev$|^(gcc|g\+\+|cpp|make|cmake)(-[0-9]+)?$' <<<"$pulled" || true)
[[ -z "$build_only" ]] || fail "installing $deb pulls in build tools: $build_only"
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes; Depends: $depends"
echo "a fresh system installs $(wc -l <<<"$pulled") packages: $(tr "\n" " " <<<"$pulled")"
