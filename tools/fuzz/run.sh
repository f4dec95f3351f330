#!/usr/bin/env bash
# Builds the libFuzzer target with clang in BUILD_DIR and runs it for a bounded time.
#   tools/fuzz/run.sh BUILD_DIR [SECONDS]
# Exits non-zero when the fuzzer finds a crash, a sanitizer report or a broken invariant; the
# input that did it is left in BUILD_DIR as crash-* and replays with BUILD_DIR/tassik_fuzz FILE.
set -euo pipefail

BUILD=${1:?usage: tools/fuzz/run.sh BUILD_DIR [SECONDS]}
SECONDS_TO_RUN=${2:-60}
SOURCE=$(cd "$(dirname "$0")/../.." && pwd)
JOBS=${TASSIK_JOBS:-$(nproc 2>/dev/null || echo 2)}

cmake -S "$SOURCE" -B "$BUILD" -G Ninja -DCMAKE_CXX_COMPILER="${CXX:-clang++}" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTASSIK_CORE_ONLY=ON -DTASSIK_FUZZ=ON -DBUILD_TESTING=OFF
cmake --build "$BUILD" --target tassik_fuzz -j "$JOBS"

# Seeds: each first byte sets up another level, ant count and speed; the rest walks, aims and
# spits, presses Space and lets frames pass. The fuzzer mutates from there.
CORPUS="$BUILD/corpus"
mkdir -p "$CORPUS"
play='\007\260\004\350\007\320\004\350\003\260\002\005\350\260\000\007'
for setup in 1 2 3 4 5 7 8 9 10 11 13 17 23 29 35; do
    seed="$CORPUS/seed-$setup"
    [ -e "$seed" ] && continue
    {
        printf "\\$(printf '%03o' "$setup")"
        for _ in $(seq 100); do printf "$play"; done
    } >"$seed"
done

UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=detect_leaks=1 \
    "$BUILD/tassik_fuzz" -max_total_time="$SECONDS_TO_RUN" -max_len=2048 -timeout=30 \
    -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$BUILD/" "$CORPUS"
