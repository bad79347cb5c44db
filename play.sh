#!/usr/bin/env bash
# Builds the game and starts it in game/, the folder its files are read from and written to.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")" && pwd)
source "$ROOT/scripts/deps.sh"
ensure_packages $BUILD_PACKAGES
TARGETS=(numorika)
configure_and_build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cd "$ROOT/game"
exec "$ROOT/build/numorika" "$@"
