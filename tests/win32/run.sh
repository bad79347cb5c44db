#!/usr/bin/env bash
# The Windows build's tests: cross-builds the programs and the unit tests, writes the player's folder,
# makes a private Wine prefix in a temporary folder (with "ＭＳ Ｐゴシック" replaced by the installed
# Monapo, the face the Linux build's alias rules choose, and Meiryo by IPA P Gothic), runs the unit and screen tests under Wine with
# no display, then the real-window journey under Wine and Xvfb. Called by test.sh after the native build.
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

TEMP=$(mktemp -d /tmp/numorika-wine-XXXXXX)
trap 'WINEPREFIX=$TEMP/prefix wineserver -k 2>/dev/null || true; rm -rf "$TEMP"' EXIT
export WINEPREFIX=$TEMP/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winealsa.drv,winepulse.drv=d" LANG=C.UTF-8
unset DISPLAY
start=$SECONDS
wine wineboot -i >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'ＭＳ Ｐゴシック' /d Monapo /f >/dev/null
# One of the gothics the text falls back to, for the test of a face that is not installed.
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Meiryo /d IPAPGothic /f >/dev/null
wineserver -w
echo "Wine prefix made in $((SECONDS - start)) s"

echo "Unit and screen tests of the Windows build under Wine (no display)"
# Two shards side by side; each writes its own log, shown when it fails.
pids=()
for shard in 0 1; do
    (cd "$WIN" && GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=$shard wine tests/numorika_tests.exe --gtest_brief=1 \
        >"$TEMP/shard$shard.log" 2>&1) &
    pids+=($!)
done
failed=0
for shard in 0 1; do
    if ! wait "${pids[$shard]}"; then
        cat "$TEMP/shard$shard.log"
        failed=1
    else
        grep -E "^\[  PASSED|^\[  SKIPPED" "$TEMP/shard$shard.log" | sed "s/^/shard $shard: /"
    fi
done
[ "$failed" = 0 ] || { echo "FAIL: unit tests under Wine" >&2; exit 1; }

echo "Composition cost under Wine"
(cd "$WIN/dist/numorika" && wine "$WIN/bench/numorika-bench-frame.exe" .)

bash "$ROOT/tests/win32/journey.sh" "$WIN/dist/numorika" "$ROOT/build/numorika" "$WIN/artefacts" "$WIN/bench/numorika-bench-win32-present.exe"
