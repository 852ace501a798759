#!/usr/bin/env bash
# Makes the Wine prefix of the project's tests, once, and reuses it afterwards: 32-bit, no theme, the classic
# colours (button face 192,192,192), so that every window and box shows the system's classic, unthemed controls.
# The prefix is made again when its settings (the registry file below, the Wine version, its fonts, the density)
# change. Safe to call from several processes at once.
#   tools/wine-prefix.sh
# ZELTA_WINE_DPI gives the screen's pixels per inch (LogPixels; 96 unless given): a prefix of another density is a
# prefix of its own (ZELTA_WINEPREFIX).
set -euo pipefail
tools_dir=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tools/wine-env.sh
source "$tools_dir/wine-env.sh"

dpi=${ZELTA_WINE_DPI:-96}
[[ "$dpi" =~ ^[1-9][0-9]*$ ]] || { echo "wine-prefix.sh: ZELTA_WINE_DPI '$dpi' is not a number of pixels per inch" >&2; exit 2; }
registry_settings() {
    sed -n '/^Windows Registry Editor/,/^REG$/p' "$0" | sed '$d'
    if [[ "$dpi" != 96 ]]; then
        # Wine reads the density from either key.
        printf '\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n"LogPixels"=dword:%08x\n' "$dpi"
        printf '\n[HKEY_CURRENT_CONFIG\\Software\\Fonts]\n"LogPixels"=dword:%08x\n' "$dpi"
    fi
}
fonts=/usr/share/wine/fonts
stamp_value=$( (registry_settings; echo "$WINEARCH"; wine --version; ls "$fonts") | sha256sum | cut -c1-16)
stamp="$WINEPREFIX/.ktr-zelta-stamp"
[[ -f "$stamp" && "$(cat "$stamp")" == "$stamp_value" ]] && exit 0

mkdir -p "$(dirname "$WINEPREFIX")"
exec 9>"$WINEPREFIX.lock"
flock 9
[[ -f "$stamp" && "$(cat "$stamp")" == "$stamp_value" ]] && exit 0

echo "Making the Wine test prefix in $WINEPREFIX" >&2
wineserver -k 2>/dev/null 9>&- || true
rm -rf "$WINEPREFIX"
wineboot -i </dev/null >/dev/null 2>&1 9>&-
# Each wait for the prefix's programs to end has a deadline (wineboot and regedit end within seconds).
wait_wine() {
    timeout 300 wineserver -w 9>&- || {
        echo "wine-prefix.sh: Wine's programs did not end within 300 s after $1" >&2
        exit 1
    }
}
wait_wine wineboot
# Wine's own fonts (Debian's fonts-wine) where the registry expects them: "MS Sans Serif" is the bitmap font of
# sserife.fon, as on a classic system; without the files Wine substitutes another family with other metrics.
cp "$fonts"/* "$WINEPREFIX/drive_c/windows/Fonts/"

reg=$(mktemp --suffix=.reg)
trap 'rm -f "$reg"' EXIT
registry_settings >"$reg"
# The registry file, read by registry_settings (also for the stamp).
: <<'REG'
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\ThemeManager]
"ThemeActive"="0"
"DllName"=-
"ColorName"=-
"SizeName"=-

[HKEY_CURRENT_USER\Control Panel\Colors]
"ActiveBorder"="192 192 192"
"ActiveTitle"="0 0 128"
"AppWorkSpace"="128 128 128"
"Background"="0 128 128"
"ButtonAlternateFace"="192 192 192"
"ButtonDkShadow"="0 0 0"
"ButtonFace"="192 192 192"
"ButtonHilight"="255 255 255"
"ButtonLight"="223 223 223"
"ButtonShadow"="128 128 128"
"ButtonText"="0 0 0"
"GradientActiveTitle"="16 132 208"
"GradientInactiveTitle"="181 181 181"
"GrayText"="128 128 128"
"Hilight"="0 0 128"
"HilightText"="255 255 255"
"HotTrackingColor"="0 0 255"
"InactiveBorder"="192 192 192"
"InactiveTitle"="128 128 128"
"InactiveTitleText"="192 192 192"
"InfoText"="0 0 0"
"InfoWindow"="255 255 225"
"Menu"="192 192 192"
"MenuBar"="192 192 192"
"MenuHilight"="0 0 128"
"MenuText"="0 0 0"
"Scrollbar"="192 192 192"
"TitleText"="255 255 255"
"Window"="255 255 255"
"WindowFrame"="0 0 0"
"WindowText"="0 0 0"
REG
wine regedit /S "$(winepath -w "$reg")" </dev/null >/dev/null 2>&1 9>&-
wait_wine regedit
echo "$stamp_value" >"$stamp"
