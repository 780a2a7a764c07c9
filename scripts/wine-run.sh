#!/usr/bin/env bash
# The one way this project runs Windows programs under Wine (ctest's emulator for the Windows
# build, the Windows benchmark, the package test):
#
#   wine-run.sh STATE_DIR DLL_DIRS PROGRAM [ARGUMENTS...]
#   wine-run.sh STATE_DIR DLL_DIRS --host COMMAND [ARGUMENTS...]   (a command of this machine
#                                          that starts Windows programs itself, e.g. a benchmark)
#   wine-run.sh --check                    (says what is missing, and nothing else)
#
# Always Wine's 64-bit loader: once Debian's wine32 is installed, the generic `wine` (and
# wineboot, winepath... through wineapploader) picks the 32-bit loader, which fails with "Exec
# format error" on a kernel that runs no 32-bit programs. So WINELOADER and WINESERVER name the
# 64-bit ones, and a private bin folder first on PATH holds `wine`, `wineserver`, `wineboot`,
# `winepath`, `reg`... that call them, for --host commands too.
#
# STATE_DIR (in the build folder) holds a private Wine prefix, made on first use, so the user's
# own ~/.wine is never touched. DLL_DIRS (':'-separated, may be empty) are where the program
# finds Qt's and the MinGW runtime's DLLs. Every run gets an X display of its own (Xvfb: Wine
# needs one even for hidden windows), and the display and Wine's processes are stopped when the
# run ends, also when it fails or is interrupted. Runs take turns: one Wine server serves the
# prefix. Environment: ZEV_WINE_SCREEN (default 1920x1080x24), ZEV_WINE_DPI (the system's pixel
# density, Wine's LogPixels; default 96), ZEV_WINE_LOADER (a 64-bit loader elsewhere).
set -euo pipefail

say() { echo "wine-run: $*" >&2; }

# An ELF file of class 64 (byte 5 is 2): the check that the loader is not the 32-bit one.
is_elf64() {
    [ -x "$1" ] && [ "$(od -An -tx1 -j0 -N5 "$1" 2>/dev/null | tr -d ' \n')" = 7f454c4602 ]
}

find_tools() {
    loader=
    local candidate
    for candidate in ${ZEV_WINE_LOADER:-} /usr/lib/wine/wine64 /usr/lib64/wine/wine64 \
        /usr/lib/x86_64-linux-gnu/wine/wine64; do
        if is_elf64 "$candidate"; then loader=$candidate; break; fi
    done
    if [ -z "$loader" ]; then
        say "no 64-bit Wine loader (/usr/lib/wine/wine64): install Debian's wine64 (make deps-windows)"
        return 1
    fi
    wineserver=
    for candidate in "$(dirname "$loader")/wineserver64" "$(dirname "$loader")/wineserver"; do
        if is_elf64 "$candidate"; then wineserver=$candidate; break; fi
    done
    if [ -z "$wineserver" ]; then
        say "no 64-bit Wine server beside $loader: install Debian's wine64 (make deps-windows)"
        return 1
    fi
    if ! command -v Xvfb >/dev/null; then
        say "no Xvfb, which gives Wine its display: install Debian's xvfb (make deps-windows)"
        return 1
    fi
}

if [ "${1:-}" = --check ]; then
    find_tools
    exit
fi
[ $# -ge 3 ] || { say "usage: $0 STATE_DIR DLL_DIRS [--host] PROGRAM [ARGUMENTS...]"; exit 2; }
find_tools || exit 1

state=$1 dll_dirs=$2
shift 2
mkdir -p "$state"
state=$(cd "$state" && pwd)

exec 8>"$state/lock"
flock 8

# Every name a script may call Wine by, each going to the 64-bit loader or server.
bin=$state/bin
rm -rf "$bin"
mkdir -p "$bin"
shim() {
    printf '#!/bin/sh\nexec %s "$@"\n' "$2" >"$bin/$1"
    chmod 755 "$bin/$1"
}
for name in wine wine64 wine-stable; do shim "$name" "$loader"; done
for name in wineserver wineserver64; do shim "$name" "$wineserver"; done
for tool in wineboot winecfg wineconsole winedbg winefile winepath msiexec notepad regedit \
    regsvr32 reg; do
    shim "$tool" "$loader $tool.exe"
done
export PATH=$bin:$PATH WINELOADER=$loader WINESERVER=$wineserver

export WINEPREFIX=$state/prefix WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko installer dialogs (nothing here needs them), no menu entries or file
# associations written into the user's desktop.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# A fresh prefix, made without the DLL path (a WINEPATH at this point leaves it without a
# usable kernel32).
if [ ! -f "$state/prefix/.ready" ]; then
    rm -rf "$state/prefix"
    "$loader" wineboot.exe --init >"$state/wineboot.log" 2>&1 ||
        { say "wineboot failed to make the prefix (log: $state/wineboot.log)"; exit 1; }
    "$wineserver" -w
    # Windows always has its dialog font; Wine's own Tahoma (fonts-wine) is not found until it
    # lies in the system's font folder, and without it every font falls back to a serif face.
    for font in /usr/share/wine/fonts/*.ttf; do
        [ -e "$font" ] && ln -sf "$font" "$state/prefix/drive_c/windows/Fonts/"
    done
    # No window manager runs on the private display, and Wine waits up to two seconds for one
    # whenever a window it left to the window manager hides: seconds per test. Windows that Wine
    # manages itself, as Windows does, have no such wait.
    "$loader" reg.exe add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f \
        >/dev/null 2>&1
    "$wineserver" -w
    touch "$state/prefix/.ready"
fi

# The system DPI is read when a program starts: set it in the prefix before, when it changes.
dpi=${ZEV_WINE_DPI:-96}
if [ "$(cat "$state/dpi" 2>/dev/null)" != "$dpi" ]; then
    "$loader" reg.exe add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
        >/dev/null 2>&1
    "$loader" reg.exe add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
        /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    "$wineserver" -w
    echo "$dpi" >"$state/dpi"
fi

# Unix folders as Windows paths on drive Z:, for the program's DLL search.
winepath=
IFS=':' read -r -a dirs <<<"$dll_dirs"
for d in "${dirs[@]}"; do [ -z "$d" ] || winepath+="Z:${d//\//\\};"; done
export WINEPATH=$winepath

xvfb_pid=
stop() {
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w 2>/dev/null || true
    [ -z "$xvfb_pid" ] || { kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; }
}
trap stop EXIT
trap 'say "stopped by a signal"; exit 130' INT TERM

# A display of its own: Xvfb picks a free number and writes it to the pipe.
displays=$(mktemp "$state/display.XXXXXX")
Xvfb -displayfd 7 -screen 0 "${ZEV_WINE_SCREEN:-1920x1080x24}" -nolisten tcp \
    7>"$displays" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$displays" ] && break; sleep 0.05; done
[ -s "$displays" ] || { say "Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -n1 "$displays")
rm -f "$displays"

# In the background, so that a signal (ctest's timeout) stops the run at once: bash defers
# traps until a foreground command ends.
runner=("$loader")
if [ "${1:-}" = --host ]; then
    runner=()
    shift
fi
"${runner[@]}" "$@" &
status=0
wait $! || status=$?
exit $status
