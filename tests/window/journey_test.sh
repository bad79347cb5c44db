#!/usr/bin/env bash
# A player's journey in the real window: title, menu, "問題を選択する", a puzzle solved by clicking every
# cell, Congratulations, back to the select screen with the puzzle cleared and saved; then a second
# puzzle marked, suspended, the game ended and started again, and the puzzle resumed with its marks
# and its clock.
source "$(dirname "$0")/lib.sh"

SOURCE_DIR=$(cd "$(dirname "$0")/../.." && pwd)
QUEST=$GAME_DIR/quest/data000.dat

# The colour of one pixel of a screenshot, as ImageMagick names it (for example "srgb(0,0,0)").
pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }

# Two small pictures for set 0 when the shipped puzzles are not in the game folder yet: puzzle 0 a
# framed cross, puzzle 1 a diagonal. Every other puzzle is left empty.
write_test_quest() {
    head -c 40000 /dev/zero | tr '\0' '\1' >"$QUEST"
    local n r c
    for r in $(seq 0 19); do
        for c in $(seq 0 19); do
            if [ "$r" -ge 3 ] && [ "$r" -le 16 ] && [ "$c" -ge 3 ] && [ "$c" -le 16 ] &&
                { [ "$r" = 3 ] || [ "$r" = 16 ] || [ "$c" = 3 ] || [ "$c" = 16 ] || [ "$r" = "$c" ] || [ $((r + c)) = 19 ]; }; then
                n=$((r * 20 + c))
                printf '\0' | dd of="$QUEST" bs=1 seek="$n" conv=notrunc status=none
            fi
        done
        printf '\0' | dd of="$QUEST" bs=1 seek=$((400 + r * 20 + r)) conv=notrunc status=none
    done
}

# The clock of the play screen as MMSS, read by matching each digit place with the art's clock digits.
read_clock() {
    local shot=$1 place digit best value=""
    for place in 25 54 97 126; do
        convert "$shot" -crop "30x34+$place+613" +repage "$WORK/place.png"
        best=""
        for digit in 0 1 2 3 4 5 6 7 8 9; do
            [ -f "$WORK/digit$digit.png" ] ||
                convert "$SOURCE_DIR/assets/bitmaps/bitmap127.png" -crop "30x34+$((30 * digit))+80" +repage "$WORK/digit$digit.png"
            local diff
            diff=$(compare -metric AE "$WORK/place.png" "$WORK/digit$digit.png" null: 2>&1 || true)
            if [ "${diff%% *}" = 0 ]; then
                best=$digit
            fi
        done
        [ -n "$best" ] || fail "no clock digit at x $place in $shot"
        value=$value$best
    done
    echo "$value"
}

