#!/usr/bin/env bash
# Rasterises the vector icons that the set sources name (`icon SOURCE NAME` lines) into PNGs that
# numorika-content reads: build/content-icons/SOURCE/NAME.png (or $NUMORIKA_CONTENT_ICONS).
# The icon sets are npm packages pinned in tools/content/icons/; rsvg-convert comes from librsvg2-bin.
# Only authoring needs this; the game's build and tests do not.
#   tools/content/icons.sh [SETFILE...]   default: every set file
#   tools/content/icons.sh find WORD      list icon names containing WORD
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
OUT=${NUMORIKA_CONTENT_ICONS:-$ROOT/build/content-icons}
NPM_DIR=$ROOT/build/content-icons-npm
command -v rsvg-convert >/dev/null || { echo "rsvg-convert is missing: apt-get install librsvg2-bin" >&2; exit 1; }
command -v npm >/dev/null || { echo "npm is missing" >&2; exit 1; }
if ! cmp -s "$ROOT/tools/content/icons/package-lock.json" "$NPM_DIR/package-lock.json" 2>/dev/null; then
    mkdir -p "$NPM_DIR"
    cp "$ROOT/tools/content/icons/package.json" "$ROOT/tools/content/icons/package-lock.json" "$NPM_DIR/"
    (cd "$NPM_DIR" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
fi
export NODE_PATH=$NPM_DIR/node_modules
if [ "${1:-}" = find ]; then
    exec node "$ROOT/tools/content/icons/rasterise.js" --find "$2"
fi
[ $# -gt 0 ] || set -- "$ROOT"/tools/content/sets/set*.txt
mkdir -p "$OUT"
node "$ROOT/tools/content/icons/rasterise.js" "$OUT" "$@"
find "$OUT" -name '*.svg' | while read -r svg; do
    png=${svg%.svg}.png
    [ "$png" -nt "$svg" ] || rsvg-convert -b white -w 512 -h 512 -o "$png" "$svg"
done
