#!/usr/bin/env bash
# The analyser in the real window: from the menu, a small puzzle's clues typed in with clicks (one wrong
# number taken back with a right click), the analysis started, Z pressed until the board stops changing,
# and the board then showing the picture.
source "$(dirname "$0")/lib.sh"

BITMAPS=$GAME_SOURCE/../assets/bitmaps

# Pixels of the last screenshot's W x H block at (X, Y) that differ from bitmap ID's block at (SX, SY).
tile_difference() {  # SHOT X Y W H ID SX SY
    convert "$ARTEFACTS/$1.png" -crop "$4x$5+$2+$3" +repage "$WORK/shot-tile.png"
    convert "$BITMAPS/bitmap$6.png" -crop "$4x$5+$7+$8" +repage "$WORK/art-tile.png"
    local out
    out=$(compare -metric AE "$WORK/shot-tile.png" "$WORK/art-tile.png" null: 2>&1 || true)
    echo "${out%% *}"
}
expect_tile() {  # WHAT SHOT X Y W H ID SX SY
    local what=$1
    shift
    local d
    d=$(tile_difference "$@")
    [ "$d" = 0 ] || fail "$what: $d pixels differ from the art"
}

# Centres of the screen's parts (logical pixels = window pixels at scale 0).
palette() { local i=$(($1 - 1)); click $((418 + 40 * (i % 10))) $((307 + 40 * (i / 10))); }
row_slot() { click $((347 - 17 * (9 - $2))) $((211 + 24 * $1)) "${3:-1}"; }
column_slot() { click $((370 + 24 * $1)) $((186 - 18 * (9 - $2))) "${3:-1}"; }

# The picture, a tree in the top-left 5 x 5 cells, which Z alone solves:  .###.  #.#.#  #####  ..#..  .###.
ROWS=("3" "1 1 1" "5" "1" "3")
COLUMNS=("2" "1 1 1" "5" "1 1 1" "2")
PICTURE=(".###." "#.#.#" "#####" "..#.." ".###.")

# Types a line's numbers into the slots next to the grid, in reading order.
type_line() {  # row|column LINE NUMBERS...
    local kind=$1 line=$2
    shift 2
    local n=$# k=0 v
    for v in "$@"; do
        palette "$v"
        "${kind}_slot" "$line" $((10 - n + k))
        k=$((k + 1))
    done
}

start_xvfb
prepare_game
start_game
click 430 350                     # the title
click 315 395                     # the bullet of 問題を解析する
move 600 650
shot analyser-entry-empty
# The chosen number 1 on its highlight square, and an empty slot frame next to the grid.
expect_tile "chosen palette number" analyser-entry-empty 408 297 20 3 126 40 0
expect_tile "palette number 1" analyser-entry-empty 410 300 16 14 126 0 170
expect_tile "empty slot" analyser-entry-empty 339 204 16 14 126 0 0

for r in 0 1 2 3 4; do type_line row "$r" ${ROWS[$r]}; done
for c in 0 1 2 3 4; do type_line column "$c" ${COLUMNS[$c]}; done
# A stray number, then a right click that takes it back.
palette 7
row_slot 6 9
move 600 650
shot analyser-entry-stray
expect_tile "stray 7 in row 6" analyser-entry-stray 339 348 16 14 126 120 130
row_slot 6 9 3
move 600 650
shot analyser-entry-typed
expect_tile "row 6 emptied by the right click" analyser-entry-typed 339 348 16 14 126 0 0
expect_tile "row 1's first 1 in slot 7" analyser-entry-typed 305 228 16 14 126 0 130
expect_tile "column 0's 2 in slot 9" analyser-entry-typed 362 179 16 14 126 20 130

click 90 281                      # 解析する
move 600 650
shot analyser-solve-start
expect_tile "blank cell" analyser-solve-start 359 199 23 23 126 1 101
expect_tile "row 2's 5 next to the grid" analyser-solve-start 339 252 16 14 126 80 20

# Z until a press leaves the board as it was.
previous=analyser-solve-start
for i in $(seq 1 20); do
    key z
    shot analyser-solve-z$i
    d=$(region_difference "$ARTEFACTS/$previous.png" "$ARTEFACTS/analyser-solve-z$i.png" 480x480+359+199)
    [ "${d%% *}" = 0 ] && break
    previous=analyser-solve-z$i
    [ "$i" = 20 ] && fail "the board was still changing after 20 Z presses"
done
cp "$ARTEFACTS/analyser-solve-z$i.png" "$ARTEFACTS/analyser-solved.png"
[ "$i" -gt 1 ] || fail "the first Z changed nothing"

# The picture's cells are filled and every other cell of the 5 x 5 corner crossed; so are the cells
# beyond it, whose lines have no numbers.
for r in 0 1 2 3 4; do
    for c in 0 1 2 3 4; do
        [ "${PICTURE[$r]:$c:1}" = "#" ] && sx=31 || sx=61
        expect_tile "cell $c, $r" analyser-solved $((359 + 24 * c)) $((199 + 24 * r)) 23 23 126 $sx 101
    done
done
for cell in "5 0" "19 0" "0 5" "19 19" "10 12"; do
    set -- $cell
    expect_tile "cell $1, $2" analyser-solved $((359 + 24 * $1)) $((199 + 24 * $2)) 23 23 126 61 101
done
# The illustration: a dot for the top of the tree at (45, 471), none for the empty corner.
expect_tile "illustration dot" analyser-solved 45 471 5 5 126 185 0
expect_tile "no dot at the corner" analyser-solved 40 471 5 5 123 40 471

key Escape
wait_game || fail "Escape did not exit with 0"
echo "window analyser test passed"
