#!/usr/bin/env bash
# Builds every output the project ships twice from the checked-out commit and compares the two
# byte for byte (compare.py names the file that differs, where, and in an archive the member):
#   tools/repro/check.sh [WORK_FOLDER]        (default build-repro; TASSIK_JOBS cores in all)
#
# Each build starts from its own fresh copy of the commit (with the working tree's uncommitted
# changes to tracked files), and nothing is shared between them but the compilers: no ccache,
# no build folder. Both run at once, each on half the cores, and differ in everything a
# builder's machine may: the folder (names of different lengths), the order of the three
# builds, so that every output is made minutes apart in the two, the time zone (a day apart),
# the umask, the locale, and the files' times (the second copy's three days older). The
# builds are those the README gives: Release, without tests:
#   native   the README's package steps: build-pkg/tassik, tassik-replay and the .deb
#   windows  bash build.sh windows: build-win/tassik.exe, tassik-replay.exe, the zip, the installer
#   web      the page of bash build.sh web: build-web/
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(realpath -m "${1:-$root/build-repro}")
jobs=${TASSIK_JOBS:-$(nproc 2>/dev/null || echo 2)}
half=$((jobs > 1 ? jobs / 2 : 1))

first=$work/first/tassik
second=$work/second-build/tassik-source
rm -rf "$work"
mkdir -p "$work"

copy_commit() {
    local dir=$1
    git init -q "$dir"
    git -C "$dir" fetch -q --depth=1 "file://$root" HEAD
    git -C "$dir" -c advice.detachedHead=false checkout -q FETCH_HEAD
    if ! git -C "$root" diff --quiet HEAD; then
        git -C "$root" diff --binary HEAD | git -C "$dir" apply
    fi
}

if ! git -C "$root" diff --quiet HEAD; then
    echo "check.sh: the working tree's changes to tracked files are built too; untracked files" \
        "are not"
fi
copy_commit "$first"
copy_commit "$second"
find "$second" -path "$second/.git" -prune -o -exec touch -h -d "@$(($(date +%s) - 3 * 86400))" {} +

# emscripten keeps the system libraries it builds in a cache that must be writable (build.sh
# does the same); it is the toolchain's, not the project's, so the two builds may share it.
if [ ! -w /usr/share/emscripten/cache ]; then
    export EM_CACHE=$work/em-cache
    cp -r /usr/share/emscripten/cache/. "$EM_CACHE"/
fi
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
unset CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER TASSIK_BUILD_DIR TASSIK_WEB_BUILD_DIR
export CCACHE_DISABLE=1 TASSIK_WIN_BUILD_DIR=build-win TASSIK_JOBS=$half

build_native() {
    cmake -S . -B build-pkg -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    cmake --build build-pkg -j "$half"
    (cd build-pkg && cpack -G DEB)
}

build_windows() {
    bash build.sh windows
}

build_web() {
    emcmake cmake -S ui/web -B build-web-cmake -G Ninja -DTASSIK_WEB_OUT="$PWD/build-web" \
        -DBUILD_TESTING=OFF
    cmake --build build-web-cmake -j "$half"
}

# build DIR LOG TZ UMASK LOCALE BUILD...: the builds in that order, each one's seconds in LOG.
build() {
    local dir=$1 log=$2 tz=$3 mask=$4 locale=$5
    shift 5
    (
        cd "$dir"
        export TZ=$tz LC_ALL=$locale
        umask "$mask"
        for what in "$@"; do
            local start=$SECONDS
            echo "=== $what ===" >>"$log"
            "build_$what" >>"$log" 2>&1
            echo "$what $((SECONDS - start))s" >>"$log.times"
        done
    )
}

start=$SECONDS
build "$first" "$work/first.log" UTC 022 C.UTF-8 native windows web &
first_pid=$!
build "$second" "$work/second.log" XYZ-14 002 C windows web native &
second_pid=$!
failed=0
wait $first_pid || { failed=1; echo "check.sh: the first build failed; the end of $work/first.log:"; tail -n 30 "$work/first.log"; }
wait $second_pid || { failed=1; echo "check.sh: the second build failed; the end of $work/second.log:"; tail -n 30 "$work/second.log"; }
stage_times() { paste -sd' ' "$1" 2>/dev/null || true; }
echo "Built twice at once in $((SECONDS - start))s on $jobs cores:" \
    "first: $(stage_times "$work/first.log.times"); second: $(stage_times "$work/second.log.times")"
[ $failed -eq 0 ] || exit 1

python3 "$here/compare.py" "$first" "$second"
