#!/usr/bin/env bash
# Builds the libFuzzer targets of the game's files with clang (build-fuzz/, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each from its committed seeds in fuzz/corpus/<loader>/.
#   fuzz/run.sh                   every target for 10 s, two at a time (as test.sh does)
#   fuzz/run.sh 600 6             every target for 600 s, six at a time
#   FUZZ_RUNS=10000000 fuzz/run.sh 0 6    a long run: ten million inputs each
# Each run starts from the committed seeds in a fresh build-fuzz/corpus/<loader>/; FUZZ_KEEP=1 goes
# on from what the last run learnt. A crash leaves its input in build-fuzz/crashes/ and fails the script.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
SECONDS_EACH=${1:-10}
JOBS=${2:-2}
BUILD=$ROOT/build-fuzz
LOADERS=(settings window save suspend quest slots)
declare -A MAX_LEN=([settings]=64 [window]=64 [save]=4096 [suspend]=4096 [quest]=40064 [slots]=4500)

CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DNUMORIKA_SANITIZE=ON -DNUMORIKA_FUZZ=ON >/dev/null
ninja -C "$BUILD" fuzz_targets >/dev/null
mkdir -p "$BUILD/crashes"

run_one() {
    local loader=$1 corpus=$BUILD/corpus/$1 log=$BUILD/fuzz_$1.log
    [ "${FUZZ_KEEP:-0}" = 1 ] || rm -rf "$corpus"
    mkdir -p "$corpus"
    cp -n "$ROOT/fuzz/corpus/$loader"/* "$corpus/" 2>/dev/null || true
    local limit=(-max_total_time="$SECONDS_EACH")
    [ -n "${FUZZ_RUNS:-}" ] && limit=(-runs="$FUZZ_RUNS")
    if ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$ROOT/tests/lsan.supp" \
        UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        "$BUILD/fuzz/fuzz_$loader" "${limit[@]}" -max_len="${MAX_LEN[$loader]}" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$BUILD/crashes/$loader-" "$corpus" >"$log" 2>&1; then
        local runs secs
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        secs=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log")
        echo "fuzz_$loader: $runs runs in ${secs:-?} s, corpus $(ls "$corpus" | wc -l) inputs"
    else
        echo "fuzz_$loader FAILED (input in $BUILD/crashes/); the end of its log:" >&2
        tail -n 40 "$log" >&2
        return 1
    fi
}

failed=0
pids=()
for loader in "${LOADERS[@]}"; do
    run_one "$loader" &
    pids+=($!)
    if [ ${#pids[@]} -ge "$JOBS" ]; then
        wait "${pids[0]}" || failed=1
        pids=("${pids[@]:1}")
    fi
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit $failed
