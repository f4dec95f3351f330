#!/usr/bin/env bash
# One command for everything a fresh Debian 12 machine needs:
#   bash build.sh play   installs what is missing, builds the game and starts it
#   bash build.sh test   installs what is missing, builds, and runs every test stage (native,
#                        sanitizer, web, windows, fuzz, repro), each even when another failed;
#                        bash build.sh test STAGE... runs only those
#   bash build.sh web    installs what is missing, builds the page into build-web/ and serves it
#   bash build.sh windows  installs what is missing, cross-builds the Windows game, its zip and
#                          its installer into build-win/ (TASSIK_WIN_BUILD_DIR)
set -euo pipefail
cd "$(dirname "$0")"

JOBS=${TASSIK_JOBS:-$(nproc 2>/dev/null || echo 2)}
BUILD=${TASSIK_BUILD_DIR:-build}

packages_for() {
    local pkgs=(build-essential cmake ninja-build pkg-config qt6-base-dev libgl-dev libsdl2-dev
                libx11-dev
                fonts-liberation fonts-dejavu-core)
    if [ "$1" = test ]; then
        pkgs+=(googletest libgtest-dev libbenchmark-dev clang clang-format libclang-rt-dev
               desktop-file-utils appstream xvfb xdotool x11-apps netpbm python3
               lintian man-db)
    fi
    printf '%s\n' "${pkgs[@]}"
}

install_packages() {
    install_missing $(packages_for "$1")
}

install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# The browser build: Debian's emscripten, whose optimizer needs node-acorn; chromium runs the
# browser tests.
web_packages() {
    printf '%s\n' emscripten node-acorn nodejs python3 fonts-liberation
    # The page's pictures and fonts are made at build time (tools/web/pictures.py, fonts.py).
    # terser makes the shipped page script a third of its size; the build copies it as it is without.
    printf '%s\n' zopfli python3-pil python3-fonttools python3-brotli terser
    [ "$1" = test ] && printf '%s\n' chromium
    return 0
}

install_web_packages() {
    install_missing $(web_packages "$1")
}

WEB_BUILD=${TASSIK_WEB_BUILD_DIR:-build-web-cmake}

# The Windows build: mingw-w64's posix-threads g++, NSIS for the installer, python3 for the
# icon, Liberation Sans to put inside the .exe; GoogleTest's sources, wine and an X server for
# the tests.
win_packages() {
    printf '%s\n' g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 cmake ninja-build nsis \
        python3 fonts-liberation
    # fonts-wine: the Marlett and Tahoma that wine draws window buttons and menu marks with.
    [ "$1" = test ] && printf '%s\n' googletest wine wine64 fonts-wine xvfb x11-apps xdotool \
        netpbm
    return 0
}

install_win_packages() {
    install_missing $(win_packages "$1")
}

WIN_BUILD=${TASSIK_WIN_BUILD_DIR:-build-win}

build_win() {
    cmake -S . -B "$WIN_BUILD" -G Ninja --toolchain "$PWD/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release "$@"
    cmake --build "$WIN_BUILD" -j "$JOBS"
}

build_web() {
    # node does not look in Debian's folder of node modules by itself.
    export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
    # emscripten keeps the libraries it builds in its cache, which must be writable.
    if [ -z "${EM_CACHE:-}" ] && [ ! -w /usr/share/emscripten/cache ]; then
        export EM_CACHE=$PWD/$WEB_BUILD/em-cache
        if [ ! -d "$EM_CACHE" ]; then
            mkdir -p "$EM_CACHE"
            cp -r /usr/share/emscripten/cache/. "$EM_CACHE"/
        fi
    fi
    emcmake cmake -S ui/web -B "$WEB_BUILD" -G Ninja -DTASSIK_WEB_OUT="$PWD/build-web" "$@"
    cmake --build "$WEB_BUILD" -j "$JOBS"
}

configure_and_build() {
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja "$@"
    cmake --build "$dir" -j "$JOBS"
}

# The test command's stages, in the order they run. Each is a function test_stage_NAME that
# builds what it needs and runs its tests; a stage fails when any command in it fails (it runs
# under set -e in a subshell of its own). Every stage runs even when an earlier one failed, so
# that one fault cannot hide another: a new stage is a function here and its name in this list.
TEST_STAGES=(native sanitizer web windows fuzz repro)

# The core and desktop tests.
test_stage_native() {
    install_packages test
    configure_and_build "$BUILD" -DBUILD_TESTING=ON
    ctest --test-dir "$BUILD" --output-on-failure -j "$JOBS"
}

