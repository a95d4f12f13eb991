#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need; does nothing when all
# of them are there.
set -euo pipefail

packages=(cmake g++ make pkg-config qt6-base-dev qt6-svg-dev qt6-translations-l10n qt6-l10n-tools qt6-tools-dev hunspell hunspell-hu hunspell-en-gb libgl-dev libgtest-dev libbenchmark-dev fonts-liberation
          libgraphviz-dev libboost-graph-dev clang libclang-rt-14-dev clang-format
          desktop-file-utils appstream dpkg-dev poppler-utils)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
