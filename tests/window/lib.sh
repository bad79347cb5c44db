# Real-window test harness: a private Xvfb, a temporary copy of the game folder, the real binary,
# xdotool for input and screenshots of the window. Sourced by tests/window/*_test.sh, which are run
# by ctest as: script BINARY GAME_FOLDER ARTEFACT_FOLDER.
set -euo pipefail

BINARY=$1
GAME_SOURCE=$2
ARTEFACTS=$3
mkdir -p "$ARTEFACTS"
WORK=$(mktemp -d /tmp/numorika-window-XXXXXX)
GAME_DIR=$WORK/game
XVFB_PID=""
GAME_PID=""
WID=""

cleanup() {
    [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A fresh copy of the shipped game folder: quest files and sounds, empty data/ and tmp/.
prepare_game() {
    rm -rf "$GAME_DIR"
    mkdir -p "$GAME_DIR/data" "$GAME_DIR/tmp" "$GAME_DIR/quest" "$GAME_DIR/wave"
    cp "$GAME_SOURCE"/wave/*.wav "$GAME_DIR/wave/"
    cp "$GAME_SOURCE"/quest/*.dat "$GAME_DIR/quest/" 2>/dev/null || true
}

start_xvfb() {
    local fifo=$WORK/displayfd
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    XVFB_PID=$!
    local number
    read -r -t 20 number <"$fifo" || fail "Xvfb did not start"
    export DISPLAY=":$number"
}

# Starts the game in the game folder and waits for its window, found by process id.
start_game() {
    (cd "$GAME_DIR" && SDL_AUDIODRIVER=dummy exec "$BINARY") &
    GAME_PID=$!
    wait_for_window
}

# Waits for the window of the game started as GAME_PID.
wait_for_window() {
    for _ in $(seq 1 100); do
        WID=$(xdotool search --pid "$GAME_PID" 2>/dev/null | head -n 1 || true)
        if [ -n "$WID" ] && xwininfo -id "$WID" 2>/dev/null | grep -q "Map State: IsViewable"; then
            sleep 0.3
            return 0
        fi
        sleep 0.1
    done
    fail "no window appeared"
}

# Waits for the game to end and returns its exit code.
wait_game() {
    local code=0
    for _ in $(seq 1 100); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.1
    done
    wait "$GAME_PID" || code=$?
    GAME_PID=""
    return $code
}

client_size() { xwininfo -id "$WID" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }

# Window-relative input: moves, clicks (1 left, 3 right) and keys.
move() { xdotool mousemove --window "$WID" "$1" "$2"; sleep 0.05; }
click() {
    move "$1" "$2"
    xdotool mousedown "${3:-1}"; sleep 0.05; xdotool mouseup "${3:-1}"; sleep 0.1
}
key() { xdotool key --window "$WID" "$1"; sleep 0.15; }

# Saves the window's picture as ARTEFACTS/NAME.png after the next frames have been shown.
shot() {
    sleep 0.25
    import -window "$WID" "$ARTEFACTS/$1.png"
}

# Number of pixels that differ between two screenshots inside a rectangle WxH+X+Y.
region_difference() {
    convert "$1" -crop "$3" +repage "$WORK/a.png"
    convert "$2" -crop "$3" +repage "$WORK/b.png"
    compare -metric AE "$WORK/a.png" "$WORK/b.png" null: 2>&1 || true
}

# Byte N of a file, as a decimal number.
byte_at() { od -An -tu1 -j "$2" -N 1 "$1" | tr -d ' '; }

# The window position of the centre of board cell (column, row), 0-based.
cell_x() { echo $((359 + 24 * $1 + 11)); }
cell_y() { echo $((199 + 24 * $1 + 11)); }

# Solves puzzle N of the quest file $QUEST by clicking: the left button on every picture cell, the right
# button on every other. One xdotool run per row keeps it quick; each press lands on its own cell.
solve_by_clicks() {
    local n=$1 r c args
    mapfile -t cells < <(od -An -tu1 -v -w1 -j $((n * 400)) -N 400 "$QUEST" | tr -d ' ')
    for r in $(seq 0 19); do
        args=()
        for c in $(seq 0 19); do
            local button=3
            [ "${cells[$((r * 20 + c))]}" = 0 ] && button=1
            args+=(mousemove --window "$WID" "$(cell_x "$c")" "$(cell_y "$r")" click --delay 1 "$button")
        done
        xdotool "${args[@]}"
    done
}
