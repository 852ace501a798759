# shellcheck shell=bash disable=SC2034 # the layout tables are read by the scenario scripts
# The board window as the end-to-end scenarios see it: where its cells, markers, fields and buttons are, which
# ring positions end which line, and the exact pixels of the balls and of the centre plate. Sourced after lib.sh.

# Left (column) and top (row) edges of the 5x5 grid's cells 0 to 4, in client pixels.
grid_edge=(10 30 60 90 110)
# Ring positions 0 to 15, clockwise from the top-left corner: grid column and row.
ring_column=(0 1 2 3 4 4 4 4 4 3 2 1 0 0 0 0)
ring_row=(0 0 0 0 0 1 2 3 4 4 4 4 4 3 2 1)
# Lines 1 to 8 (index 0 to 7): their two ends on the ring (the soak's invariant: both ends alike).
line_ends=("5 15" "6 14" "7 13" "1 11" "2 10" "3 9" "0 8" "4 12")
# Fields 1 to 8 (index 0 to 7): grid column and row of their cells, 21 x 19 pixels each.
field_column=(1 2 3 1 3 1 2 3)
field_row=(1 1 1 2 2 3 3 3)

silver=C0C0C0
declare -A ball_fill=([red]=FF0000 [green]=00FF00 [blue]=40C0FF)

# Button centres in client pixels. REINICIAR and AJUDA overlap their lower neighbour by one pixel, so the points lie
# well inside.
somar_x=70 somar_y=160
reiniciar_x=70 reiniciar_y=200

ball=(
    "..........."
    "...XXXXX..."
    "..XoooooX.."
    ".XoooooooX."
    ".XoooooooX."
    ".XoooooooX."
    ".XoooooooX."
    ".XoooooooX."
    "..XoooooX.."
    "...XXXXX..."
    "..........."
)
plate=(
    "XXXXXXXXXXXXXXXXXXXXX"
    "X...................X"
    "X...................X"
    "X.....XXXXXXXX......X"
    "X.....XXXXXXXX......X"
    "X.....XXX...........X"
    "X.....XXX...........X"
    "X....XXX............X"
    "X....XXXXXXX........X"
    "X....XXXXXXXXX......X"
    "X....XXX...XXX......X"
    "X...........XXX.....X"
    "X...........XXX.....X"
    "X....XXX....XXX.....X"
    "X....XXXX..XXX......X"
    "X.....XXXXXXXX......X"
    "X......XXXXX........X"
    "X...................X"
    "XXXXXXXXXXXXXXXXXXXXX"
)

# X,Y=RRGGBB for every pixel of a picture map at a client position; the characters map to colours given as
# "CHAR=RRGGBB" pairs after the map's name.
picture_pixels() {
    local -n map=$1
    local left=$2 top=$3
    shift 3
    local -A colour
    local pair
    for pair in "$@"; do
        colour[${pair%%=*}]=${pair#*=}
    done
    local y x row
    for y in "${!map[@]}"; do
        row=${map[$y]}
        for ((x = 0; x < ${#row}; x++)); do
            echo "$((left + x)),$((top + y))=${colour[${row:x:1}]}"
        done
    done
}

# The pixels of the centre plate, exact.
plate_pixels() { picture_pixels plate 60 60 X=000000 .=FFFFFF; }

# What a ring box shows: the whole ball of the given layer, drawn 5 pixels in from the box's top-left corner, with
# the silver of the window around it; for "none", silver only.
ring_box_pixels() {
    local ring=$1 layer=$2
    local left=${grid_edge[${ring_column[$ring]}]} top=${grid_edge[${ring_row[$ring]}]}
    if [[ $layer == none ]]; then
        picture_pixels ball $((left + 5)) $((top + 5)) X=$silver .=$silver o=$silver
    else
        picture_pixels ball $((left + 5)) $((top + 5)) X=000000 .=BFBFBF "o=${ball_fill[$layer]}"
    fi
    # Around the ball the box shows the window's background (its outermost pixels overlap the neighbours').
    echo "$((left + 2)),$((top + 2))=$silver"
    echo "$((left + 18)),$((top + 18))=$silver"
}

# Waits until the board window shows the ring as given: sixteen layers (none, red, green or blue) for ring
# positions 0 to 15, and the centre plate.
expect_ring() {
    local window=$1 what=$2
    shift 2
    [[ $# -eq 16 ]] || fail "expect_ring needs sixteen layers, got $#"
    local ring expected=() layers=("$@")
    for ring in "${!layers[@]}"; do
        mapfile -t -O "${#expected[@]}" expected < <(ring_box_pixels "$ring" "${layers[$ring]}")
    done
    mapfile -t -O "${#expected[@]}" expected < <(plate_pixels)
    expect_pixels "$window" "$what (ring: ${layers[*]})" "${expected[@]}"
}

# The ring as it is at start-up: no marker.
ring_clear() { echo none none none none none none none none none none none none none none none none; }

# The board window is painted: the silver background and the exact centre plate.
wait_painted() {
    local expected
    mapfile -t expected < <(plate_pixels)
    expect_pixels "$1" "the board window painted" "2,2=$silver" "140,257=$silver" "${expected[@]}"
}

# Client rectangle inside field n's border: "X Y W H".
field_inside() {
    local n=$1
    echo "$((${grid_edge[${field_column[$n - 1]}]} + 1)) $((${grid_edge[${field_row[$n - 1]}]} + 1)) 19 17"
}

# Fails unless every field is empty: nothing but white inside its border.
expect_fields_empty() {
    local window=$1 what=$2 n x y w h white
    for n in $(seq 8); do
        read -r x y w h <<<"$(field_inside "$n")"
        white=$(count_colour "$window" "$x" "$y" "$w" "$h" FFFFFF)
        [[ $white -eq $((w * h)) ]] || fail "$what: field $n is not empty ($((w * h - white)) pixels inside its border are not white)"
    done
}

# Fails unless every field shows some text: pixels of the blue text colour inside its border.
expect_fields_filled() {
    local window=$1 what=$2 n x y w h blue
    for n in $(seq 8); do
        read -r x y w h <<<"$(field_inside "$n")"
        blue=$(count_colour "$window" "$x" "$y" "$w" "$h" 0000FF 96)
        [[ $blue -gt 0 ]] || fail "$what: field $n shows no blue text"
    done
}

# Tab from the focused SOMAR into fields 1 to 8, typing one text into each.
fill_fields() {
    local text
    for text in "$@"; do
        press Tab
        type_text "$text"
    done
}
