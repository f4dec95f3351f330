#!/usr/bin/env bash
# One command for everything a fresh Debian 12 machine needs:
#   bash build.sh play   installs what is missing, builds the game and starts it
#   bash build.sh test   installs what is missing, builds, and runs every test
set -euo pipefail
cd "$(dirname "$0")"

JOBS=$(nproc 2>/dev/null || echo 2)
BUILD=${TASSIK_BUILD_DIR:-build}

packages_for() {
    local pkgs=(build-essential cmake ninja-build pkg-config qt6-base-dev libgl-dev libsdl2-dev
                libx11-dev
                fonts-liberation fonts-dejavu-core)
    if [ "$1" = test ]; then
        pkgs+=(googletest libgtest-dev libbenchmark-dev clang libclang-rt-dev
               desktop-file-utils appstream xvfb xdotool x11-apps netpbm python3
               lintian man-db)
    fi
    printf '%s\n' "${pkgs[@]}"
}

install_packages() {
    local missing=()
    for p in $(packages_for "$1"); do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

configure_and_build() {
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja "$@"
    cmake --build "$dir" -j "$JOBS"
}

case "${1:-}" in
play)
    install_packages play
    configure_and_build "$BUILD" -DBUILD_TESTING=OFF
    exec "$BUILD/tassik"
    ;;
test)
    install_packages test
    configure_and_build "$BUILD" -DBUILD_TESTING=ON
    ctest --test-dir "$BUILD" --output-on-failure -j "$JOBS"

    # The core and its tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
    configure_and_build "$BUILD-sanitize" -DBUILD_TESTING=ON -DTASSIK_CORE_ONLY=ON \
        -DTASSIK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir "$BUILD-sanitize" --output-on-failure -j "$JOBS"

    if [ -x tools/fuzz/run.sh ] && command -v clang++ >/dev/null; then
        tools/fuzz/run.sh "$BUILD-fuzz"
    fi
    echo "All tests passed."
    ;;
*)
    echo "usage: bash build.sh play|test" >&2
    exit 2
    ;;
esac
