#!/usr/bin/env bash
# Builds the Windows archive with CPack in the Windows build directory and checks that it holds ktr-zelta.exe,
# linked against no MinGW runtime DLL, so that unpacking it anywhere gives a program that runs, and README.txt
# beside it, at its top: Windows line ends, how to start and remove the game, the game's licence word for word,
# and the run-time libraries linked in, with every DLL the program imports named as a system one.
#   zip_test.sh BUILD_DIR WORK_DIR VERSION OBJDUMP LICENSE
set -euo pipefail
# shellcheck source=tests/packaging/lib.sh
source "$(dirname "$0")/lib.sh"
build=$1 work=$2 version=$3 objdump=$4 licence=$5

rm -rf "$work"
mkdir -p "$work"
cpack --config "$build/CPackConfig.cmake" -G ZIP -B "$work" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    fail "cpack -G ZIP failed"
}
archive="$work/ktr-zelta-$version-win32.zip"
[[ -f "$archive" ]] || fail "cpack made no $archive; it made: $(ls "$work")"
contents=$(cd "$work" && cmake -E tar tf "$archive" | LC_ALL=C sort)
[[ "$contents" == "README.txt"$'\n'"ktr-zelta.exe" ]] || fail "the archive holds other entries than ktr-zelta.exe and README.txt:
$contents"

mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$archive")
dlls=$("$objdump" -p "$work/unpacked/ktr-zelta.exe" | sed -nE 's/^\s*DLL Name: (.*)$/\1/p')
runtime=$(grep -iE '^(libstdc\+\+|libgcc|libwinpthread|libssp)' <<<"$dlls" || true)
[[ -z "$runtime" ]] || fail "ktr-zelta.exe needs MinGW runtime DLLs the archive does not hold: $runtime"

readme="$work/unpacked/README.txt"
lines=$(wc -l <"$readme")
[[ $(grep -c $'\r$' "$readme") == "$lines" ]] || fail "README.txt has lines without Windows line ends"
! grep -q $'\r\r' "$readme" || fail "README.txt has doubled carriage returns"
text=$(tr -d '\r' <"$readme")
[[ "$text" == *"$(cat "$licence")"* ]] || fail "README.txt does not carry the licence of $licence word for word"
for wanted in "KTR - ZELTA GAME $version" "start ktr-zelta.exe" "Delete the folder" "GCC Runtime Library Exception" \
    "winpthreads"; do
    [[ "$text" == *"$wanted"* ]] || fail "README.txt does not say '$wanted'"
done
for dll in $dlls; do
    grep -qiw "${dll%.*}" <<<"$text" || fail "README.txt does not name $dll, which ktr-zelta.exe imports"
done
echo "$(basename "$archive"): $(stat -c %s "$archive") bytes; README.txt of $lines lines;" \
    "ktr-zelta.exe imports $(tr "\n" " " <<<"$dlls")"
