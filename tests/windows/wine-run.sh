#!/usr/bin/env bash
# Runs a Windows test program under Wine, as ctest's emulator for the Windows build:
#
#   wine-run.sh STATE_DIR DLL_DIRS PROGRAM [ARGUMENTS...]
#   wine-run.sh STATE_DIR DLL_DIRS --host COMMAND [ARGUMENTS...]   (a command of this machine
#                                          that starts Windows programs itself, e.g. a benchmark)
#
# STATE_DIR (in the build folder) holds a private Wine prefix, made on first use, so the user's
# own ~/.wine is never touched. DLL_DIRS (':'-separated) are where the program finds Qt's and the
# MinGW runtime's DLLs. Every run gets an X display of its own (Xvfb: Wine needs one even for
# hidden windows), and the display and Wine's processes are stopped when the run ends, also
# when it fails or is interrupted. Runs take turns: one Wine server serves the prefix.
# Environment: ZEV_WINE_SCREEN (default 1920x1080x24), ZEV_WINE_DPI (the system's pixel density,
# Wine's LogPixels; default 96).
set -euo pipefail

state=$1 dll_dirs=$2
shift 2
mkdir -p "$state"
state=$(cd "$state" && pwd)

exec 8>"$state/lock"
flock 8

export WINEPREFIX=$state/prefix WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko installer dialogs: the tests need neither.
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
# A fresh prefix, made without the DLL path (a WINEPATH at this point leaves it without a
# usable kernel32).
if [ ! -f "$state/prefix/.ready" ]; then
    rm -rf "$state/prefix"
    wineboot --init >/dev/null 2>&1
    wineserver -w
    # Windows always has its dialog font; Wine's own Tahoma (fonts-wine) is not found until it
    # lies in the system's font folder, and without it every font falls back to a serif face.
    for font in /usr/share/wine/fonts/*.ttf; do
        [ -e "$font" ] && ln -sf "$font" "$state/prefix/drive_c/windows/Fonts/"
    done
    # No window manager runs on the private display, and Wine waits up to two seconds for one
    # whenever a window it left to the window manager hides: seconds per test. Windows that Wine
    # manages itself, as Windows does, have no such wait.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
    wineserver -w
    touch "$state/prefix/.ready"
fi

# The system DPI is read when a program starts: set it in the prefix before, when it changes.
dpi=${ZEV_WINE_DPI:-96}
if [ "$(cat "$state/dpi" 2>/dev/null)" != "$dpi" ]; then
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    wine reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
        /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    wineserver -w
    echo "$dpi" >"$state/dpi"
fi

# Unix folders as Windows paths on drive Z:, for the program's DLL search.
winepath=
IFS=':' read -r -a dirs <<<"$dll_dirs"
for d in "${dirs[@]}"; do winepath+="Z:${d//\//\\};"; done
export WINEPATH=$winepath

xvfb_pid=
stop() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    [ -z "$xvfb_pid" ] || { kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; }
}
trap stop EXIT
trap 'exit 130' INT TERM

# A display of its own: Xvfb picks a free number and writes it to the pipe.
displays=$(mktemp "$state/display.XXXXXX")
Xvfb -displayfd 7 -screen 0 "${ZEV_WINE_SCREEN:-1920x1080x24}" -nolisten tcp \
    7>"$displays" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$displays" ] && break; sleep 0.05; done
[ -s "$displays" ] || { echo "wine-run: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$displays")
rm -f "$displays"

# In the background, so that a signal (ctest's timeout) stops the run at once: bash defers
# traps until a foreground command ends.
runner=(wine)
if [ "${1:-}" = --host ]; then
    runner=()
    shift
fi
"${runner[@]}" "$@" &
status=0
wait $! || status=$?
exit $status
