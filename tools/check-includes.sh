#!/usr/bin/env bash
# Checks the shape of the program from its #include lines (app/, board/, info/, check/, platform/) and prints what
# breaks it; exits 1 when anything does:
#   - each folder includes only the folders below it (the table `may` below): the sum check only the run-time
#     library, the component layer nothing of the game, a backend (fltk/, win32/, web/) only the component layer
#     and its own files, never the run-time library (the component layer answers the system's events, the
#     settings-changed re-read of the format settings among them), the accessibility module (atk/) only itself;
#   - no include cycle: in the component layer itself (platform/ui/, formats/) a unit (x.h with x.cpp) never
#     includes, through any chain, a unit that includes it back; elsewhere no file does;
#   - nothing in the component layer outside application.cpp and dialogs.cpp reaches through the global
#     Application object.
# The build keeps the same folders apart (each target sees only the headers of the targets it links,
# cmake/LayerHeaders.cmake); this check also names the line, and holds the cycles.
#   tools/check-includes.sh [REPOSITORY]      (the repository this script is in unless given)
set -euo pipefail
source "$(dirname "$0")/usage.sh"
zelta_at_most 1 "$@"
root=${1:-"$(dirname "$0")/.."}
cd "$root"

# What each folder may include besides itself.
ui=platform/ui rtl=platform/rtl
declare -A may=(
    [$rtl]=""
    [check]="$rtl"
    [$ui/formats]="$rtl"
    [$ui]="$ui/formats $rtl"
    [$ui/fltk]="$ui $ui/formats $ui/atk"
    [$ui/win32]="$ui $ui/formats"
    [$ui/web]="$ui $ui/formats"
    [$ui/atk]=""
    [board]="check $ui $ui/formats $rtl"
    [info]="check $ui $ui/formats $rtl"
    [app]="board info check $ui $ui/formats $rtl"
)
# The folders followed unit by unit (x.h and x.cpp are one node); the others are followed file by file.
unit_folders=" $ui $ui/formats "
failed=0

# Every quoted #include of the tree in one pass: "file:line:text".
mapfile -t includes < <(for folder in "${!may[@]}"; do
    printf '%s\n' "$folder"/*.h "$folder"/*.cpp
done | grep -v '\*' | sort | xargs grep -nH '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' || true)
if ((${#includes[@]} == 0)); then
    echo "no #include line found under $(pwd): not the repository?" >&2
    exit 1
fi

# The node of a file: its unit in a unit folder, the file itself elsewhere.
node_of() {
    local file=$1 folder=${1%/*}
    if [[ $unit_folders == *" $folder "* ]]; then node=${file%.*}; else node=$file; fi
}

declare -A edges=() nodes=()
for entry in "${includes[@]}"; do
    file=${entry%%:*} rest=${entry#*:}
    line=${rest%%:*} text=${rest#*:}
    target=${text#*\"} target=${target%%\"*}
    folder=${file%/*} target_folder=${target%/*}
    node_of "$file"
    unit=$node
    nodes[$unit]=1
    [[ $target == */* ]] || continue # a file beside the includer
    if [[ $target_folder != "$folder" && " ${may[$folder]} " != *" $target_folder "* ]]; then
        echo "$file:$line: includes $target, but $folder/ may include only: ${may[$folder]:-nothing but itself}"
        failed=1
    fi
    [[ -n ${may[$target_folder]+x} ]] || continue
    node_of "$target"
    [[ $node == "$unit" ]] || edges[$unit]+=" $node"
done

# Depth-first search; a node met again while it is still on the path closes a cycle.
declare -A state=() # 1: on the path, 2: done
path=()
visit() {
    local unit=$1 next
    state[$unit]=1
    path+=("$unit")
    for next in ${edges[$unit]:-}; do
        if [[ ${state[$next]:-0} == 1 ]]; then
            local cycle="" i started=0
            for i in "${path[@]}"; do
                [[ $i == "$next" ]] && started=1
                ((started)) && cycle+="$i -> "
            done
            echo "include cycle: ${cycle}${next}"
            failed=1
        elif [[ ${state[$next]:-0} == 0 ]]; then
            visit "$next"
        fi
    done
    unset 'path[${#path[@]}-1]'
    state[$unit]=2
}
for unit in $(printf '%s\n' "${!nodes[@]}" | sort); do
    [[ ${state[$unit]:-0} == 0 ]] && visit "$unit"
done

if grep -rn --include='*.h' --include='*.cpp' 'Application->' "$ui" \
    | grep -v -e "^$ui/application.cpp:" -e "^$ui/dialogs.cpp:"; then
    echo "the lines above reach through the global Application object"
    failed=1
fi

if ((failed)); then
    exit 1
fi
echo "${#may[@]} folders, ${#nodes[@]} units and files, ${#includes[@]} includes: each folder includes only those" \
    "below it, no include cycle, Application only in application.cpp and dialogs.cpp"