seconds_of() { echo $((10#${1:0:2} * 60 + 10#${1:2:2})); }

start_xvfb
prepare_game
[ -f "$QUEST" ] || write_test_quest

# ---- Title, menu, select, puzzle 000 solved ----
start_game
shot journey-01-title
click 430 350
shot journey-02-menu
click 315 175
shot journey-03-select
click 95 110
shot journey-04-play
# The shot comes a moment after the click; on a slow machine the clock may already read 00:01.
fresh=$(read_clock "$ARTEFACTS/journey-04-play.png")
[ "$fresh" = 0000 ] || [ "$fresh" = 0001 ] || fail "a fresh puzzle's clock reads $fresh, not 00:00"
solve_by_clicks 0
sleep 0.5
shot journey-05-solved
sleep 3.5
shot journey-06-congratulations
# The red word lies over the board at x 217..790, y 350..429.
red=$(convert "$ARTEFACTS/journey-06-congratulations.png" -crop 574x80+217+350 +repage \
    -fx "r > 0.6 && g < 0.35 && b < 0.35" -format "%[fx:mean]" info:)
awk -v red="$red" 'BEGIN { exit !(red > 0.05) }' || fail "no Congratulations over the board (red share $red)"
click 600 650
shot journey-07-select-cleared
[ -f "$GAME_DIR/data/save.dat" ] || fail "no data/save.dat after the clear"
[ "$(stat -c %s "$GAME_DIR/data/save.dat")" = 2611 ] || fail "data/save.dat is not 2611 bytes"
[ "$(byte_at "$GAME_DIR/data/save.dat" 0)" = 1 ] || fail "puzzle 000 is not recorded as cleared"
# The select screen shows the picture in place of the number: the thumbnail's cells at (75 + 2c, 90 + 2r).
for rc in "0 0" "5 5" "3 10" "10 3"; do
    set -- $rc
    want=white
    [ "$(byte_at "$QUEST" $(($1 * 20 + $2)))" = 0 ] && want=black
    got=$(pixel "$ARTEFACTS/journey-07-select-cleared.png" $((75 + 2 * $2)) $((90 + 2 * $1)))
    case "$want:$got" in
        black:*"(0,0,0)"* | white:*"(255,255,255)"*) ;;
        *) fail "thumbnail cell row $1 column $2 is $got, not $want" ;;
    esac
done
label=$(region_difference "$ARTEFACTS/journey-03-select.png" "$ARTEFACTS/journey-07-select-cleared.png" 40x40+75+90)
[ "${label%% *}" -gt 0 ] || fail "puzzle 000 still shows its number"

# ---- Puzzle 001: a few marks, a few seconds, suspend ----
click 145 110
for c in 0 1 2; do click "$(cell_x "$c")" "$(cell_y 0)" 1; done
for c in 5 6; do click "$(cell_x "$c")" "$(cell_y 7)" 3; done
sleep 3
move 145 110
shot journey-08-marked
marked_clock=$(read_clock "$ARTEFACTS/journey-08-marked.png")
[ "$(seconds_of "$marked_clock")" -ge 3 ] || fail "the clock did not run ($marked_clock)"
click 90 281
move 600 650
shot journey-09-select-suspended
[ -f "$GAME_DIR/tmp/data001.tmp" ] || fail "no tmp/data001.tmp after suspending"
[ "$(stat -c %s "$GAME_DIR/tmp/data001.tmp")" = 2423 ] || fail "tmp/data001.tmp is not 2423 bytes"
[ "$(byte_at "$GAME_DIR/data/save.dat" 1301)" = 1 ] || fail "puzzle 001 is not marked suspended in data/save.dat"
[ "$(byte_at "$GAME_DIR/data/save.dat" 0)" = 1 ] || fail "the clear of puzzle 000 was lost"
stored=$(printf '%02d%02d' "$(byte_at "$GAME_DIR/tmp/data001.tmp" 800)" "$(byte_at "$GAME_DIR/tmp/data001.tmp" 801)")
load=$(region_difference "$ARTEFACTS/journey-07-select-cleared.png" "$ARTEFACTS/journey-09-select-suspended.png" 46x46+122+87)
[ "${load%% *}" -gt 0 ] || fail "puzzle 001 does not show its LOAD frame"
key Escape
wait_game || fail "Escape did not end the game with 0"

# ---- Started again: resume puzzle 001 ----
start_game
click 430 350
click 315 175
move 600 650
shot journey-10-select-again
again=$(region_difference "$ARTEFACTS/journey-09-select-suspended.png" "$ARTEFACTS/journey-10-select-again.png" 500x500+70+85)
[ "${again%% *}" = 0 ] || fail "the select screen after a restart differs from before (${again%% *} pixels)"
click 145 110
move 145 110
shot journey-11-resumed
marks=$(region_difference "$ARTEFACTS/journey-08-marked.png" "$ARTEFACTS/journey-11-resumed.png" 480x480+359+199)
[ "${marks%% *}" = 0 ] || fail "the resumed board differs from the suspended one (${marks%% *} pixels)"
resumed_clock=$(read_clock "$ARTEFACTS/journey-11-resumed.png")
from=$(seconds_of "$stored")
now=$(seconds_of "$resumed_clock")
[ "$now" -ge "$from" ] && [ "$now" -le $((from + 5)) ] || fail "resumed clock $resumed_clock does not go on from $stored"
[ "$(byte_at "$GAME_DIR/data/save.dat" 1301)" = 0 ] || fail "resuming left puzzle 001 marked suspended"
key Escape
wait_game || fail "the second run did not end with 0"
echo "window journey test passed"
