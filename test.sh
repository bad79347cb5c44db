#!/usr/bin/env bash
# Builds everything and runs every test: unit and screen tests on the headless platform, and the
# real-window journeys under Xvfb. Screenshots and frames land in build/artefacts/.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")" && pwd)
source "$ROOT/scripts/deps.sh"
ensure_packages $BUILD_PACKAGES $TEST_PACKAGES
TARGETS=(all)
configure_and_build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cd "$ROOT/build"
ctest --output-on-failure -j "$(nproc)" "$@"
