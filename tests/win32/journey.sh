#!/usr/bin/env bash
# The Windows build's real-window journey under Wine and Xvfb, driven with xdotool: title, menu,
# select, puzzle 000 solved by clicks, Congratulations, back to select with the puzzle cleared and
# data/save.dat holding the flag; then puzzle 001 marked, its board compared pixel for pixel with the
# Linux build's frame of the same state, and Escape, which writes data/win_xy.dat and exits with 0.
# Also prints the start-up time, the idle CPU share at the 60 setting and the presentation figures.
# Arguments: PLAYER_FOLDER LINUX_BINARY ARTEFACT_FOLDER PRESENT_BENCH; WINEPREFIX is set up by run.sh.
DIST=$(realpath "$1")
LINUX_BINARY=$(realpath "$2")
PRESENT_BENCH=$(realpath "$4")
set -- "$DIST/numorika.exe" "$DIST" "$3"
source "$(dirname "$0")/../window/lib.sh"

cleanup() {
    [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
    wineserver -k 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}

QUEST=$GAME_DIR/quest/data000.dat

# Wine reads keys from the focused window; xdotool's events sent to one window would be ignored.
key() { xdotool windowfocus --sync "$WID" 2>/dev/null || true; xdotool key "$1"; sleep 0.2; }

# Waits for the window of the program started as GAME_PID (or, under Wine, the one titled ヌモリカ); sets WID and STARTUP_MS.
wait_window() {
    local t0=$1
    for _ in $(seq 1 300); do
        # Wine has hidden windows of its own; the game's is the one shown.
        for id in $( (xdotool search --pid "$GAME_PID" || xdotool search --name 'ヌモリカ') 2>/dev/null); do
            if xwininfo -id "$id" 2>/dev/null | grep -q "Map State: IsViewable"; then
                WID=$id
                STARTUP_MS=$(( $(date +%s%3N) - t0 ))
                sleep 0.5
                return 0
            fi
        done
        kill -0 "$GAME_PID" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

# Starts a program in a folder and waits for its window. A start that fails before any window (the
# X server refusing a connection on a busy machine) is tried once more, and said.
start_program() {
    local folder=$1 t0 attempt
    shift
    for attempt in 1 2; do
        t0=$(date +%s%3N)
        (cd "$folder" && SDL_AUDIODRIVER=dummy exec "$@") &
        GAME_PID=$!
        wait_window "$t0" && return 0
        kill "$GAME_PID" 2>/dev/null || true
        wait "$GAME_PID" 2>/dev/null || true
        echo "no window from $* on attempt $attempt" >&2
    done
    fail "no window of $* appeared"
}

start_wine_game() { start_program "$GAME_DIR" wine numorika.exe; }
start_linux_game() { start_program "$1" "$LINUX_BINARY"; }

# CPU time (user + system, in clock ticks) of a process.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# From the title to puzzle 001 with three cells filled and two crossed, the pointer off the board.
mark_puzzle_001() {
    click 430 350
    click 315 175
    click 145 110
    for c in 0 1 2; do click "$(cell_x "$c")" "$(cell_y 0)" 1; done
    for c in 5 6; do click "$(cell_x "$c")" "$(cell_y 7)" 3; done
    move 20 20
}

# Wide enough for the scale 1 window (1290 x 1050 client) at the end.
start_xvfb 1920x1200
prepare_game
cp "$DIST"/*.exe "$GAME_DIR/"

# ---- The Linux frame of the state compared below ----
LINUX_GAME=$WORK/linux-game
mkdir -p "$LINUX_GAME/data" "$LINUX_GAME/tmp"
cp -r "$GAME_DIR/quest" "$GAME_DIR/wave" "$LINUX_GAME/"
start_linux_game "$LINUX_GAME"
mark_puzzle_001
shot win32-00-linux-marked
key Escape
wait_game || fail "the Linux build did not end with 0"

# ---- The Windows build: title, menu, select, puzzle 000 solved ----
start_wine_game
echo "start to first frame under Wine (window shown): $STARTUP_MS ms"
[ "$(client_size)" = 860x700 ] || fail "the client area is $(client_size), not 860x700"
# The icon of the program's resources reaches the window (its 32-pixel image: the picture the program
# would fall back to has only 64).
xprop -id "$WID" _NET_WM_ICON | grep -q "Icon (32 x 32)" || fail "the window does not show the resource icon"
shot win32-01-title
click 430 350
shot win32-02-menu
click 315 175
shot win32-03-select
click 95 110
shot win32-04-play
# Idle at the 60 setting: the play screen with the clock running, nothing moving.
wine_pid=$GAME_PID
server_pid=""
for comm in /proc/[0-9]*/comm; do
    pid=${comm#/proc/}
    pid=${pid%/comm}
    case "$(cat "$comm" 2>/dev/null)" in wineserver*) ;; *) continue ;; esac
    grep -qz "^WINEPREFIX=$WINEPREFIX\$" "/proc/$pid/environ" 2>/dev/null && server_pid=$pid
done
if [ -n "$wine_pid" ] && [ -n "$server_pid" ]; then
    a=$(cpu_ticks "$wine_pid"); s=$(cpu_ticks "$server_pid")
    sleep 5
    b=$(cpu_ticks "$wine_pid"); t=$(cpu_ticks "$server_pid")
    hz=$(getconf CLK_TCK)
    awk -v g=$((b - a)) -v w=$((t - s)) -v hz="$hz" \
        'BEGIN { printf "idle CPU at the 60 setting (play screen, 5 s): game %.1f %%, wineserver %.1f %%\n", 100 * g / hz / 5, 100 * w / hz / 5 }'
fi
solve_by_clicks "$QUEST" 0
sleep 4
shot win32-05-congratulations
congratulations_shown "$ARTEFACTS/win32-05-congratulations.png"
click 600 650
shot win32-06-select-cleared
expect_puzzle_000_saved
label=$(region_difference "$ARTEFACTS/win32-03-select.png" "$ARTEFACTS/win32-06-select-cleared.png" 40x40+75+90)
[ "${label%% *}" -gt 0 ] || fail "puzzle 000 still shows its number on the select screen"
ls "$GAME_DIR"/data/*.tmp-* >/dev/null 2>&1 && fail "a temporary file was left in data/"

# ---- Puzzle 001 marked: its board and clues match the Linux frame pixel for pixel ----
key Return
mark_puzzle_001
shot win32-07-marked
# The cells with the column clues above them, and the row clues.
for area in 480x680+359+0 179x480+180+199; do
    board=$(region_difference "$ARTEFACTS/win32-00-linux-marked.png" "$ARTEFACTS/win32-07-marked.png" $area)
    [ "${board%% *}" = 0 ] || fail "the Windows board ($area) differs from the Linux one in ${board%% *} pixels"
done
clues=$(region_difference "$ARTEFACTS/win32-00-linux-marked.png" "$ARTEFACTS/win32-07-marked.png" 840x680+0+0)
echo "whole frame against Linux: ${clues%% *} pixels differ (the overlay texts, rasterised by GDI)"
rm -f "$GAME_DIR/data/win_xy.dat"
key Escape
wait_game || fail "Escape did not end the Windows build with 0"
[ -f "$GAME_DIR/data/win_xy.dat" ] || fail "Escape did not write data/win_xy.dat"

# ---- A folder that cannot be written: the game keeps its files in %APPDATA%\numorika ----
mv "$GAME_DIR/data" "$GAME_DIR/data.kept"
echo "not a folder" >"$GAME_DIR/data"
start_wine_game
key Escape
wait_game || fail "the game in the application data did not end with 0"
roaming=$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/numorika 2>/dev/null | head -n 1)
[ -n "$roaming" ] || fail "no numorika folder in the application data"
[ -f "$roaming/data/win_xy.dat" ] || fail "Escape did not write win_xy.dat in the application data"
[ -d "$roaming/tmp" ] || fail "no tmp folder in the application data"
cmp -s "$roaming/quest/data000.dat" "$GAME_DIR/quest/data000.dat" || fail "quest/ was not copied to the application data"
[ "$(cat "$GAME_DIR/data")" = "not a folder" ] || fail "the program's folder was written"

# ---- Scale 1 from a hand-written data\win_size.dat: the 1290 x 1050 client, clicks mapped back ----
rm "$GAME_DIR/data"
mv "$GAME_DIR/data.kept" "$GAME_DIR/data"
printf '\001\000\000\000' >"$GAME_DIR/data/win_size.dat"
start_wine_game
[ "$(client_size)" = 1290x1050 ] || fail "the scale 1 client area is $(client_size), not 1290x1050"
shot win32-08-scale1-title
click 645 525
shot win32-09-scale1-menu
menu=$(region_difference "$ARTEFACTS/win32-08-scale1-title.png" "$ARTEFACTS/win32-09-scale1-menu.png" 1290x1050+0+0)
[ "${menu%% *}" -gt 1000 ] || fail "a click at the scaled title's centre did not open the menu"
key Escape
wait_game || fail "the scale 1 window did not end with 0"

# ---- Presentation figures in a real window ----
(cd "$GAME_DIR" && wine "$PRESENT_BENCH" .)
echo "Windows window journey passed"
