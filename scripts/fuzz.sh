#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each one for a bounded time
# (FUZZ_SECONDS, 24 by default: the five targets take two minutes) on its seed corpus in
# fuzz/corpus/ with its dictionary fuzz/NAME.dict. New inputs go to
# build-fuzz/found/, never into the repository; a fault stops with the input that caused it
# (crash-*, leak-*, timeout-*) in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-24}
if ! command -v clang++ >/dev/null; then
    echo "clang++ is not installed: fuzzing skipped"
    exit 0
fi
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DFUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)"
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
for target in $(find build-fuzz/fuzz -maxdepth 1 -type f -executable -name 'fuzz_*' | sort); do
    name=$(basename "$target")
    kind=${name#fuzz_}
    mkdir -p "build-fuzz/found/$kind"
    echo "== $name for $seconds s"
    (cd build-fuzz && "fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -dict="../fuzz/$kind.dict" "found/$kind" "../fuzz/corpus/$kind")
done
