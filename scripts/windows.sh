#!/usr/bin/env bash
# Cross-builds the Windows programs on Linux and writes the folder a player gets, DIR/numorika/, and
# its zip, DIR/numorika.zip: the two programs, quest/, wave/, empty data/ and tmp/, the read-mes, the
# licences and the credits. The build-time tools come from the native build in build/.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
[ $# -eq 1 ] || { echo "usage: scripts/windows.sh DIR" >&2; exit 2; }
mkdir -p "$1"
OUT=$(cd "$1" && pwd)
source "$ROOT/scripts/deps.sh"
ensure_packages $BUILD_PACKAGES $WINDOWS_BUILD_PACKAGES

TARGETS=(embed-bitmaps sjis-texts make-icon)
configure_and_build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
TARGETS=(numorika numorika-analyse)
configure_and_build "$ROOT/build-win" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$ROOT/src/platform/win32/toolchain-mingw64.cmake" -DNUMORIKA_HOST_TOOLS="$ROOT/build"

# Text files get Windows line ends.
crlf() { sed 's/$/\r/' "$1" >"$2"; }

FOLDER=$OUT/numorika
rm -rf "$FOLDER" "$OUT/numorika.zip"
mkdir -p "$FOLDER/quest" "$FOLDER/wave" "$FOLDER/data" "$FOLDER/tmp" "$FOLDER/licences"
for exe in numorika numorika-analyse; do
    x86_64-w64-mingw32-strip -o "$FOLDER/$exe.exe" "$ROOT/build-win/$exe.exe"
done
cp "$ROOT"/game/quest/*.dat "$FOLDER/quest/"
cp "$ROOT"/game/wave/*.wav "$FOLDER/wave/"
crlf "$ROOT/scripts/windows/README-ja.txt" "$FOLDER/README-ja.txt"
crlf "$ROOT/scripts/windows/README-en.txt" "$FOLDER/README-en.txt"
crlf "$ROOT/CREDITS.md" "$FOLDER/CREDITS.txt"
# The C and C++ runtimes and the thread library are linked into the programs.
crlf /usr/share/doc/mingw-w64-common/copyright "$FOLDER/licences/mingw-w64-runtime.txt"
crlf /usr/share/doc/gcc-mingw-w64-base/copyright "$FOLDER/licences/gcc-runtime.txt"
(cd "$OUT" && zip -qr -9 -X numorika.zip numorika)
echo "Windows build: $FOLDER and $OUT/numorika.zip ($(stat -c %s "$OUT/numorika.zip") bytes)"
