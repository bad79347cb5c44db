#!/usr/bin/env bash
# Builds the web folder and runs the browser journey (journey.js) in Debian's chromium.
# The folder is build/web-site/; screenshots and the desktop's reference frames go to build/artefacts/web/.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
source "$ROOT/scripts/deps.sh"
ensure_packages $WEB_TEST_PACKAGES
"$ROOT/scripts/web.sh" build "$ROOT/build/web-site"
ninja -C "$ROOT/build" numorika-web-frames >/dev/null
# playwright-core only: it drives the system's chromium and downloads no browser.
(cd "$ROOT/tests/web" && npm ci --silent --no-audit --no-fund)
rm -rf "$ROOT/build/artefacts/web"
node "$ROOT/tests/web/journey.js" "$ROOT/build/web-site" "$ROOT/build/artefacts/web" "$ROOT/build/tools/web/numorika-web-frames"
