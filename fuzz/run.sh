#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs one of them:
#   fuzz/run.sh las [seconds] [libFuzzer options...]
# New corpus entries go to fuzz/corpus/<target>/, crash inputs to
# fuzz/crashes/<target>/ (the run goes on after one); keep each, once fixed,
# in fuzz/regressions/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: fuzz/run.sh <las|template|comp|tooldb|welltops|ini|archive|delimited> [seconds] [options]}
seconds=${2:-1200}
shift $(( $# >= 2 ? 2 : 1 ))
BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  CXX=clang++ CC=clang cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSTRAVIK_BUILD_FUZZ=ON -DSTRAVIK_BUILD_TESTS=OFF -DSTRAVIK_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$BUILD_DIR" --target "fuzz_$target" -j"${FUZZ_JOBS:-4}"
corpus=fuzz/corpus/$target
crashes=fuzz/crashes/$target
regressions=fuzz/regressions/$target
mkdir -p "$corpus" "$crashes" "$regressions"
# libFuzzer fuzzes folders only (a file argument is just run once): the
# seeds are copied into the corpus.
seeds=$(sed -n "s|^set(_seeds_$target \(.*\))|\1|p" fuzz/CMakeLists.txt |
        sed -e 's|${_data}|tests/data|g' -e 's|${_runtime}|runtime|g')
for seed in $seeds; do
  find "$seed" -type f -exec sh -c 'cp -n "$1" "$2/seed-$(basename "$1")"' _ {} "$corpus" \;
done
exec "$BUILD_DIR/fuzz/fuzz_$target" "$corpus" "$regressions" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=1024 \
  -max_len=65536 -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
  -artifact_prefix="$crashes/" -print_final_stats=1 "$@"
