#!/usr/bin/env bash
# tools/check-includes.sh catches what it is there for: each case adds one #include line to a copy of the tree and
# expects the check to fail naming it. The clean copy passes first.
#   tests/tools/include_check_test.sh REPOSITORY
set -euo pipefail
repository=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
check="$repository/tools/check-includes.sh"

copy_tree() {
    rm -rf "$work/tree"
    mkdir -p "$work/tree"
    (cd "$repository" && find app board info check platform -type f \( -name '*.h' -o -name '*.cpp' \) \
        -exec cp --parents -t "$work/tree" {} +)
    # A header that includes the FLTK form's: the cycle case below makes the form's header include it back.
    printf '#include "platform/ui/fltk/fltk_form.h"\n' >"$work/tree/platform/ui/fltk/fltk_back.h"
}
copy_tree
"$check" "$work/tree" >/dev/null || {
    echo "FAIL: the check fails on an unchanged copy of the tree" >&2
    exit 1
}

# file | line added at its top | what the check's output must hold
cases=(
    "check/sum_check.cpp|#include \"platform/ui/form.h\"|check/sum_check.cpp:1: includes platform/ui/form.h"
    "platform/ui/form.cpp|#include \"board/unit1.h\"|platform/ui/form.cpp:1: includes board/unit1.h"
    "platform/ui/fltk/fltk_label.cpp|#include \"board/unit1.h\"|platform/ui/fltk/fltk_label.cpp:1: includes board/unit1.h"
    "platform/ui/web/web_label.cpp|#include \"platform/rtl/sysutils.h\"|platform/ui/web/web_label.cpp:1: includes platform/rtl/sysutils.h"
    "platform/ui/win32/win32_label.cpp|#include \"platform/ui/fltk/fltk_label.h\"|win32_label.cpp:1: includes platform/ui/fltk/fltk_label.h"
    "platform/ui/atk/accessible_node.cpp|#include \"platform/ui/form.h\"|accessible_node.cpp:1: includes platform/ui/form.h"
    "info/unit2.cpp|#include \"board/unit1.h\"|info/unit2.cpp:1: includes board/unit1.h"
    "platform/ui/fltk/fltk_form.h|#include \"platform/ui/fltk/fltk_back.h\"|include cycle: platform/ui/fltk/fltk_back.h -> platform/ui/fltk/fltk_form.h -> platform/ui/fltk/fltk_back.h"
    "platform/ui/label.cpp|#include \"platform/ui/form.h\"
void Touch() { Application->Run(); }|reach through the global Application object"
)
failed=0
for entry in "${cases[@]}"; do
    file=${entry%%|*} rest=${entry#*|}
    line=${rest%%|*} want=${rest#*|}
    copy_tree
    { printf '%s\n' "$line"; cat "$work/tree/$file"; } >"$work/changed" && mv "$work/changed" "$work/tree/$file"
    if output=$("$check" "$work/tree" 2>&1); then
        echo "FAIL: $file with '${line%%$'\n'*}' passed the check"
        failed=1
    elif [[ $output != *"$want"* ]]; then
        echo "FAIL: $file: the check's output does not name '$want':"
        printf '%s\n' "$output" | sed 's/^/    /'
        failed=1
    else
        echo "caught: $want"
    fi
done
exit "$failed"
