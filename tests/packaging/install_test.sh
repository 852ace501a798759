#!/usr/bin/env bash
# Installs the build into a new prefix with `cmake --install`, as a user would, and checks what arrives there:
# exactly the program, the desktop entry, the four icons and the metadata; the icons are the 32-bit images of the
# program icon at their sizes.
#   install_test.sh BUILD_DIR PREFIX APP_ID ICON_FILE
set -euo pipefail
# shellcheck source=tests/packaging/lib.sh
source "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 id=$3 icon=$4

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || {
    cat "$prefix.log" >&2
    fail "cmake --install into $prefix failed"
}

actual=$(list_files "$prefix")
expected=$(expected_files "$id")
[[ "$actual" == "$expected" ]] || fail "installed files differ from the expected ones:
$(diff <(echo "$expected") <(echo "$actual"))"
[[ -x "$prefix/bin/ktr-zelta" ]] || fail "$prefix/bin/ktr-zelta is not executable"

# Each icon against the image of the same size and 32 bits in the .ico, decoded by ImageMagick. The image is found
# in the icon's own directory: entry i (16 bytes from byte 6) gives the width and the offset of a BITMAPINFOHEADER,
# whose biBitCount is at byte 14.
number() { od -An -t "u$1" -j "$2" -N "$1" "$icon" | tr -d ' '; }
true_colour_frame() {
    local size=$1 count i width offset
    count=$(number 2 4)
    for ((i = 0; i < count; i++)); do
        width=$(number 1 $((6 + 16 * i)))
        offset=$(number 4 $((6 + 16 * i + 12)))
        if [[ $width == "$size" && $(number 2 $((offset + 14))) == 32 ]]; then
            echo "$i"
            return
        fi
    done
}
for size in 16 24 32 48; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    read -r width height < <(identify -format '%w %h\n' "$png")
    [[ "$width $height" == "$size $size" ]] || fail "$png is ${width}x$height, not ${size}x$size"
    frame=$(true_colour_frame "$size")
    [[ -n "$frame" ]] || fail "$icon has no 32-bit image of ${size}x$size"
    differing=$(compare -metric AE "${icon}[$frame]" "$png" null: 2>&1 || true)
    [[ "$differing" == "0" ]] || fail "$png differs from image $frame of ${icon} in $differing pixels"
done
echo "installed into $prefix: $(echo "$actual" | wc -l) files, icons equal to the .ico's 32-bit images"
