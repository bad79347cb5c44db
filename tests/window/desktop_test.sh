#!/usr/bin/env bash
# How the window meets the desktop: both caption properties, the arrow cursor, the frame counter at
# 64 and 32 frames a second, and a start without a sound device that says so in one plain line.
source "$(dirname "$0")/lib.sh"
PROBE=${CURSOR_PROBE:?the cursor probe helper}
DIGITS=$GAME_SOURCE/../assets/bitmaps/bitmap125.png

# The number the frame counter shows in a screenshot: each digit's block at (822 + 11i, 0) compared
# with the small digits of bitmap 125 (the first 11 columns of the first two, which the next covers).
counter_in() {
    local shot=$1 number="" i d width
    for i in 0 1 2; do
        width=$([ $i -lt 2 ] && echo 11 || echo 13)
        convert "$shot" -crop "${width}x16+$((822 + 11 * i))+0" +repage "$WORK/digit.png"
        for d in 0 1 2 3 4 5 6 7 8 9 none; do
            [ $d = none ] && { echo "unreadable"; return; }
            convert "$DIGITS" -crop "${width}x16+$((20 * d))+50" +repage "$WORK/ref.png"
            [ "$(compare -metric AE "$WORK/digit.png" "$WORK/ref.png" null: 2>&1 || true)" = 0 ] && break
        done
        number=$number$d
    done
    echo $((10#$number))
}

start_xvfb
prepare_game

# No sound device: the game starts, plays silently and says so once, without the library's complaints.
# (ALSA_CARD names a card that no machine has, so the sound library fails as with no card at all.)
GAME_AUDIO=alsa ALSA_CARD=numorika-no-such-card GAME_STDERR=$WORK/stderr start_game

# Both caption properties: the UTF-8 one, and the legacy name as compound text (JIS X 0208 in the right half).
[ "$(xprop -id "$WID" -notype _NET_WM_NAME)" = '_NET_WM_NAME = "ヌモリカ"' ] || fail "_NET_WM_NAME: $(xprop -id "$WID" _NET_WM_NAME)"
xprop -id "$WID" WM_NAME | grep -q '^WM_NAME(COMPOUND_TEXT) = ' || fail "WM_NAME is not compound text: $(xprop -id "$WID" WM_NAME)"
expected="0x1b, 0x24, 0x29, 0x42, $(printf 'ヌモリカ' | iconv -f UTF-8 -t EUC-JP | od -An -tx1 | xargs | sed 's/\([0-9a-f][0-9a-f]\)/0x\1,/g; s/,$//')"
[ "$(xprop -id "$WID" -notype -f WM_NAME 8x WM_NAME)" = "WM_NAME = $expected" ] ||
    fail "WM_NAME holds $(xprop -id "$WID" -notype -f WM_NAME 8x WM_NAME), not $expected"

# The cursor: over the window an arrow (its hot spot near the top-left corner), unlike the root's cross.
xdotool mousemove 1200 1000; sleep 0.3
read -r rw rh rx ry rhash < <("$PROBE")
move 430 350; sleep 0.3
read -r ww wh wx wy whash < <("$PROBE")
echo "cursor over the root: ${rw}x$rh hot $rx,$ry; over the window: ${ww}x$wh hot $wx,$wy"
[ "$whash" != "$rhash" ] || fail "the window shows the root window's cursor"
[ $((wx * 4)) -lt "$ww" ] && [ $((wy * 4)) -lt "$wh" ] || fail "the window's cursor is not an arrow (hot spot $wx,$wy of ${ww}x$wh)"

key Escape
wait_game || fail "Escape did not exit with 0"
lines=$(grep -c . "$WORK/stderr" || true)
[ "$lines" -le 1 ] || fail "a start without sound printed $lines lines: $(cat "$WORK/stderr")"
[ "$lines" = 0 ] || grep -q "plays without sound" "$WORK/stderr" || fail "unexpected output: $(cat "$WORK/stderr")"

# The frame counter at each setting: 64 or 32 frames a second (its integer division over a little
# more than a second reads one less on some updates; a busy machine may drop a frame more).
for setting in "60 60 64" "30 30 32"; do
    read -r rate low high <<<"$setting"
    low=$((low == 60 ? 61 : 30))
    printf "\\x$(printf %02x "$rate")\\0\\0\\0\\x01\\0\\0\\0" >"$GAME_DIR/data/fps.dat"
    start_game
    sleep 2.2
    for n in 1 2; do
        shot "counter-$rate-$n"
        shown=$(counter_in "$ARTEFACTS/counter-$rate-$n.png")
        echo "the $rate setting: the counter reads $shown"
        [ "$shown" != unreadable ] && [ "$shown" -ge "$low" ] && [ "$shown" -le "$high" ] ||
            fail "at the $rate setting the counter reads $shown, not $low..$high"
        sleep 1.1
    done
    key Escape
    wait_game || fail "Escape did not exit with 0"
done
echo "window desktop test passed"
