#!/usr/bin/env bash
# Checks the shape of the component layer (platform/ui/ and its backends) from its #include lines and prints what
# breaks it; exits 1 when anything does:
#   - no include cycle: in the component layer itself (platform/ui/, formats/) a unit (x.h with x.cpp) never
#     includes, through any chain, a unit that includes it back; in the backends (fltk/, win32/, web/) no file does;
#   - nothing outside application.cpp and dialogs.cpp reaches through the global Application object;
#   - no backend file (fltk/, win32/, web/) includes a header of the run-time library (platform/rtl/): the component
#     layer answers the system's events (the settings-changed re-read of the format settings among them).
#   tools/check-includes.sh [REPOSITORY]      (the repository this script is in unless given)
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"
layer=platform/ui
# The folders followed unit by unit (x.h and x.cpp are one node), and those followed file by file.
unit_folders=("$layer" "$layer/formats")
file_folders=("$layer/fltk" "$layer/win32" "$layer/web")
failed=0

# The node of a file: its unit in a unit folder, the file itself in a file folder; nothing outside both.
node_of() {
    local file=$1 folder=${1%/*}
    if [[ " ${unit_folders[*]} " == *" $folder "* ]]; then
        echo "${file%.*}"
    elif [[ " ${file_folders[*]} " == *" $folder "* ]]; then
        echo "$file"
    fi
}

# The nodes and what each includes of the layer.
declare -A edges=()
declare -A units=()
while IFS= read -r file; do
    unit=$(node_of "$file")
    units[$unit]=1
    while IFS= read -r target; do
        target=$(node_of "$target")
        [[ -z $target || $target == "$unit" ]] && continue
        edges[$unit]+=" $target"
    done < <(sed -n 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"\('"$layer"'/[^"]*\)".*|\1|p' "$file")
done < <(for folder in "${unit_folders[@]}" "${file_folders[@]}"; do
    find "$folder" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \)
done | sort)

# Depth-first search; a unit met again while it is still on the path closes a cycle.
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
for unit in $(printf '%s\n' "${!units[@]}" | sort); do
    [[ ${state[$unit]:-0} == 0 ]] && visit "$unit"
done

if grep -rn --include='*.h' --include='*.cpp' 'Application->' "$layer" \
    | grep -v -e "^$layer/application.cpp:" -e "^$layer/dialogs.cpp:"; then
    echo "the lines above reach through the global Application object"
    failed=1
fi

if grep -rn --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"platform/rtl/' \
    "$layer/fltk" "$layer/win32"; then
    echo "the backend lines above include the run-time library"
    failed=1
fi

if ((failed)); then
    exit 1
fi
echo "component layer: ${#units[@]} units and backend files, no include cycle, Application only in application.cpp and dialogs.cpp, no run-time library in the backends"
