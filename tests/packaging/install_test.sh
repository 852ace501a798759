#!/usr/bin/env bash
# Installs the build into a new prefix with `cmake --install`, as a user would, and checks what arrives there:
# exactly the program, the manual page, the copyright file and changelog, the desktop entry, the icons and the
# metadata. The icons up to 48 pixels are the 32-bit images of the program icon at their sizes; the larger ones and
# the scalable one are what the theme icon generator draws, at their sizes, and show the program icon's design.
#   install_test.sh BUILD_DIR PREFIX APP_ID ICON_FILE THEME_ICON_GENERATOR
set -euo pipefail
# shellcheck source=tests/packaging/lib.sh
source "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 id=$3 icon=$4 generator=$5

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || {
    cat "$prefix.log" >&2
    fail "cmake --install into $prefix failed"
}

actual=$(list_files "$prefix")
expected=$(expected_files "$id")
[[ "$actual" == "$expected" ]] || fail "installed files differ from the expected ones:
$(diff <(echo "$expected") <(echo "$actual"))"
[[ -x "$prefix/games/ktr-zelta" ]] || fail "$prefix/games/ktr-zelta is not executable"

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

# The larger icons against a fresh run of their generator, byte for byte, and each at its size. Scaled down to
# 48 pixels, each is near the program icon's 48-pixel image: here about 0.17 in ImageMagick's normalised RMSE,
# where the bare grey ground gives 0.41 and the mirrored icon 0.34.
generated="$prefix.generated"
rm -rf "$generated"
"$generator" "$generated" "$id" || fail "$generator failed"
icon48="${icon}[$(true_colour_frame 48)]"
for size in 64 128 256 scalable; do
    if [[ $size == scalable ]]; then file="scalable/apps/$id.svg"; else file="${size}x${size}/apps/$id.png"; fi
    installed="$prefix/share/icons/hicolor/$file"
    cmp -s "$installed" "$generated/$file" || fail "$installed differs from what $(basename "$generator") draws"
    if [[ $size == scalable ]]; then
        grep -q '<svg .*viewBox="0 0 256 256"' "$installed" || fail "$installed is no SVG picture of 256 by 256"
        continue
    fi
    read -r width height < <(identify -format '%w %h\n' "$installed")
    [[ "$width $height" == "$size $size" ]] || fail "$installed is ${width}x$height, not ${size}x$size"
    distance=$(convert "$installed" -resize 48x48 png:- | compare -metric RMSE png:- "$icon48" null: 2>&1 | sed -E 's/.*\((.*)\)/\1/' || true)
    awk -v d="$distance" 'BEGIN { exit !(d != "" && d < 0.25) }' ||
        fail "$installed scaled to 48 pixels is not the program icon's design (RMSE $distance, 0.25 at most)"
done
echo "installed into $prefix: $(echo "$actual" | wc -l) files; icons up to 48 px equal to the .ico's 32-bit images," \
    "64, 128, 256 px and SVG equal to $(basename "$generator")'s drawing"
