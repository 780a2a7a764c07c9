#!/usr/bin/env bash
# Makes docs/screenshot.png, the README's picture of the window: the real calculator window on a
# virtual X display (Xvfb), in a Spanish locale, after a servings calculation.
#
# window_screenshot (tools/screenshot, built with ZEV_BENCHMARKS=ON, as the release preset does)
# starts the window the way the program does (runCalculator), types 4, Tab, 6, Tab, 250, Tab, 100, Tab, 3 into
# the servings boxes with real key events, goes back to "Tus Comensales" and presses Enter
# there, checks the captions and saves the window's own rendering (menu bar and client area,
# without the title bar and frame that a window manager would add). Nothing beyond xvfb-run
# is needed.
#
# Usage: scripts/screenshot.sh [BUILD_DIR] [OUTPUT] [SCREEN]
#        (defaults: build/release, docs/screenshot.png in the repository and a 1280x800 screen;
#        docs/screenshot-narrow.png is made on a 420x900 one, where the sections stand in a
#        column)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$root/build/release}
out=${2:-$root/docs/screenshot.png}
screen=${3:-1280x800}

command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (package xvfb: make deps)" >&2; exit 1; }
[ -f "$dir/CMakeCache.txt" ] || { echo "$dir is not a build directory (make build)" >&2; exit 1; }
cmake --build "$dir" --target window_screenshot >/dev/null
probe=$dir/tools/window_screenshot
[ -x "$probe" ] || { echo "no $probe: configure $dir with ZEV_BENCHMARKS=ON" >&2; exit 1; }

picture=$(mktemp --suffix=.png)
trap 'rm -f "$picture"' EXIT
captions=$(env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI \
    LC_ALL=es_ES.UTF-8 LANG=es_ES.UTF-8 QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 ${screen}x24" "$probe" "$picture" 2>/dev/null) || {
    echo "window_screenshot failed:" >&2
    echo "$captions" >&2
    exit 1
}
echo "$captions"
# The Spanish number format: decimal comma.
for expected in 'Result0: 150,00' 'Result1: Necesitas: 375,00gr'; do
    grep -qxF "$expected" <<<"$captions" || { echo "expected \"$expected\"" >&2; exit 1; }
done
mkdir -p "$(dirname "$out")"
install -m 0644 "$picture" "$out"
echo "wrote $out"
