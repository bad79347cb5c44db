#!/usr/bin/env bash
# The browser build.
#   scripts/web.sh build DIR        installs what it needs and writes the static folder into DIR
#   scripts/web.sh serve DIR PORT   serves that folder on localhost:PORT for trying it
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ROOT/scripts/deps.sh"

usage() {
    echo "usage: scripts/web.sh build DIR | scripts/web.sh serve DIR PORT" >&2
    exit 2
}

build() {
    local dir=$1
    ensure_packages $BUILD_PACKAGES $WEB_PACKAGES
    # The generators run on this machine, from the native build folder.
    TARGETS=(sjis-texts embed-bitmaps numorika-web-glyphs)
    configure_and_build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    # Debian's emscripten runs its tools on the machine's Node.js.
    export NODE_PATH=/usr/share/nodejs
    emcmake cmake -S "$ROOT" -B "$ROOT/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DNUMORIKA_HOST_BUILD="$ROOT/build" >/dev/null
    ninja -C "$ROOT/build-web" numorika
    mkdir -p "$dir"
    cp "$ROOT"/build-web/numorika.{js,wasm,data} "$dir/"
    cp "$ROOT"/src/platform/web/{index.html,page.js} "$dir/"
    cp "$ROOT/assets/icon.png" "$dir/favicon.png"
    cp /usr/share/doc/fonts-monapo/copyright "$dir/font-licence.txt"
    echo "Web build written to $dir"
}

case "${1:-}" in
    build) [ $# -eq 2 ] || usage; build "$2" ;;
    serve)
        [ $# -eq 3 ] || usage
        [ -f "$2/index.html" ] || { echo "$2 has no index.html: run scripts/web.sh build $2 first" >&2; exit 1; }
        exec node "$ROOT/scripts/web_serve.js" "$2" "$3"
        ;;
    *) usage ;;
esac
