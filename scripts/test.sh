#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test on
# Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON -DBUILD_TESTING=ON -DBUILD_BENCH=ON \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build-test -j "$(nproc)"
cd build-test
# One process per test case, as many at a time as there are processors.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
cd ..
# The file readers under libFuzzer for a bounded time, when clang is there.
scripts/fuzz.sh
