#!/usr/bin/env bash
# Makes sure a static Qt 6 for WebAssembly (single-threaded, Core/Gui/Widgets) is in the cache,
# outside the clone, and prints its path as the last line. A complete prefix is reused as it is.
# Runs where the browser build runs: Debian 13 or in its root (scripts/web-env.sh).
#
#   web-qt.sh [--archive FILE] [--from-source]
#
# With a ready prefix archive (--archive, or ZEV_QT_WEB_ARCHIVE) whose sha256 is the one recorded
# below, the archive is unpacked. Otherwise Qt is built from Debian's qt6-base source package, of
# the same version as the installed qt6-base-dev (its host tools serve the build), with Debian's
# emscripten: about 25 minutes on two cores. Nothing is fetched but Debian packages.
#
# Environment: ZEV_CACHE_DIR (default ${XDG_CACHE_HOME:-$HOME/.cache}/zevoderaviz), JOBS.
set -euo pipefail

qt_version=6.8.2
name=qt6-wasm
# The prefix archive this project was checked with: Debian 13's 6.8.2+dfsg source, the flags below.
archive_sha256=8e3ead98a4a09a0eef0d24997cb9cc8d063512b1561dc46f2ae79e06133e1467

cache=${ZEV_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/zevoderaviz}/web
prefix=$cache/qt-$qt_version-wasm
stamp=$prefix/.complete
archive=${ZEV_QT_WEB_ARCHIVE:-}
from_source=no
jobs=${JOBS:-$(nproc)}

while [ $# -gt 0 ]; do
    case $1 in
        --archive) archive=${2:?--archive needs a file}; shift 2 ;;
        --from-source) from_source=yes; shift ;;
        *) echo "usage: $0 [--archive FILE] [--from-source]" >&2; exit 2 ;;
    esac
done

say() { echo "web-qt: $*" >&2; }

complete_prefix() {
    [ -f "$1/.complete" ] && [ -f "$1/lib/cmake/Qt6/qt.toolchain.cmake" ] &&
        [ -f "$1/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ] &&
        [ -f "$1/plugins/platforms/libqwasm.a" ]
}

# Qt's configure, and Qt's CMake rules for a program, find emscripten only through an
# emsdk-style folder named by EMSDK; Debian's emscripten lives in /usr/share/emscripten. It sits
# beside the prefix, as emsdk/.
emsdk_folder() {
    local dir=$cache/emsdk
    mkdir -p "$dir/upstream"
    ln -sfn /usr/share/emscripten "$dir/upstream/emscripten"
    # Qt reads the quoted part as a path below EMSDK.
    echo "EMSCRIPTEN_ROOT = '/upstream/emscripten'" >"$dir/.emscripten"
    echo "$dir"
}

if [ $from_source = no ] && complete_prefix "$prefix"; then
    emsdk_folder >/dev/null
    echo "$prefix"
    exit 0
fi
mkdir -p "$cache"

from_archive() {
    local file=$1 sum
    [ -f "$file" ] || { say "no such archive: $file"; exit 1; }
    sum=$(sha256sum "$file" | cut -d' ' -f1)
    if [ "$sum" != "$archive_sha256" ]; then
        say "$file: sha256 $sum, expected $archive_sha256"
        exit 1
    fi
    say "unpacking $file"
    unpack_dir=$(mktemp -d "$cache/.unpack.XXXXXX")
    trap 'rm -rf "$unpack_dir"' EXIT
    tar -xJf "$file" -C "$unpack_dir"
    [ -f "$unpack_dir/$name/lib/cmake/Qt6/qt.toolchain.cmake" ] ||
        { say "$file holds no $name/"; exit 1; }
    echo "archive sha256 $sum" >"$unpack_dir/$name/.complete"
    rm -rf "$prefix"
    mv "$unpack_dir/$name" "$prefix"
}

# A deb-src entry for the mirror that serves the installed qt6-base-dev, in a private apt
# configuration under the cache: the system's sources are left as they are.
fetch_source() {
    local version=$1 dir=$2 line uri suite component apt_dir
    line=$(apt-cache madison qt6-base-dev | awk -F'|' -v v="$version" \
        '{ gsub(/ /, "", $2) } $2 == v && $3 ~ / Packages *$/ { print $3; exit }')
    [ -n "$line" ] || { say "no mirror lists qt6-base-dev $version"; exit 1; }
    read -r uri suite _ <<<"$line"
    component=${suite#*/}
    suite=${suite%%/*}
    [ "$component" != "$suite" ] || component=main
    apt_dir=$cache/apt
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/sources.list.d"
    printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n' "$uri" "$suite" "$component" \
        >"$apt_dir/sources.list.d/qt6-base-source.sources"
    local apt_options=(-o Dir::Etc::SourceList=/dev/null
        -o Dir::Etc::SourceParts="$apt_dir/sources.list.d"
        -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir"
        -o APT::Sandbox::User=root -q)
    say "source of qt6-base $version from $uri $suite/$component"
    apt-get "${apt_options[@]}" update >&2
    (cd "$dir" && apt-get "${apt_options[@]}" source "qt6-base=$version" >&2)
}

from_source_package() {
    local version work src build started emsdk
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null) ||
        { say "qt6-base-dev is not installed (scripts/install-deps.sh web-build)"; exit 1; }
    case $version in "$qt_version"+*) ;; *) say "qt6-base-dev is $version, not $qt_version"; exit 1 ;; esac
    started=$(date +%s)
    work=$cache/qt6-base-build
    rm -rf "$work" "$prefix"
    mkdir -p "$work"
    fetch_source "$version" "$work"
    src=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
    [ -n "$src" ] || { say "apt-get source gave no qt6-base folder"; exit 1; }
    build=$work/build
    mkdir -p "$build"
    emsdk=$(emsdk_folder)
    say "configuring in $build"
    # Static and single-threaded (no SharedArrayBuffer: any static host serves the page without
    # cross-origin isolation headers); what the program does not use is off. Without
    # QT_HOST_PATH_CMAKE_DIR configure stops on a missing Qt6HostInfo.
    (cd "$build" && EMSDK=$emsdk "$src/configure" \
        -prefix "$prefix" \
        -platform wasm-emscripten -qt-host-path /usr -release -static \
        -nomake tests -nomake examples -nomake benchmarks -no-feature-thread \
        -no-feature-network -no-feature-sql -no-feature-printsupport -no-feature-xml \
        -no-feature-testlib -no-feature-concurrent \
        -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-freetype -qt-harfbuzz \
        -- -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >&2)
    say "building with $jobs jobs"
    EMSDK=$emsdk nice -n 10 cmake --build "$build" --parallel "$jobs" >&2
    cmake --install "$build" >&2
    echo "built from Debian's qt6-base $version in $(($(date +%s) - started)) s" >"$stamp"
    rm -rf "$work"
    say "$(cat "$stamp")"
}

if [ $from_source = no ] && [ -n "$archive" ]; then
    from_archive "$archive"
else
    from_source_package
fi
complete_prefix "$prefix" || { say "$prefix is incomplete"; exit 1; }
emsdk_folder >/dev/null
echo "$prefix"
