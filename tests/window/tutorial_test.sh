#!/usr/bin/env bash
# The how-to-play pages in the real window: menu, "遊び方", the index and its marker, two explanation
# pages with their strips, a right click back to the index each time, and a right click to the menu.
source "$(dirname "$0")/lib.sh"

SOURCE_DIR=$(cd "$(dirname "$0")/../.." && pwd)
STRIPS=$SOURCE_DIR/assets/bitmaps/bitmap137.png

# The colour of one pixel of a picture as "r,g,b" (0..255), whatever the file's colour type.
pixel() { convert "$1" -format "%[fx:round(255*p{$2,$3}.r)],%[fx:round(255*p{$2,$3}.g)],%[fx:round(255*p{$2,$3}.b)]" info:; }
# Pixels of a rectangle WxH+X+Y that are not white.
ink() {
    convert "$1" -crop "$2" +repage -fill black +opaque white -fill white -opaque white -negate \
        -format "%[fx:round(mean*w*h)]" info:
}
# Centre of cell k (1..10) of a strip drawn at (150, y): the screen point and the point in bitmap 137.
check_cell() {
    local shot=$1 strip=$2 y=$3 k=$4
    local sx=$((70 + 19 * (k - 1) + 9)) sy=$((20 * strip + 10))
    local want got
    want=$(pixel "$STRIPS" "$sx" "$sy")
    got=$(pixel "$shot" $((150 + sx)) $((y + 10)))
    [ "$want" = "$got" ] || fail "$shot: cell $k of strip $strip at y $y is $got, the art has $want"
}
NEUTRAL="700 650"  # a point on no button of the menu or the index

start_xvfb
prepare_game
start_game
click 430 350  # the title opens the menu
move $NEUTRAL
shot tutorial-menu

click 315 445  # the bullet of "遊び方"
move $NEUTRAL
shot tutorial-index
[ "$(region_difference "$ARTEFACTS/tutorial-menu.png" "$ARTEFACTS/tutorial-index.png" 860x700+0+0 | cut -d' ' -f1)" -gt 0 ] ||
    fail "the menu entry did not open the index"
[ "$(ink "$ARTEFACTS/tutorial-index.png" 500x130+150+100)" -gt 500 ] || fail "no rules on the index"
[ "$(ink "$ARTEFACTS/tutorial-index.png" 500x330+150+270)" -gt 1000 ] || fail "no topics on the index"
[ "$(ink "$ARTEFACTS/tutorial-index.png" 860x100+0+0)" = 0 ] || fail "ink above the index texts"

# The marker: over topic 1's 〇 the ring becomes a dot and nothing else changes.
move 173 335
shot tutorial-index-marker
marked=$(region_difference "$ARTEFACTS/tutorial-index.png" "$ARTEFACTS/tutorial-index-marker.png" 30x20+155+308)
rest=$(region_difference "$ARTEFACTS/tutorial-index.png" "$ARTEFACTS/tutorial-index-marker.png" 860x370+0+330)
[ "${marked%% *}" -gt 20 ] || fail "no marker over topic 1 ($marked pixels changed)"
[ "${rest%% *}" = 0 ] || fail "the marker changed more than topic 1's ring ($rest pixels below it)"

# Topic 1: all cells of the line filled, strip 0 at y 240, strip 1 at y 360.
click 173 325
move $NEUTRAL
shot tutorial-page1
check_cell "$ARTEFACTS/tutorial-page1.png" 0 240 1
check_cell "$ARTEFACTS/tutorial-page1.png" 16 270 5
check_cell "$ARTEFACTS/tutorial-page1.png" 1 360 4
[ "$(ink "$ARTEFACTS/tutorial-page1.png" 600x20+150+120)" -gt 200 ] || fail "no heading on page 1"
click 173 325  # a left click on a page does nothing
shot tutorial-page1-again
[ "$(region_difference "$ARTEFACTS/tutorial-page1.png" "$ARTEFACTS/tutorial-page1-again.png" 860x700+0+0 | cut -d' ' -f1)" = 0 ] ||
    fail "a left click changed page 1"

click 600 600 3  # back to the index
move $NEUTRAL
shot tutorial-index-back
[ "$(region_difference "$ARTEFACTS/tutorial-index.png" "$ARTEFACTS/tutorial-index-back.png" 860x700+0+0 | cut -d' ' -f1)" = 0 ] ||
    fail "the right click on page 1 did not return to the index"

# Topic 6, at the click band's top edge: the crossed cell and the red overlap of its last strip.
click 161 483
move $NEUTRAL
shot tutorial-page6
check_cell "$ARTEFACTS/tutorial-page6.png" 17 240 4
check_cell "$ARTEFACTS/tutorial-page6.png" 18 300 5
check_cell "$ARTEFACTS/tutorial-page6.png" 20 420 6
check_cell "$ARTEFACTS/tutorial-page6.png" 20 420 7
click 600 600 3
move $NEUTRAL
shot tutorial-index-back2
[ "$(region_difference "$ARTEFACTS/tutorial-index.png" "$ARTEFACTS/tutorial-index-back2.png" 860x700+0+0 | cut -d' ' -f1)" = 0 ] ||
    fail "the right click on page 6 did not return to the index"

click 600 600 3  # the index's right click leaves for the menu
move $NEUTRAL
shot tutorial-menu-back
[ "$(region_difference "$ARTEFACTS/tutorial-menu.png" "$ARTEFACTS/tutorial-menu-back.png" 860x700+0+0 | cut -d' ' -f1)" = 0 ] ||
    fail "the right click on the index did not return to the menu"
key Escape
wait_game || fail "Escape did not exit with 0"
echo "window tutorial test passed"
