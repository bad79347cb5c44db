#!/usr/bin/env bash
# The picture maker in the real window, in a build with the extra menu entries (test.sh runs it on
# build-extra/): a picture drawn with the filled rectangle, the thick pen and the pen, saved to slot 0,
# cleared and loaded back, saved over bonus puzzle A00, played from the bonus entry to Congratulations,
# and the progress deleted. Run as: maker_journey.sh BINARY GAME_FOLDER ARTEFACT_FOLDER.
source "$(dirname "$0")/lib.sh"

QUEST=$GAME_DIR/quest/data010.dat
SLOT=$GAME_DIR/tmp/make000.tmp

# Main menu bullets (x 304..326): the bonus set at y 500, DeleteSave at 550, the maker at 600.
MENU_X=315
# Palette squares (30 x 30 from their top-left): filled rectangle (245, 57), thick pen (210, 127), pen (245, 127).
FILLED_RECTANGLE="260 72"
THICK_PEN="225 142"
PEN="260 142"
# The maker's buttons at x 17..163: やり直す y 222, セーブする y 308, ロードする y 351.
CLEAR_BUTTON="90 238"
SAVE_BUTTON="90 324"
LOAD_BUTTON="90 367"
NEUTRAL="600 120"  # over nothing that reacts

cell() { click "$(cell_x "$1")" "$(cell_y "$2")"; }

# The picture as the quest and slot files hold it: 0 for a picture cell, 1 for the others. Rows 0..4 are
# the filled rectangle, the 3 x 3 block around column 10, row 12 the thick pen, column 3 of row 17 the pen.
expected_picture() {
    local r c
    for r in $(seq 0 19); do
        for c in $(seq 0 19); do
            if [ "$r" -le 4 ] || { [ "$r" -ge 11 ] && [ "$r" -le 13 ] && [ "$c" -ge 9 ] && [ "$c" -le 11 ]; } ||
                { [ "$r" = 17 ] && [ "$c" = 3 ]; }; then
                printf 0
            else
                printf 1
            fi
        done
    done
}
picture_of() { od -An -tu1 -v -w1 -j "${2:-0}" -N 400 "$1" | tr -d ' \n'; }

start_xvfb
prepare_game
[ -f "$QUEST" ] || fail "the game folder has no bonus quest file data010.dat"
start_game
click 430 350
shot maker-01-menu
click $MENU_X 615
shot maker-02-editor-empty

# Draw: a filled rectangle over rows 0..4 (two clicks), a thick-pen dab, a pen dot.
click $FILLED_RECTANGLE
cell 0 0
cell 19 4
click $THICK_PEN
cell 10 12
click $PEN
cell 3 17
move $NEUTRAL
shot maker-03-drawn

# Save to slot 0; the screen stays open.
click $SAVE_BUTTON
shot maker-04-save-screen
click 95 630
sleep 0.2
[ -f "$SLOT" ] && [ "$(stat -c %s "$SLOT")" = 400 ] || fail "slot 0 was not written as a 400-byte file"
[ "$(picture_of "$SLOT")" = "$(expected_picture)" ] || fail "slot 0 does not hold the drawn picture"

# Over bonus puzzle A00: the set button of the first bonus set, then the first thumbnail.
before=$(md5sum <"$QUEST")
click 750 120
click 95 110
sleep 0.2
[ "$(stat -c %s "$QUEST")" = 40000 ] || fail "data010.dat is no longer 40000 bytes"
[ "$(picture_of "$QUEST" 0)" = "$(expected_picture)" ] || fail "bonus puzzle A00 does not hold the drawn picture"
[ "$(md5sum <"$QUEST")" != "$before" ] || fail "data010.dat did not change"
shot maker-05-saved
click 600 600 3                          # right press: back to the editor

# Clear, then load slot 0 back: the editor shows the same picture and clues as before.
click $CLEAR_BUTTON
move $NEUTRAL
shot maker-06-cleared
diff=$(region_difference "$ARTEFACTS/maker-03-drawn.png" "$ARTEFACTS/maker-06-cleared.png" 860x500+0+190)
[ "${diff%% *}" -gt 0 ] || fail "やり直す did not clear the picture"
click $LOAD_BUTTON
shot maker-07-load-screen
click 95 630
move $NEUTRAL
shot maker-08-loaded
diff=$(region_difference "$ARTEFACTS/maker-03-drawn.png" "$ARTEFACTS/maker-08-loaded.png" 860x700+0+0)
[ "${diff%% *}" = 0 ] || fail "the loaded picture differs from the drawn one ($diff pixels)"

# Play the new A00 from the bonus entry to Congratulations.
key Return
click 430 350
click $MENU_X 515
shot maker-09-bonus-select
click 95 110
shot maker-10-play
solve_by_clicks "$QUEST" 0 strips
sleep 3.5
shot maker-11-congratulations
congratulations_shown "$ARTEFACTS/maker-11-congratulations.png"
click 600 650
sleep 0.2
[ "$(byte_at "$GAME_DIR/data/save.dat" 1000)" = 1 ] || fail "bonus puzzle A00 is not recorded as cleared"

# Delete the progress.
key Return
click 430 350
click $MENU_X 565
shot maker-12-delete
click 205 385
shot maker-13-deleted
[ "$(stat -c %s "$GAME_DIR/data/save.dat")" = 2611 ] || fail "data/save.dat is not 2611 bytes after deleting"
[ "$(head -c 2600 "$GAME_DIR/data/save.dat" | tr -d '\0' | wc -c)" = 0 ] || fail "progress is left after deleting"
diff=$(region_difference "$ARTEFACTS/maker-12-delete.png" "$ARTEFACTS/maker-13-deleted.png" 300x30+220+370)
[ "${diff%% *}" -gt 0 ] || fail "the screen does not confirm the deletion"
key Escape
wait_game || fail "Escape did not exit with 0"
echo "window maker journey passed"
