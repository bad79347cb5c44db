#!/usr/bin/env bash
# The installed game: `cmake --install` into a temporary prefix, the installed files validated, the game
# run under Xvfb by two players with their own HOME (a cleared puzzle lands in the first one's folder, the
# second starts with none), the maker's save kept out of the installation, the messages for a bad
# environment; then the Debian package built, inspected, and installed and started in a throwaway
# Debian 12 root where that can be made.
# Usage: install_test.sh BUILD_FOLDER [EXTRA_MENU_BUILD_FOLDER]
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
BUILD=$(cd "$1" && pwd)
EXTRA=${2:-}
source "$HERE/../window/lib.sh" unused "$ROOT/game" "$BUILD/artefacts/install"
PREFIX=$WORK/prefix
SHARE=$PREFIX/share/numorika
BINARY=$PREFIX/bin/numorika
unset XDG_DATA_HOME NUMORIKA_FOLDER

# The game as a player starts it: from another folder, with their own HOME, extra arguments after it.
start_installed() {
    local home=$1 program=$2
    shift 2
    (cd "$WORK" && HOME=$home SDL_AUDIODRIVER=dummy exec "$program" "$@") &
    GAME_PID=$!
    wait_for_window
}

# Runs the installed game without a display: the folder is prepared, then the window cannot open.
# Prints its exit code; its messages go to $WORK/err.
run_headless() {
    local code=0
    env -u DISPLAY "$@" >"$WORK/out" 2>"$WORK/err" </dev/null || code=$?
    echo "$code"
}

echo "Installing into a temporary prefix"
cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null
touch "$WORK/installed"
for f in bin/numorika bin/numorika-analyse share/applications/org.numorika.Numorika.desktop \
    share/metainfo/org.numorika.Numorika.metainfo.xml share/man/man6/numorika.6.gz \
    share/man/man1/numorika-analyse.1.gz share/numorika/wave/ok.wav share/numorika/quest/data012.dat \
    share/icons/hicolor/16x16/apps/numorika.png share/icons/hicolor/256x256/apps/numorika.png; do
    [ -f "$PREFIX/$f" ] || fail "the install has no $f"
done
for size in 16 32 48 64 128 256; do
    got=$(identify -format %wx%h "$PREFIX/share/icons/hicolor/${size}x$size/apps/numorika.png")
    [ "$got" = "${size}x$size" ] || fail "the ${size}x$size icon is $got"
done
zcat "$PREFIX/share/man/man6/numorika.6.gz" | grep -q '^\.TH NUMORIKA 6' || fail "numorika.6 is not a section 6 page"
zcat "$PREFIX/share/man/man1/numorika-analyse.1.gz" | grep -q '^\.TH NUMORIKA-ANALYSE 1' || fail "numorika-analyse.1 is not a section 1 page"
desktop-file-validate "$PREFIX/share/applications/org.numorika.Numorika.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$PREFIX/share/metainfo/org.numorika.Numorika.metainfo.xml" >"$WORK/as" ||
    { cat "$WORK/as"; fail "appstreamcli validate"; }
diff -r "$ROOT/game/quest" "$SHARE/quest" >/dev/null || fail "the installed quest files differ from game/quest"

echo "A bad environment"
code=$(run_headless HOME="$PREFIX/bin/numorika" "$BINARY")
[ "$code" = 1 ] || fail "a home that cannot be written gave exit code $code, not 1"
[ "$(wc -l <"$WORK/err")" = 1 ] && grep -q "cannot be written" "$WORK/err" ||
    { cat "$WORK/err"; fail "a home that cannot be written did not give one clear line"; }
mkdir -p "$WORK/lonely/bin" && cp "$BINARY" "$WORK/lonely/bin/"
code=$(run_headless HOME="$WORK/home-lonely" "$WORK/lonely/bin/numorika")
[ "$code" = 1 ] || fail "a missing data folder gave exit code $code, not 1"
grep -qF "$WORK/lonely/share/numorika/quest" "$WORK/err" || { cat "$WORK/err"; fail "the missing data folder is not named"; }

echo "Player one: the folder is made, a cleared puzzle is saved there"
start_xvfb
HOME_A=$WORK/home-a
MINE=$HOME_A/.local/share/numorika
start_installed "$HOME_A" "$BINARY"
for d in data tmp quest; do [ -d "$MINE/$d" ] || fail "the player's folder has no $d/"; done
diff -r "$SHARE/quest" "$MINE/quest" >/dev/null || fail "the player's quest/ is not a copy of the installed one"
[ "$(readlink -f "$MINE/wave")" = "$(readlink -f "$SHARE/wave")" ] || fail "wave/ is not read from the installation"
QUEST=$MINE/quest/data000.dat
click 430 350
click 315 175
click 95 110
solve_by_clicks 0
sleep 4
shot install-01-congratulations
click 600 650
shot install-02-select-cleared
[ "$(byte_at "$MINE/data/save.dat" 0)" = 1 ] || fail "the clear is not in the player's data/save.dat"
key Escape
wait_game || fail "Escape did not end the installed game with 0"
[ ! -e "$WORK/data" ] && [ ! -e "$WORK/quest" ] || fail "the game wrote into the folder it was started from"
[ -z "$(find "$PREFIX" -newer "$WORK/installed")" ] || fail "the game wrote into its installation"

