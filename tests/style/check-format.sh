#!/usr/bin/env bash
# Lists every C++ source of the project whose layout differs from what .clang-format asks for.
# Usage: check-format.sh CLANG_FORMAT SOURCE_DIR
set -euo pipefail
clang_format=$1
cd "$2"
mapfile -d '' sources < <(find toolkit widgets graph views drawing walk exchange startup viewer editor desktop tools \
                               tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
"$clang_format" --dry-run -Werror "${sources[@]}"
echo "${#sources[@]} files laid out as .clang-format says"
