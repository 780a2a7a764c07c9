#!/usr/bin/env bash
# Makes sure a Qt 6 for 64-bit Windows (MinGW-w64) is in the cache, outside the clone, and prints
# its path as the last line. A complete prefix in the cache is reused as it is.
#
#   windows-qt.sh [--archive FILE] [--from-source]
#
# With a ready prefix archive (--archive, or ZEV_QT_WINDOWS_ARCHIVE) whose sha256 is the one
# recorded below, the archive is unpacked. Otherwise Qt is built from Debian's qt6-base source
# package, of the same version as the installed qt6-base-dev (its host tools build the Windows
# Qt): 15 to 35 minutes on two cores. Nothing is fetched from anywhere but the Debian mirror apt
# already uses. Either way the host is Debian 12, whose own Qt is the same version.
#
# Environment: ZEV_CACHE_DIR (default ${XDG_CACHE_HOME:-$HOME/.cache}/zevoderaviz), JOBS.
set -euo pipefail

qt_version=6.4.2
name=qt-$qt_version-mingw-w64-x86_64
# The prefix archive this project was checked with: Debian's 6.4.2+dfsg source, the flags below.
archive_sha256=d031ff61de97b8fea8c6cf9ef21bdda695ca793c2bd2f7755337bdafac0fb4b1

repo=$(cd "$(dirname "$0")/.." && pwd)
cache=${ZEV_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/zevoderaviz}
prefix=$cache/$name
stamp=$prefix/.complete
archive=${ZEV_QT_WINDOWS_ARCHIVE:-}
from_source=no
jobs=${JOBS:-$(nproc)}

while [ $# -gt 0 ]; do
    case $1 in
        --archive) archive=${2:?--archive needs a file}; shift 2 ;;
        --from-source) from_source=yes; shift ;;
        *) echo "usage: $0 [--archive FILE] [--from-source]" >&2; exit 2 ;;
    esac
done

say() { echo "windows-qt: $*" >&2; }
. "$repo/scripts/lib/qt-cache.sh"

# What the program and its tests need from the prefix; a prefix missing one is rebuilt.
complete_prefix() {
    [ -f "$1/.complete" ] && [ -f "$1/lib/cmake/Qt6/Qt6Config.cmake" ] &&
        [ -f "$1/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ] &&
        [ -f "$1/lib/cmake/Qt6Test/Qt6TestConfig.cmake" ] &&
        [ -f "$1/plugins/platforms/qwindows.dll" ]
}

# The program's build runs the host's moc, uic and rcc (qt6-base-dev-tools) against this Qt's
# headers, and each moc writes code for its own Qt version only: the host's Qt must be this one.
# Debian 12 has it; Debian 13's Qt 6.8 cannot build for a Qt 6.4, so Windows is built on Debian 12.
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null) ||
    { say "qt6-base-dev is not installed (make deps-windows)"; exit 1; }
case $host_version in
    "$qt_version"+*) ;;
    *)
        say "this machine's Qt is $host_version; the Windows build needs Debian 12's Qt $qt_version" \
            "(its moc, uic and rcc must match the Qt for Windows): build for Windows on Debian 12"
        exit 1
        ;;
esac

if [ $from_source = no ] && complete_prefix "$prefix"; then
    echo "$prefix"
    exit 0
fi
mkdir -p "$cache"

from_source_package() {
    local version work src build started
    version=$host_version
    started=$(date +%s)
    work=$cache/qt6-base-build
    rm -rf "$work" "$prefix"
    mkdir -p "$work"
    qt_cache_fetch_source "$version" "$work" "$cache/apt"
    src=$(qt_cache_source_dir "$work")
    build=$work/build
    mkdir -p "$build"
    say "configuring in $build"
    # Release, shared, Core/Gui/Widgets/Test and the windows platform; what the program does not
    # use is off. Debian's source drops 3rdparty/wintab (so no tablet events); turning direct2d
    # off breaks qwindows.dll's link in 6.4.2, so only its 1.1 part is off.
    (cd "$build" && "$src/configure" \
        -prefix "$prefix" \
        -release -shared \
        -nomake tests -nomake examples -nomake benchmarks \
        -qt-host-path /usr \
        -opengl no -no-feature-vulkan \
        -no-dbus -no-icu -no-feature-zstd \
        -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz \
        -no-feature-sql -no-feature-network -no-feature-xml -no-feature-concurrent \
        -no-feature-printsupport -feature-testlib \
        -no-feature-tabletevent -no-feature-direct2d1_1 \
        -no-feature-androiddeployqt \
        -- -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DFEATURE_testlib=ON \
        -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$src=qtbase" >&2)
    say "building with $jobs jobs"
    nice -n 10 cmake --build "$build" --parallel "$jobs" >&2
    cmake --install "$build" --strip >&2
    echo "built from Debian's qt6-base $version in $(($(date +%s) - started)) s" >"$stamp"
    rm -rf "$work"
    say "$(cat "$stamp")"
}

if [ $from_source = no ] && [ -n "$archive" ]; then
    qt_cache_unpack "$archive" "$archive_sha256" "$name" lib/cmake/Qt6/Qt6Config.cmake "$prefix"
else
    from_source_package
fi
complete_prefix "$prefix" || { say "$prefix is incomplete"; exit 1; }
echo "$prefix"
