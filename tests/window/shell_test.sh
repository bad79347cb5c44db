#!/usr/bin/env bash
# The real window: its client size, the frame counter, and Escape saving the position and exiting 0.
source "$(dirname "$0")/lib.sh"

start_xvfb
prepare_game
start_game
[ "$(client_size)" = "860x700" ] || fail "client area is $(client_size), not 860x700"
shot shell-counter-off
key Escape
wait_game || fail "Escape did not exit with 0"
[ -f "$GAME_DIR/data/win_xy.dat" ] || fail "Escape wrote no data/win_xy.dat"
[ "$(stat -c %s "$GAME_DIR/data/win_xy.dat")" = 8 ] || fail "data/win_xy.dat is not 8 bytes"

# With the counter switched on in data/fps.dat, the top-right digits appear.
printf '\x3c\x00\x00\x00\x01\x00\x00\x00' >"$GAME_DIR/data/fps.dat"
start_game
shot shell-counter-on
diff=$(region_difference "$ARTEFACTS/shell-counter-off.png" "$ARTEFACTS/shell-counter-on.png" 35x16+822+0)
[ "${diff%% *}" -gt 0 ] || fail "no frame counter in the top-right corner"
rest=$(region_difference "$ARTEFACTS/shell-counter-off.png" "$ARTEFACTS/shell-counter-on.png" 800x680+0+20)
[ "${rest%% *}" = 0 ] || fail "the counter changed more than its corner ($rest pixels)"
key Escape
wait_game || fail "second run did not exit with 0"

# Without a display the game says so and exits with 1.
out=$(cd "$GAME_DIR" && env -u DISPLAY -u WAYLAND_DISPLAY "$BINARY" 2>&1) && fail "started without a display"
code=$?
[ "$code" = 1 ] || fail "exit code $code without a display"
[ "$(printf '%s\n' "$out" | wc -l)" = 1 ] || fail "more than one line without a display: $out"
# Losing the display ends the game; it must not stay behind waiting on the dead connection.
start_game
kill "$XVFB_PID"
XVFB_PID=""
for _ in $(seq 1 50); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$GAME_PID" 2>/dev/null; then
    kill -9 "$GAME_PID"
    fail "the game outlived its display"
fi
GAME_PID=""
echo "window shell test passed"
