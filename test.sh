#!/usr/bin/env bash
# Builds everything and runs every test: unit and screen tests on the headless platform, the
# real-window journeys under Xvfb, the installed game and its Debian package, and the unit tests again
# under AddressSanitizer and UndefinedBehaviorSanitizer. Screenshots and frames land in build/artefacts/.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")" && pwd)
source "$ROOT/scripts/deps.sh"
ensure_packages $BUILD_PACKAGES $TEST_PACKAGES $INSTALL_TEST_PACKAGES
TARGETS=(all)
configure_and_build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd "$ROOT/build" && ctest --output-on-failure -j "$(nproc)" "$@")

TARGETS=(numorika)
configure_and_build "$ROOT/build-extra" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DExtraMenuEntries=ON
echo "The installed game and its Debian package"
"$ROOT/tests/install/install_test.sh" "$ROOT/build" "$ROOT/build-extra"

TARGETS=(numorika_tests numorika-analyse)
configure_and_build "$ROOT/build-sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMORIKA_SANITIZE=ON
echo "Unit tests under AddressSanitizer and UndefinedBehaviorSanitizer"
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$ROOT/tests/lsan.supp" UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$ROOT/build-sanitize/tests/numorika_tests" --gtest_brief=1
