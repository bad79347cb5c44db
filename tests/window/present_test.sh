#!/usr/bin/env bash
# The real window shows every frame the game presents: after each frame of random play on the board,
# the window's pixels read back from the X server equal the frame (PRESENT_PROBE, built beside the game).
source "$(dirname "$0")/lib.sh"

[ -n "${PRESENT_PROBE:-}" ] || fail "PRESENT_PROBE names no program"
prepare_game
start_xvfb
"$PRESENT_PROBE" "$GAME_DIR" || fail "the window did not show every presented frame"
