#!/usr/bin/env bash
# The Windows build's tests: cross-builds the programs and the unit tests, writes the player's folder,
# makes a private Wine prefix in a temporary folder (with "ＭＳ Ｐゴシック" replaced by the installed
# Monapo, the face the Linux build's alias rules choose, and Meiryo by IPA P Gothic), runs the unit and
# screen tests under Wine with no display, then the real-window journey under Wine and Xvfb.
# Called by test.sh after the native build.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
source "$ROOT/scripts/deps.sh"
ensure_packages $BUILD_PACKAGES $TEST_PACKAGES $WINDOWS_BUILD_PACKAGES $WINDOWS_TEST_PACKAGES

WIN=$ROOT/build-win
TARGETS=(embed-bitmaps sjis-texts make-icon)
configure_and_build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
TARGETS=(numorika numorika-analyse numorika_tests numorika-bench-frame numorika-bench-win32-present)
configure_and_build "$WIN" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$ROOT/src/platform/win32/toolchain-mingw64.cmake" -DNUMORIKA_HOST_TOOLS="$ROOT/build"
"$ROOT/scripts/windows.sh" "$WIN/dist" | tail -n 1
for exe in numorika numorika-analyse; do
    strings -el "$WIN/dist/numorika/$exe.exe" | grep -qx "$exe.exe" || { echo "FAIL: $exe.exe has no version information" >&2; exit 1; }
done

TEMP=$(mktemp -d /tmp/numorika-wine-XXXXXX)
trap 'WINEPREFIX=$TEMP/prefix wineserver -k 2>/dev/null || true; rm -rf "$TEMP"' EXIT
export WINEPREFIX=$TEMP/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=C.UTF-8
# A machine without a sound card: ALSA's null device stands in, so PlaySound really plays.
export HOME=$TEMP/home
mkdir -p "$HOME"
echo 'pcm.!default { type null }' >"$HOME/.asoundrc"
unset DISPLAY
start=$SECONDS
wine wineboot -i >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'ＭＳ Ｐゴシック' /d Monapo /f >/dev/null
# One of the gothics the text falls back to, for the test of a face that is not installed.
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Meiryo /d IPAPGothic /f >/dev/null
wineserver -w
echo "Wine prefix made in $((SECONDS - start)) s"

echo "Unit and screen tests of the Windows build under Wine (no display)"
# Left out: one solver test (every 4 x 4 picture) that exercises no platform code and spends a minute in
# Wine's heap, against a quarter of a second natively, where it runs in the native build's tests.
(cd "$WIN" && wine tests/numorika_tests.exe --gtest_brief=1 --gtest_filter=-CompleteSolver.AgreesWithEveryFourByFourPicture)

echo "The analyser: the Windows program answers as the Linux one"
printf 'width 3\nheight 2\nrows\n3\n1\ncolumns\n1\n2\n1\n' >"$TEMP/u.non"
for args in "line|3 1|.....#.............." "check|u.non"; do
    IFS='|' read -r -a argv <<<"$args"
    want=$(cd "$TEMP" && "$ROOT/build/numorika-analyse" "${argv[@]}")
    got=$(cd "$TEMP" && wine "$WIN/dist/numorika/numorika-analyse.exe" "${argv[@]}" | tr -d '\r')
    [ "$got" = "$want" ] || { printf 'FAIL: numorika-analyse.exe %s gave\n%s\nnot\n%s\n' "$args" "$got" "$want" >&2; exit 1; }
done

echo "Composition cost under Wine"
(cd "$WIN/dist/numorika" && wine "$WIN/bench/numorika-bench-frame.exe" .)

# The Wine session of the runs above has no display; the window journey needs one that has.
wineserver -w
bash "$ROOT/tests/win32/journey.sh" "$WIN/dist/numorika" "$ROOT/build/numorika" "$WIN/artefacts" "$WIN/bench/numorika-bench-win32-present.exe"