echo "Player two starts with no progress"
HOME_B=$WORK/home-b
start_installed "$HOME_B" "$BINARY"
click 430 350
click 315 175
move 600 650
shot install-03-select-second-player
fresh=$(region_difference "$ARTEFACTS/install-02-select-cleared.png" "$ARTEFACTS/install-03-select-second-player.png" 40x40+75+90)
[ "${fresh%% *}" -gt 0 ] || fail "the second player sees the first one's cleared puzzle"
key Escape
wait_game || fail "the second player's game did not end with 0"
[ ! -f "$HOME_B/.local/share/numorika/data/save.dat" ] || [ "$(byte_at "$HOME_B/.local/share/numorika/data/save.dat" 0)" = 0 ] ||
    fail "the second player has the first one's clear"

if [ -n "$EXTRA" ]; then
    echo "The maker saves over a quest picture in the player's copy only"
    cp "$EXTRA/numorika" "$PREFIX/bin/numorika-extra"
    start_installed "$HOME_A" "$PREFIX/bin/numorika-extra"
    click 430 350
    click 315 615                     # 問題を作成する
    click "$(cell_x 0)" "$(cell_y 0)"
    click "$(cell_x 1)" "$(cell_y 0)"
    click 90 324                      # save
    click 445 360                     # over picture 57 of set 0
    shot install-04-maker-saved
    key Escape
    wait_game || fail "the maker build did not end with 0"
    rm "$PREFIX/bin/numorika-extra"
    cmp -s "$ROOT/game/quest/data000.dat" "$SHARE/quest/data000.dat" || fail "the maker changed an installed quest file"
    ! cmp -s "$SHARE/quest/data000.dat" "$MINE/quest/data000.dat" || fail "the maker's save is not in the player's quest file"
    [ "$(byte_at "$MINE/quest/data000.dat" $((57 * 400 + 2)))" = 1 ] && [ "$(byte_at "$MINE/quest/data000.dat" $((57 * 400 + 1)))" = 0 ] ||
        fail "picture 57 of the player's set 0 is not the maker's"
    cp "$MINE/quest/data000.dat" "$WORK/made.dat"
    run_headless HOME="$HOME_A" "$BINARY" >/dev/null
    cmp -s "$WORK/made.dat" "$MINE/quest/data000.dat" || fail "a new start replaced the player's own quest file"
else
    echo "skipped: the maker's save (no ExtraMenuEntries build given)"
fi

echo "The Debian package"
rm -f "$BUILD"/numorika_*.deb
(cd "$BUILD" && cpack -G DEB) >"$WORK/cpack.log" 2>&1 || { cat "$WORK/cpack.log"; fail "cpack -G DEB"; }
DEB=$(ls "$BUILD"/numorika_*_*.deb)
dpkg-deb -f "$DEB" >"$WORK/control"
depends=$(dpkg-deb -f "$DEB" Depends)
for need in libsdl2-2.0-0 libfreetype6 libfontconfig1 "fonts-monapo | fonts-ipafont-gothic"; do
    case "$depends" in *"$need"*) ;; *) fail "the package does not depend on $need (Depends: $depends)" ;; esac
done
[ "$(dpkg-deb -f "$DEB" Package)" = numorika ] && [ "$(dpkg-deb -f "$DEB" Section)" = games ] || fail "package name or section"
# The package holds exactly what the install holds, under /usr.
dpkg-deb -c "$DEB" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | sort >"$WORK/package-files"
(cd "$PREFIX" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$WORK/install-files"
diff "$WORK/install-files" "$WORK/package-files" || fail "the package's files differ from the install's"
mkdir "$WORK/unpacked"
dpkg-deb -x "$DEB" "$WORK/unpacked"
if grep -rlaF -e "$ROOT" -e "$BUILD" "$WORK/unpacked" >"$WORK/leaks"; then
    cat "$WORK/leaks"
    fail "the package names the build machine's folders"
fi
desktop-file-validate "$WORK/unpacked/usr/share/applications/org.numorika.Numorika.desktop" || fail "packaged desktop entry"
appstreamcli validate --no-net "$WORK/unpacked/usr/share/metainfo/org.numorika.Numorika.metainfo.xml" >/dev/null ||
    fail "packaged metainfo"

# A throwaway Debian 12 root: apt-get installs the package with its dependencies, then the game starts.
if [ "$(id -u)" != 0 ] || ! command -v debootstrap >/dev/null; then
    echo "skipped: installing the package in a fresh Debian 12 root (needs root and debootstrap)"
elif ! debootstrap --variant=minbase bookworm "$WORK/root" >"$WORK/debootstrap.log" 2>&1; then
    tail -n 3 "$WORK/debootstrap.log"
    echo "skipped: installing the package in a fresh Debian 12 root (debootstrap could not fetch the base system)"
else
    echo "Installing the package in a fresh Debian 12 root"
    cp "$DEB" "$WORK/root/tmp/numorika.deb"
    chroot "$WORK/root" env DEBIAN_FRONTEND=noninteractive sh -c \
        'apt-get update -qq && apt-get install -y -qq --no-install-recommends /tmp/numorika.deb' >"$WORK/apt.log" 2>&1 ||
        { tail -n 20 "$WORK/apt.log"; fail "apt-get could not install the package in a fresh root"; }
    # No /proc in the root: the game finds its data from its command name. X is reached by its
    # abstract socket, which the root shares with the host.
    chroot "$WORK/root" env -i PATH=/usr/bin:/bin HOME=/home/player DISPLAY="$DISPLAY" SDL_AUDIODRIVER=dummy numorika &
    GAME_PID=$!
    wait_for_window
    click 430 350
    click 315 175
    shot install-05-fresh-root-select
    [ -f "$WORK/root/home/player/.local/share/numorika/quest/data000.dat" ] || fail "no player's folder in the fresh root"
    key Escape
    wait_game || fail "the game in the fresh root did not end with 0"
fi
echo "install test passed"
