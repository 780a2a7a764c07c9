#!/usr/bin/env bash
# Builds the program for the browser and puts its static files into one folder, whose path is
# the last line printed. Runs where emscripten 3.1.69 and Qt 6.8's host tools are: Debian 13, or
# its root on Debian 12 ("make web" goes through scripts/web-env.sh).
#
#   web-build.sh [DIST_DIR] [--with-floor]     DIST_DIR defaults to build/web-dist
#
# --with-floor also builds the bare Qt window "make bench-web" compares with, into the same page
# in DIST_DIR-floor.
# Environment: URL_Sitio and ZEV_ABOUT_ATTRIBUTION (the build settings), ZEV_QT_WEB_ARCHIVE (a
# ready Qt for WebAssembly, scripts/web-qt.sh), ZEV_CACHE_DIR, JOBS.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
dist=$(realpath -m "${1:-$src/build/web-dist}")
with_floor=false
[ "${2:-}" != --with-floor ] || with_floor=true
jobs=${JOBS:-$(nproc)}
started=$SECONDS
say() { printf '== web [%4ds] %s\n' $((SECONDS - started)) "$*" >&2; }

qt=$("$src/scripts/web-qt.sh")
EMSDK=$(dirname "$qt")/emsdk  # made by web-qt.sh: how Qt's rules find emscripten
export EMSDK
say "Qt for WebAssembly: $qt"

# Debian's emscripten ships its system libraries built (libc++ with wasm exceptions among them)
# in a frozen cache: nothing is built on first use, and nothing needs keeping.

settings=()
[ -z "${URL_Sitio:-}" ] || settings+=(-DURL_Sitio="$URL_Sitio")
[ -z "${ZEV_ABOUT_ATTRIBUTION:-}" ] || settings+=(-DZEV_ABOUT_ATTRIBUTION="$ZEV_ABOUT_ATTRIBUTION")
cd "$src"
ZEV_QT_WEB=$qt cmake --preset web "${settings[@]}" >&2
say "configured"
targets=(zevoderaviz)
! $with_floor || targets+=(web_floor)
nice -n 10 cmake --build --preset web -j "$jobs" --target "${targets[@]}" >&2
say "built"
if $with_floor; then
    "$src/scripts/web-dist.sh" "$src/build/web" "$dist-floor" >/dev/null
    # The same page starts it: under the program's file names and entry function.
    sed 's/web_floor_entry/zevoderaviz_entry/g; s/web_floor\.wasm/zevoderaviz.wasm/g' \
        "$src/build/web/bench/web/web_floor.js" >"$dist-floor/zevoderaviz.js"
    cp "$src/build/web/bench/web/web_floor.wasm" "$dist-floor/zevoderaviz.wasm"
fi
"$src/scripts/web-dist.sh" "$src/build/web" "$dist"
