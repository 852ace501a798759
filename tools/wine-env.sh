# Sourced by the wine-*.sh scripts: the one Wine prefix of the project's tests, reused between runs.
# ZELTA_WINEPREFIX chooses another folder.
export WINEPREFIX="${ZELTA_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/ktr-zelta/wine-prefix}"
export WINEARCH=win32
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko installer dialogs when the prefix is made.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
