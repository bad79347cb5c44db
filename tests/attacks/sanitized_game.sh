#!/usr/bin/env bash
# The sanitizer build of the real game under Xvfb: started, clicked through the menu and a puzzle,
# closed with Escape. It must exit 0 with no sanitizer report (the system libraries' own caches are
# suppressed by the build itself). Args: BINARY GAME_FOLDER ARTEFACT_FOLDER.
source "$(dirname "$0")/../window/lib.sh"

start_xvfb
prepare_game
(cd "$GAME_DIR" && SDL_AUDIODRIVER=dummy exec "$BINARY" 2>"$WORK/stderr") &
GAME_PID=$!
for _ in $(seq 1 300); do
    WID=$(xdotool search --pid "$GAME_PID" 2>/dev/null | head -n 1 || true)
    [ -n "$WID" ] && xwininfo -id "$WID" 2>/dev/null | grep -q "Map State: IsViewable" && break
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended at start: $(cat "$WORK/stderr")"
    sleep 0.1
done
[ -n "$WID" ] || fail "no window appeared"
sleep 0.5
for point in "430 400" "430 300" "200 300" "500 400" "700 650" "430 400"; do
    # shellcheck disable=SC2086
    click $point
done
shot sanitized-game
key Escape
code=0
wait_game || code=$?
if grep -q "Sanitizer\|runtime error" "$WORK/stderr" && grep -v "Suppressions used\|count  *bytes template\|^ *[0-9]* *[0-9]* lib\|^-*$" "$WORK/stderr" | grep -q "ERROR\|runtime error"; then
    cat "$WORK/stderr" >&2
    fail "the sanitizers reported a fault"
fi
[ "$code" = 0 ] || { cat "$WORK/stderr" >&2; fail "the sanitizer build exited with $code"; }
echo "  the sanitizer build of the game exited 0 with no report"
