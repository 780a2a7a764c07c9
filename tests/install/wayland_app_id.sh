#!/usr/bin/env bash
# wayland_app_id.sh PROGRAM DESKTOP_ENTRY
# Starts the program natively on a headless Wayland compositor (weston) and checks the app id
# its window announces: Wayland docks and task bars tie a window to the menu entry whose file
# name is that id.
set -euo pipefail
program=$1
entry=$2
if ! command -v weston >/dev/null; then
    echo "SKIPPED: weston is not installed (Debian: weston)"
    exit 0
fi
expected=$(basename "$entry" .desktop)

runtime=$(mktemp -d)
trap 'kill "${compositor:-}" "${client:-}" 2>/dev/null || true; rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
weston --backend=headless-backend.so --socket=wayland-test --width=1280 --height=800 \
    >"$runtime/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 50); do [ -S "$runtime/wayland-test" ] && break; sleep 0.1; done
[ -S "$runtime/wayland-test" ] || { cat "$runtime/weston.log"; echo "weston did not start"; exit 1; }

# The client's side of the protocol, as WAYLAND_DEBUG prints it: "xdg_toplevel@16.set_app_id(...)"
# up to libwayland 1.22, "xdg_toplevel#16.set_app_id(...)" from 1.23 on.
WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
    "$program" >"$runtime/client.log" 2>&1 &
client=$!
for _ in $(seq 100); do
    grep -q 'xdg_toplevel[@#][0-9]*\.configure' "$runtime/client.log" && break
    sleep 0.1
done
actual=$(sed -n 's/.*xdg_toplevel[@#][0-9]*\.set_app_id("\([^"]*\)").*/\1/p' "$runtime/client.log")
echo "app id: ${actual:-none}"
if [ "$actual" != "$expected" ]; then
    grep -v '^\[' "$runtime/client.log" | head -20 || true
    echo "The window's app id is not $expected, the name of $entry"
    exit 1
fi
