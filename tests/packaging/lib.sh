# shellcheck shell=bash
# Shared by the packaging tests (bash, sourced): failing with a clear message and reading the installed files.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The value of KEY in the [Desktop Entry] group of a desktop file.
desktop_value() {
    local file=$1 key=$2
    awk -F= -v key="$key" '/^\[/ { group = $0 } group == "[Desktop Entry]" && $1 == key { sub(/^[^=]*=/, ""); print; exit }' "$file"
}

# The files (not directories) under a folder, as sorted paths relative to it.
list_files() {
    (cd "$1" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)
}

# The files the game installs under a prefix, for the app id $1.
expected_files() {
    local id=$1
    {
        echo "games/ktr-zelta"
        echo "lib/ktr-zelta/modules/ktr-zelta-atk.so"
        echo "share/applications/$id.desktop"
        echo "share/doc/ktr-zelta/changelog.gz"
        echo "share/doc/ktr-zelta/copyright"
        for size in 16 24 32 48 64 128 256; do echo "share/icons/hicolor/${size}x${size}/apps/$id.png"; done
        echo "share/icons/hicolor/scalable/apps/$id.svg"
        echo "share/man/man6/ktr-zelta.6.gz"
        echo "share/metainfo/$id.metainfo.xml"
    } | LC_ALL=C sort
}
