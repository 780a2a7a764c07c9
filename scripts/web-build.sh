#!/usr/bin/env bash
# Builds the page's core for the browser (emscripten, preset "web") and puts the page's static
# files into one folder, whose path is the last line printed. Runs where Debian 13's emscripten
# (3.1.69) is: Debian 13, or its root on Debian 12 ("make web" goes through scripts/web-env.sh).
#
#   web-build.sh [DIST_DIR] [--profiling]     DIST_DIR defaults to build/web-dist
#
# --profiling builds in build/web-profiling (preset web-profiling): the same core with its wasm
# functions named, to see where its bytes and its time go (wasm-objdump, a browser's profiler).
# The names make the .wasm larger: a folder built so is for measuring, never for a server.
# Environment: URL_Sitio, URL_Calculadora and ZEV_ABOUT_ATTRIBUTION (the build settings), JOBS.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
dist=$(realpath -m "${1:-$src/build/web-dist}")
preset=web
for option in "${@:2}"; do
    case $option in
        --profiling) preset=web-profiling ;;
        *) echo "web-build.sh: unknown option $option" >&2; exit 2 ;;
    esac
done
build=$src/build/$preset
jobs=${JOBS:-$(nproc)}
started=$SECONDS
say() { printf '== web [%4ds] %s\n' $((SECONDS - started)) "$*" >&2; }

# Debian's emscripten ships its system libraries built (libc++ with exceptions among them)
# in a frozen cache: nothing is built on first use, and nothing needs keeping.
settings=()
[ -z "${URL_Sitio:-}" ] || settings+=(-DURL_Sitio="$URL_Sitio")
[ -z "${URL_Calculadora:-}" ] || settings+=(-DURL_Calculadora="$URL_Calculadora")
[ -z "${ZEV_ABOUT_ATTRIBUTION:-}" ] || settings+=(-DZEV_ABOUT_ATTRIBUTION="$ZEV_ABOUT_ATTRIBUTION")
cd "$src"
cmake --preset "$preset" "${settings[@]}" >&2
say "configured"
nice -n 10 cmake --build --preset "$preset" -j "$jobs" --target zevoderaviz_core >&2
say "built"
"$src/scripts/web-dist.sh" "$build" "$dist"
