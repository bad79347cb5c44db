#!/usr/bin/env bash
# The attacks kept in the project, run by test.sh after the build/ and build-sanitize/ stages:
#   1. libFuzzer on every file the game loads (fuzz/run.sh, a clang build in build-fuzz/);
#   2. the read-only-folder and full-disk tests as a user who is not root;
#   3. the sanitizer build of the real game started, played and closed: it must exit 0;
#   4. a random-input soak of the headless game under the sanitizers, then in the release build with
#      its resident memory watched for growth.
# Longer runs: FUZZ_SECONDS=600 SOAK_SECONDS=1200 tests/attacks/run.sh  (see fuzz/run.sh for more)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
source "$ROOT/scripts/deps.sh"
ensure_packages $ATTACK_PACKAGES
FUZZ_SECONDS=${FUZZ_SECONDS:-10}
SOAK_SECONDS=${SOAK_SECONDS:-20}
SANITIZER_ENV=(ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$ROOT/tests/lsan.supp"
               UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1)
ninja -C "$ROOT/build" numorika-soak numorika_tests >/dev/null
ninja -C "$ROOT/build-sanitize" numorika numorika-soak >/dev/null

echo "Fuzzing every file the game loads, $FUZZ_SECONDS s each"
"$ROOT/fuzz/run.sh" "$FUZZ_SECONDS" 2

echo "Read-only folders and a full disk, as a user who is not root"
TESTS=$ROOT/build/tests/numorika_tests
if [ "$(id -u)" -ne 0 ]; then
    echo "  (not root: ctest ran these as $(id -un); the full-disk test needs NUMORIKA_FULL_FOLDER, a small filesystem of its own)"
else
    user=numorika-tester
    id -u "$user" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$user"
    if ! runuser -u "$user" -- test -x "$TESTS" -a -r "$ROOT/game/wave/ok.wav"; then
        echo "  SKIPPED: user $user cannot reach $TESTS and $ROOT/game (a folder on the way is private)"
    else
        full=$(mktemp -d /tmp/numorika-full-XXXXXX)
        chmod 755 "$full"
        extra=()
        if mount -t tmpfs -o size=256k,uid="$(id -u "$user")" tmpfs "$full" 2>/dev/null; then
            extra=(NUMORIKA_FULL_FOLDER="$full")
        else
            echo "  (no small filesystem can be mounted here: the full-disk test will say it is skipped)"
        fi
        status=0
        out=$(cd /tmp && runuser -u "$user" -- env "${extra[@]}" "$TESTS" --gtest_filter='Unprivileged*' 2>&1) || status=$?
        mountpoint -q "$full" && umount "$full"
        rmdir "$full"
        printf '%s\n' "$out" | grep -E '^\[  (PASSED|FAILED|SKIPPED) ' | sed 's/^/  /'
        if [ $status -ne 0 ]; then
            printf '%s\n' "$out" >&2
            exit 1
        fi
    fi
fi

echo "The sanitizer build of the real game, started, played and closed"
bash "$ROOT/tests/attacks/sanitized_game.sh" "$ROOT/build-sanitize/numorika" "$ROOT/game" "$ROOT/build-sanitize/artefacts/sanitized_game"

echo "Random-input soak, $SOAK_SECONDS s under the sanitizers and $SOAK_SECONDS s in the release build"
env "${SANITIZER_ENV[@]}" "$ROOT/build-sanitize/numorika-soak" --seconds "$SOAK_SECONDS"
"$ROOT/build/numorika-soak" --seconds "$SOAK_SECONDS" --check-memory
echo "attacks passed"
