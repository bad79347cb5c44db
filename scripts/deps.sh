# Shared by play.sh and test.sh: makes sure the Debian packages a step needs are installed.
# As root it installs what is missing with apt-get; otherwise it prints the one line to run and stops.

BUILD_PACKAGES="cmake ninja-build g++ pkg-config libsdl2-dev libfreetype-dev libfontconfig-dev libpng-dev fonts-monapo fonts-ipafont-gothic"
TEST_PACKAGES="libgtest-dev xvfb xdotool x11-utils xfonts-base imagemagick"
# The install test: the package is built by cpack (dpkg-shlibdeps), validated, and tried in a fresh root.
INSTALL_TEST_PACKAGES="dpkg-dev desktop-file-utils appstream debootstrap"

ensure_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null || {
            echo "apt-get could not install: ${missing[*]}" >&2
            exit 1
        }
    else
        echo "Missing packages. Run this once, then try again:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
}

configure_and_build() {
    local dir=$1
    shift
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null && ninja -C "$dir" "${TARGETS[@]}"
}
