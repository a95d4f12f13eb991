#!/usr/bin/env bash
# Takes the user guide's pictures again after a change: builds the screenshots program (Release,
# in build-shots/), which opens every window offscreen on a copy of the sample catalogue and
# grabs it, writes the PNGs into docs/screenshots/ and makes them small (256 colours when
# ImageMagick is there, then optipng).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-shots -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-shots --target screenshots -j "$(nproc)"
out=docs/screenshots
rm -rf "$out.new"
build-shots/tools/screenshots "$out.new"
for png in "$out.new"/*.png; do
    if command -v convert >/dev/null; then
        convert "$png" -dither None -colors 256 "PNG8:$png"
    fi
    if command -v optipng >/dev/null; then
        optipng -quiet -o5 -strip all "$png"
    fi
done
rm -rf "$out"
mv "$out.new" "$out"
ls -l "$out"
