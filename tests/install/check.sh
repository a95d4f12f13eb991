#!/usr/bin/env bash
# Checks of the installed programs and of the package, run by ctest on a finished build:
#   check.sh programs|desktop|package BUILD SOURCE VERSION
# programs: installs into a temporary DESTDIR and starts both installed programs (no window):
#           --version, --help (which names the installed samples), a folder that is not there;
#           the samples are there, read-only and as in the source tree; every icon size is there.
# desktop:  desktop-file-validate and appstreamcli validate on the installed desktop files.
# package:  builds the Debian package with cpack from this build and checks its name, its file
#           list, the modes of its files and its dependencies.
# Exit status 77 (skipped) when a tool that the check needs is not installed (scripts/setup.sh
# installs them).
set -euo pipefail
check=$1 build=$2 source=$3 version=$4
cmake=${CMAKE:-cmake}
cpack=${CPACK:-cpack}
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
need() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "$tool is not installed: check skipped" >&2; exit 77; }
    done
}

ids=(hu.example.grafbejaro hu.example.grafszerkeszto)
sizes=(16 32 48 64 128 256)
samples=$(cd "$source/examples" && ls)

# Every file the install puts under the prefix, relative to it, sorted.
expected_files() {
    {
        echo bin/bejaro
        echo bin/szerkeszto
        for id in "${ids[@]}"; do
            echo "share/applications/$id.desktop"
            echo "share/icons/hicolor/scalable/apps/$id.svg"
            for size in "${sizes[@]}"; do echo "share/icons/hicolor/${size}x$size/apps/$id.png"; done
        done
        echo share/metainfo/hu.example.grafbejaro.metainfo.xml
        for f in $samples; do echo "share/grafbejaro/examples/$f"; done
    } | LC_ALL=C sort
}

install_into() {
    DESTDIR="$1" "$cmake" --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
        { cat "$work/install.log" >&2; fail "cmake --install"; }
}

# The width and height of a PNG file, from its header.
png_size() {
    local bytes
    bytes=$(od -An -tu1 -j16 -N8 "$1" | tr -s ' ' | sed 's/^ //')
    set -- $bytes
    echo "$(( ($1 << 24) + ($2 << 16) + ($3 << 8) + $4 ))x$(( ($5 << 24) + ($6 << 16) + ($7 << 8) + $8 ))"
}

case "$check" in
programs)
    install_into "$work/root"
    prefix=$work/root/usr
    actual=$(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
    [ "$actual" = "$(expected_files)" ] || { diff <(echo "$actual") <(expected_files) >&2 || true; fail "installed files"; }
    for entry in "bejaro Gráfbejáró" "szerkeszto Gráfszerkesztő"; do
        set -- $entry
        program=$1 title=$2
        out=$("$prefix/bin/$program" --version) || fail "$program --version exits with $?"
        [ "$out" = "$program ($title) $version" ] || fail "$program --version says: $out"
        help=$("$prefix/bin/$program" --help) || fail "$program --help exits with $?"
        grep -qF "A mintagráfok helye: $prefix/share/grafbejaro/examples" <<<"$help" ||
            fail "$program --help does not name the installed samples: $help"
        status=0
        err=$("$prefix/bin/$program" "$work/nincs" 2>&1 >/dev/null) || status=$?
        [ "$status" = 2 ] || fail "$program with a missing folder exits with $status"
        grep -qF "„$work/nincs” mappa nem nyitható meg: a mappa nem létezik." <<<"$err" ||
            fail "$program with a missing folder says: $err"
    done
    for f in $samples; do
        cmp -s "$source/examples/$f" "$prefix/share/grafbejaro/examples/$f" || fail "sample $f differs"
        [ "$(stat -c %a "$prefix/share/grafbejaro/examples/$f")" = 444 ] || fail "sample $f is not read-only"
    done
    for id in "${ids[@]}"; do
        for size in "${sizes[@]}"; do
            got=$(png_size "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png")
            [ "$got" = "${size}x$size" ] || fail "icon $id at $size is $got"
        done
    done
    ;;
desktop)
    need desktop-file-validate appstreamcli
    install_into "$work/root"
    prefix=$work/root/usr
    for id in "${ids[@]}"; do
        desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "$id.desktop"
    done
    appstreamcli validate --no-net "$prefix/share/metainfo/hu.example.grafbejaro.metainfo.xml" ||
        fail "hu.example.grafbejaro.metainfo.xml"
    ;;
package)
    need dpkg-deb dpkg-shlibdeps
    (cd "$work" && "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/package") >"$work/cpack.log" 2>&1 ||
        { cat "$work/cpack.log" >&2; fail "cpack"; }
    deb=$work/package/grafbejaro_${version}_$(dpkg --print-architecture).deb
    [ -f "$deb" ] || { ls "$work/package" >&2; fail "no package named $(basename "$deb")"; }
    [ "$(dpkg-deb -f "$deb" Package)" = grafbejaro ] || fail "package name"
    [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"
    listing=$(dpkg-deb -c "$deb")
    actual=$(awk '$1 !~ /^d/ {print $6}' <<<"$listing" | sed 's|^\./usr/||' | LC_ALL=C sort)
    [ "$actual" = "$(expected_files)" ] || { diff <(echo "$actual") <(expected_files) >&2 || true; fail "package files"; }
    for program in bejaro szerkeszto; do
        grep -qE "^-rwxr-xr-x .* \./usr/bin/$program\$" <<<"$listing" || fail "mode of $program"
    done
    for f in $samples; do
        grep -qE "^-r--r--r-- .* \./usr/share/grafbejaro/examples/$f\$" <<<"$listing" || fail "mode of sample $f"
    done
    depends=$(dpkg-deb -f "$deb" Depends)
    # The package names alone, one a line, without their versions.
    names=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
    for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libgvc6 libcgraph6 libc6 libstdc++6 \
                   qt6-qpa-plugins fonts-liberation; do
        grep -qxF "$package" <<<"$names" || fail "Depends lacks $package: $depends"
    done
    [ "$(dpkg-deb -f "$deb" Recommends)" = qt6-translations-l10n ] || fail "Recommends"
    ;;
*)
    fail "unknown check $check"
    ;;
esac
echo "$check: ok"
