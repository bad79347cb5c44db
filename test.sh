#!/usr/bin/env bash
# Builds everything and runs every test: unit and screen tests on the headless platform, the
# real-window journeys under Xvfb, the installed game and its Debian package, and the unit tests again
# under AddressSanitizer and UndefinedBehaviorSanitizer. Screenshots and frames land in build/artefacts/.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")" && pwd)
source "$ROOT/scripts/deps.sh"
ensure_packages $BUILD_PACKAGES $TEST_PACKAGES $INSTALL_TEST_PACKAGES
# A new compiler warning in the project's own code fails the build (system headers are not ours).
STRICT=-DCMAKE_COMPILE_WARNING_AS_ERROR=ON
TARGETS=(all)
configure_and_build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo $STRICT
(cd "$ROOT/build" && ctest --output-on-failure -j "$(nproc)" "$@")
"$ROOT/tests/web/run.sh"

# The game a second time with the extra menu entries: the picture maker's real-window journey, and the
# maker's save in an installed game.
TARGETS=(numorika)
configure_and_build "$ROOT/build-extra" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DExtraMenuEntries=ON $STRICT
echo "The installed game and its Debian package"
"$ROOT/tests/install/install_test.sh" "$ROOT/build" "$ROOT/build-extra"
echo "The picture maker in the real window (extra menu entries)"
bash "$ROOT/tests/window/maker_journey.sh" "$ROOT/build-extra/numorika" "$ROOT/game" "$ROOT/build-extra/artefacts/maker_journey"

# The Windows build: cross-built, its tests and a real-window journey under Wine.
"$ROOT/tests/win32/run.sh"

TARGETS=(numorika_tests numorika-analyse)
configure_and_build "$ROOT/build-sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMORIKA_SANITIZE=ON $STRICT
echo "Unit tests under AddressSanitizer and UndefinedBehaviorSanitizer"
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$ROOT/tests/lsan.supp" UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$ROOT/build-sanitize/tests/numorika_tests" --gtest_brief=1

"$ROOT/tests/attacks/run.sh"
