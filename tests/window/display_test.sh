#!/usr/bin/env bash
# Opening the display: a display that comes up only after the game was started (as a swamped X server
# refuses connections for a moment) is waited for; one that never comes is named in the one-line
# message, with no unrelated error quoted.
source "$(dirname "$0")/lib.sh"

prepare_game
number=""
for n in $(seq $((100 + $$ % 400)) 599); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then number=$n; break; fi
done
[ -n "$number" ] || fail "no free display number"
export DISPLAY=":$number"

(cd "$GAME_DIR" && SDL_AUDIODRIVER=dummy exec "$BINARY" 2>"$WORK/late.err") &
GAME_PID=$!
sleep 1
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 1 100); do
    WID=$(xdotool search --pid "$GAME_PID" 2>/dev/null | head -n 1 || true)
    [ -n "$WID" ] && break
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game gave up before the display came: $(cat "$WORK/late.err")"
    sleep 0.1
done
[ -n "$WID" ] || fail "no window on the display that came late"
sleep 0.3
key Escape
wait_game || fail "the late-display run did not exit with 0"
kill "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null || true
XVFB_PID=""

# A display that never comes: exit 1 and one line that names it.
for _ in $(seq 1 50); do [ -e "/tmp/.X11-unix/X$number" ] || break; sleep 0.1; done
out=$(cd "$GAME_DIR" && SDL_AUDIODRIVER=dummy "$BINARY" 2>&1) && fail "started without a display"
code=$?
[ "$code" = 1 ] || fail "exit code $code without a display"
[ "$(printf '%s\n' "$out" | grep -c numorika:)" = 1 ] || fail "not one message: $out"
printf '%s\n' "$out" | grep -q "cannot connect to the X display \"$DISPLAY\"" || fail "the message does not name the display: $out"
printf '%s\n' "$out" | grep -qi "devindex\|audio" && fail "the message quotes an unrelated error: $out"
echo "window display test passed"
