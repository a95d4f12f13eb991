#!/usr/bin/env bash
# Sets up, builds and starts a program (bejaro or szerkeszto) in the working folder work/,
# which is seeded from examples/ the first time: the programs never change the files in the repo.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-bejaro}
case "$program" in
    bejaro) target=viewer/bejaro ;;
    szerkeszto) target=editor/szerkeszto ;;
    *) echo "usage: $0 [bejaro|szerkeszto]" >&2; exit 2 ;;
esac
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build --target "$program" -j "$(nproc)"
if [ ! -e work/grafok.txt ]; then
    mkdir -p work
    cp -n examples/* work/
fi
cd work
exec "../build/$target"