# The core and its tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
test_stage_sanitizer() {
    install_packages test
    configure_and_build "$BUILD-sanitize" -DBUILD_TESTING=ON -DTASSIK_CORE_ONLY=ON \
        -DTASSIK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir "$BUILD-sanitize" --output-on-failure -j "$JOBS"
}

# The browser build: the page in headless Chromium, and the replays under node against the
# native runner (built by the native stage).
test_stage_web() {
    install_web_packages test
    build_web -DBUILD_TESTING=ON -DTASSIK_NATIVE_REPLAY="$PWD/$BUILD/tassik-replay"
    ctest --test-dir "$WEB_BUILD" --output-on-failure
}

# The Windows build: its tests under wine (the replays against the native runner).
test_stage_windows() {
    install_win_packages test
    build_win -DBUILD_TESTING=ON -DTASSIK_NATIVE_REPLAY="$PWD/$BUILD/tassik-replay"
    ctest --test-dir "$WIN_BUILD" --output-on-failure -j "$JOBS"
}

# A bounded fuzz run of the core with clang's libFuzzer.
test_stage_fuzz() {
    install_missing clang libclang-rt-dev
    TASSIK_JOBS=$JOBS tools/fuzz/run.sh "$BUILD-fuzz"
}

# Every shipped output (the package steps' programs and .deb, the Windows build, the page) built
# twice from this commit in two fresh folders and compared byte for byte (tools/repro/check.sh).
test_stage_repro() {
    install_packages play
    # p7zip-full: 7z reads the installer's files, for naming the one that differs.
    install_missing dpkg-dev git p7zip-full
    install_win_packages windows
    install_web_packages web
    TASSIK_JOBS=$JOBS tools/repro/check.sh "$BUILD-repro"
}

# Runs the named stages (all of TEST_STAGES when none is named), each to its end whatever the
# others did, then prints a line per stage with its wall time and the failed ones by name.
# The last line is "N passed, N failed"; the exit status is non-zero when any stage failed.
run_test_stages() {
    local names=("$@")
    [ ${#names[@]} -eq 0 ] && names=("${TEST_STAGES[@]}")
    local name
    for name in "${names[@]}"; do
        if ! declare -F "test_stage_$name" >/dev/null; then
            echo "build.sh test: no stage '$name' (the stages: ${TEST_STAGES[*]})" >&2
            exit 2
        fi
    done
    local results=() failed=() passed=0 start rc seconds
    local began=$SECONDS
    for name in "${names[@]}"; do
        echo "=== test stage $name ==="
        start=$SECONDS
        set +e
        (set -e; "test_stage_$name")
        rc=$?
        set -e
        seconds=$((SECONDS - start))
        if [ $rc -eq 0 ]; then
            passed=$((passed + 1))
            results+=("$(printf '%-10s passed  %4ds' "$name" "$seconds")")
        else
            failed+=("$name")
            results+=("$(printf '%-10s FAILED  %4ds  (exit %d)' "$name" "$seconds" "$rc")")
        fi
        echo "=== test stage $name: $([ $rc -eq 0 ] && echo passed || echo FAILED)" \
            "in ${seconds}s ==="
    done
    echo
    echo "Test stages (wall time):"
    printf '  %s\n' "${results[@]}"
    echo "  total                $((SECONDS - began))s"
    if [ ${#failed[@]} -gt 0 ]; then
        echo "Failed stages: ${failed[*]}"
    fi
    echo "$passed passed, ${#failed[@]} failed"
    [ ${#failed[@]} -eq 0 ]
}

case "${1:-}" in
play)
    install_packages play
    configure_and_build "$BUILD" -DBUILD_TESTING=OFF
    exec "$BUILD/tassik"
    ;;
test)
    shift
    run_test_stages "$@"
    ;;
web)
    install_web_packages web
    build_web -DBUILD_TESTING=OFF
    echo "Tassik in the browser: http://127.0.0.1:8000/  (the folder build-web/; Ctrl+C stops)"
    exec python3 -m http.server 8000 --bind 127.0.0.1 --directory build-web
    ;;
windows)
    install_win_packages windows
    build_win -DBUILD_TESTING=OFF
    echo "The Windows build is in $WIN_BUILD/:"
    ls -l "$WIN_BUILD"/*.exe "$WIN_BUILD"/*.zip 2>/dev/null || true
    ;;
*)
    echo "usage: bash build.sh play|test [STAGE...]|web|windows" >&2
    exit 2
    ;;
esac
