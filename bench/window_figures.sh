#!/usr/bin/env bash
# Real-window figures under Xvfb: time from start to a mapped window (its first frame follows at
# once), and the CPU share of the idle game at the 60 setting over 10 seconds.
# Usage: bench/window_figures.sh BUILD/numorika GAME_FOLDER
set -euo pipefail
BINARY=$(realpath "$1")
GAME=$(realpath "$2")
WORK=$(mktemp -d)
trap 'kill $GAME_PID $XVFB_PID 2>/dev/null; rm -rf "$WORK"' EXIT
mkfifo "$WORK/fd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/fd" >/dev/null 2>&1 &
XVFB_PID=$!
read -r number <"$WORK/fd"
export DISPLAY=":$number"
cp -r "$GAME" "$WORK/game"
rm -f "$WORK/game/data/"*.dat

start=$(date +%s%N)
(cd "$WORK/game" && SDL_AUDIODRIVER=dummy exec "$BINARY") &
GAME_PID=$!
until xwininfo -root -tree 2>/dev/null | grep -q '860x700'; do sleep 0.002; done
mapped=$(date +%s%N)
echo "start to mapped window: $(( (mapped - start) / 1000000 )) ms  (goal < 100 ms)"

sleep 1
ticks() { awk '{print $14 + $15}' "/proc/$GAME_PID/stat"; }
t0=$(ticks)
sleep 10
t1=$(ticks)
hz=$(getconf CLK_TCK)
echo "idle CPU at the 60 setting: $(awk -v d=$((t1 - t0)) -v hz="$hz" 'BEGIN {printf "%.2f", 100 * d / hz / 10}') % of a core  (goal < 3 %)"
