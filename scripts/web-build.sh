#!/usr/bin/env bash
# Builds the program for the browser and puts its static files into one folder, whose path is
# the last line printed. Runs where emscripten 3.1.69 and Qt 6.8's host tools are: Debian 13, or
# its root on Debian 12 ("make web" goes through scripts/web-env.sh).
#
#   web-build.sh [DIST_DIR] [--with-floors] [--profiling]     DIST_DIR defaults to build/web-dist
#
# --with-floors also builds the two pages "make bench-web" compares the program with, each in the
# same page: a bare Qt window in DIST_DIR-floor, and the window's form with its widgets and no
# logic in DIST_DIR-form (bench/web/).
# --profiling builds in build/web-profiling (preset web-profiling): the same program with its
# wasm functions named, for Chromium's profiler (bench/web/profile_start.py). The names make the
# .wasm larger: a folder built so is for profiling, never for a server.
# Environment: URL_Sitio, URL_Calculadora and ZEV_ABOUT_ATTRIBUTION (the build settings),
# ZEV_QT_WEB_ARCHIVE (a ready Qt for WebAssembly, scripts/web-qt.sh), ZEV_CACHE_DIR, JOBS.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
dist=$(realpath -m "${1:-$src/build/web-dist}")
with_floors=false
preset=web
for option in "${@:2}"; do
    case $option in
        --with-floors) with_floors=true ;;
        --profiling) preset=web-profiling ;;
        *) echo "web-build.sh: unknown option $option" >&2; exit 2 ;;
    esac
done
build=$src/build/$preset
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
[ -z "${URL_Calculadora:-}" ] || settings+=(-DURL_Calculadora="$URL_Calculadora")
[ -z "${ZEV_ABOUT_ATTRIBUTION:-}" ] || settings+=(-DZEV_ABOUT_ATTRIBUTION="$ZEV_ABOUT_ATTRIBUTION")
cd "$src"
ZEV_QT_WEB=$qt cmake --preset "$preset" "${settings[@]}" >&2
say "configured"
targets=(zevoderaviz)
! $with_floors || targets+=(web_floor web_form_floor)
nice -n 10 cmake --build --preset "$preset" -j "$jobs" --target "${targets[@]}" >&2
say "built"
if $with_floors; then
    floors=$build/bench/web
    "$src/scripts/web-dist.sh" "$build" "$dist-floor" "$floors/web_floor" >/dev/null
    "$src/scripts/web-dist.sh" "$build" "$dist-form" "$floors/web_form_floor" >/dev/null
fi
"$src/scripts/web-dist.sh" "$build" "$dist"
