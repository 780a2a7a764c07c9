#!/usr/bin/env bash
# window_class.sh PROGRAM DESKTOP_ENTRY
# Starts the program on a virtual X display and checks that its window's class is the one the
# menu entry's StartupWMClass names: that is how X11 task bars and docks tie the window to the
# entry, its name and its icon.
set -euo pipefail
program=$1
entry=$2
for tool in xvfb-run xwininfo xprop; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed (Debian: xvfb, x11-utils)"
        exit 0
    fi
done
expected=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$expected" ] || { echo "$entry has no StartupWMClass"; exit 1; }

# On the virtual display (the script runs itself there): prints the WM_CLASS of the program's
# top-level window once it is mapped.
if [ "${3:-}" = --on-display ]; then
    QT_QPA_PLATFORM=xcb "$program" &
    pid=$!
    found=""
    for _ in $(seq 100); do
        # Windows with a class read: 0x... "title": ("instance" "class")  geometry
        found=$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) ".*": ("[^"]*" "[^"]*").*/\1/p')
        [ -n "$found" ] && break
        sleep 0.2
    done
    for window in $found; do xprop -id "$window" WM_CLASS; done
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    exit 0
fi
actual=$(xvfb-run --auto-servernum --server-args="-nolisten tcp" "$0" "$program" "$entry" --on-display)
echo "$actual"
if [ "$actual" != "WM_CLASS(STRING) = \"zevoderaviz\", \"$expected\"" ]; then
    echo "The window's class is not StartupWMClass=$expected of $entry"
    exit 1
fi
