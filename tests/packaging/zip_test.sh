#!/usr/bin/env bash
# Builds the Windows archive with CPack in the Windows build directory and checks that it holds ktr-zelta.exe
# alone, at its top, linked against no MinGW runtime DLL, so that unpacking it anywhere gives a program that runs.
#   zip_test.sh BUILD_DIR WORK_DIR VERSION OBJDUMP
set -euo pipefail
# shellcheck source=tests/packaging/lib.sh
source "$(dirname "$0")/lib.sh"
build=$1 work=$2 version=$3 objdump=$4

rm -rf "$work"
mkdir -p "$work"
cpack --config "$build/CPackConfig.cmake" -G ZIP -B "$work" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    fail "cpack -G ZIP failed"
}
archive="$work/ktr-zelta-$version-win32.zip"
[[ -f "$archive" ]] || fail "cpack made no $archive; it made: $(ls "$work")"
contents=$(cd "$work" && cmake -E tar tf "$archive")
[[ "$contents" == "ktr-zelta.exe" ]] || fail "the archive holds other entries than ktr-zelta.exe alone:
$contents"

mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$archive")
dlls=$("$objdump" -p "$work/unpacked/ktr-zelta.exe" | sed -nE 's/^\s*DLL Name: (.*)$/\1/p')
runtime=$(grep -iE '^(libstdc\+\+|libgcc|libwinpthread|libssp)' <<<"$dlls" || true)
[[ -z "$runtime" ]] || fail "ktr-zelta.exe needs MinGW runtime DLLs the archive does not hold: $runtime"
echo "$(basename "$archive"): $(stat -c %s "$archive") bytes; ktr-zelta.exe imports $(tr "\n" " " <<<"$dlls")"
