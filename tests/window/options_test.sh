#!/usr/bin/env bash
# The option screens in the real window: a Settings row toggled and found in data/save.dat, the frame rate
# set to 30 and found in data/fps.dat, and the screen showing 30 in effect after the game starts again.
source "$(dirname "$0")/lib.sh"

# A pixel of a screenshot whose red clearly outweighs its green and blue.
red_pixels() {
    convert "$1" -crop "$2" +repage -fx '(r > 0.55 && g < 0.4 && b < 0.4) ? 1 : 0' -format '%[fx:round(mean*w*h)]' info:
}

# Main menu bullets (x 304..326): entry 1 Settings at y 210, entry 2 Resolution at 260, entry 3 FrameRate at 310.
MENU_X=315
SETTINGS_Y=225
RESOLUTION_Y=275
FRAMERATE_Y=325

start_xvfb
prepare_game
start_game
click 430 350                          # the title gives way to the menu
shot options-menu
click $MENU_X $SETTINGS_Y
shot options-settings-before
[ ! -e "$GAME_DIR/data/save.dat" ] || fail "data/save.dat written before any change"

# Row 0, 小さなイラスト絵の表示を: its bullet at (160, 180); the illustration goes from shown (1) to hidden (0).
click 175 195
shot options-settings-after
[ -f "$GAME_DIR/data/save.dat" ] || fail "the Settings change wrote no data/save.dat"
[ "$(stat -c %s "$GAME_DIR/data/save.dat")" = 2611 ] || fail "data/save.dat is not 2611 bytes"
[ "$(byte_at "$GAME_DIR/data/save.dat" 2602)" = 0 ] || fail "data/save.dat does not hold the hidden illustration"
[ "$(byte_at "$GAME_DIR/data/save.dat" 2603)" = 1 ] || fail "the clock option changed too"
diff=$(region_difference "$ARTEFACTS/options-settings-before.png" "$ARTEFACTS/options-settings-after.png" 120x30+430+180)
[ "${diff%% *}" -gt 0 ] || fail "the row's value text did not change on screen"
rest=$(region_difference "$ARTEFACTS/options-settings-before.png" "$ARTEFACTS/options-settings-after.png" 860x480+0+220)
[ "${rest%% *}" = 0 ] || fail "rows below the toggled one changed ($rest pixels)"

click 600 600 3                        # right press: back to the menu
shot options-menu-again
diff=$(region_difference "$ARTEFACTS/options-menu.png" "$ARTEFACTS/options-menu-again.png" 860x700+0+0)
[ "${diff%% *}" = 0 ] || fail "the right press did not return to the menu"

click $MENU_X $RESOLUTION_Y
shot options-resolution
click 600 600 3

click $MENU_X $FRAMERATE_Y
shot options-framerate-60
[ "$(red_pixels "$ARTEFACTS/options-framerate-60.png" 140x30+180+360)" -gt 0 ] || fail "60 is not shown in red"
[ "$(red_pixels "$ARTEFACTS/options-framerate-60.png" 70x30+180+320)" = 0 ] || fail "30 is red before it was chosen"
click 195 335                          # the 30 bullet at (180, 320)
shot options-framerate-30
[ "$(red_pixels "$ARTEFACTS/options-framerate-30.png" 70x30+180+320)" -gt 0 ] || fail "30 is not shown in red"
[ "$(red_pixels "$ARTEFACTS/options-framerate-30.png" 140x30+180+360)" = 0 ] || fail "60 is still red"
[ ! -e "$GAME_DIR/data/fps.dat" ] || fail "data/fps.dat written before leaving the screen"
click 600 600 3
sleep 0.2
[ -f "$GAME_DIR/data/fps.dat" ] || fail "leaving FrameRate wrote no data/fps.dat"
[ "$(od -An -tu4 -N 8 "$GAME_DIR/data/fps.dat" | xargs)" = "30 0" ] || fail "data/fps.dat holds $(od -An -tu4 -N 8 "$GAME_DIR/data/fps.dat" | xargs), not 30 0"
key Escape
wait_game || fail "Escape did not exit with 0"

# The next start reads both files: 30 is in effect and the illustration option stays hidden.
start_game
click 430 350
click $MENU_X $FRAMERATE_Y
move 195 335                           # the pointer where it was when 30 was chosen
shot options-framerate-restarted
diff=$(region_difference "$ARTEFACTS/options-framerate-30.png" "$ARTEFACTS/options-framerate-restarted.png" 860x700+0+0)
[ "${diff%% *}" = 0 ] || fail "after a restart the FrameRate screen differs ($diff pixels)"
click 600 600 3
click $MENU_X $SETTINGS_Y
move 175 195
shot options-settings-restarted
diff=$(region_difference "$ARTEFACTS/options-settings-after.png" "$ARTEFACTS/options-settings-restarted.png" 700x600+0+100)
[ "${diff%% *}" = 0 ] || fail "after a restart the Settings screen differs ($diff pixels)"
key Escape
wait_game || fail "the second run did not exit with 0"
echo "window options test passed"
