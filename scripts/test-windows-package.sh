#!/usr/bin/env bash
# Checks what "make windows" hands over, under Wine, in a private Wine prefix and X display:
#   the zip holds every DLL its program and plugins import, and the program starts from it
#   unpacked in a folder of its own; the installer installs silently for the user (files,
#   Start-menu shortcut, Apps & features entry), the installed program starts, and the silent
#   uninstall leaves none of it behind.
#
#   test-windows-package.sh ZIP INSTALLER WORK_DIR
#
# WORK_DIR is emptied first. Wine runs the installer's 32-bit stub with its 32-bit half (wine32).
set -euo pipefail

[ $# -eq 3 ] || { echo "usage: $0 ZIP INSTALLER WORK_DIR" >&2; exit 2; }
zip=$(realpath "$1")
installer=$(realpath "$2")
work=$3
rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)

export WINEPREFIX=$work/wine WINEARCH=win64 WINEDEBUG=-all
# No prompts to fetch Wine's Mono or Gecko, which nothing here needs.
export WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=C.UTF-8
objdump=x86_64-w64-mingw32-objdump
wine_dlls=/usr/lib/x86_64-linux-gnu/wine/x86_64-windows

xvfb=
stop() {
    wineserver -k 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
}
trap stop EXIT

# Wine needs an X display for any window; a private one, whose number Xvfb picks.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(cat "$work/display")

failures=0
pass() { echo "ok: $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() {
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}

# The program's window appears within a minute, then every Wine process of the prefix is ended.
starts() {
    local program=$1 log=$2
    (cd "$(dirname "$program")" && exec wine "$program") >"$log" 2>&1 &
    local started=no
    for _ in $(seq 120); do
        if xwininfo -root -tree 2>/dev/null | grep -qi '"Zevoderaviz'; then started=yes; break; fi
        sleep 0.5
    done
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    [ $started = yes ]
}

# A Unix path of a folder Windows names with an environment variable (%LOCALAPPDATA%...).
windows_folder() {
    winepath -u "$(wine cmd /c echo "%$1%" | tr -d '\r')" | sed 's:/*$::'
}

echo "Wine prefix $WINEPREFIX, display $DISPLAY"
wineboot -i >"$work/wineboot.log" 2>&1
wineserver -w

# --- The zip, unpacked in a folder of the user's with a space in its name.
portable="$work/Mis programas"
mkdir -p "$portable"
(cd "$portable" && cmake -E tar xf "$zip")
folder=$(find "$portable" -mindepth 1 -maxdepth 1 -type d)
exe=$folder/zevoderaviz.exe
for file in zevoderaviz.exe qt.conf platforms/qwindows.dll styles/qwindowsvistastyle.dll \
    imageformats/qjpeg.dll translations/qtbase_es.qm; do
    check "the zip holds $file" test -f "$folder/$file"
done

# Every DLL a binary of the folder imports is in the folder or is a DLL of Windows itself: one
# that Wine provides as its own, or an API set (api-ms-win-*), which the loader maps to one.
unresolved=$(find "$folder" -iname '*.dll' -o -iname '*.exe' | sort | while read -r binary; do
    "$objdump" -p "$binary" | sed -n 's/^[[:space:]]*DLL Name: //p' | while read -r dll; do
        [[ ${dll,,} == api-ms-win-* ]] && continue
        if [ ! -f "$folder/$dll" ] && [ ! -f "$wine_dlls/${dll,,}" ]; then
            echo "${binary#"$folder"/} imports $dll"
        fi
    done
done)
[ -z "$unresolved" ] || echo "$unresolved"
check "every imported DLL is in the zip or is Windows' own" test -z "$unresolved"

check "the version resource names the maker and version" \
    bash -c 'strings -el "$1" | grep -qx ProductName &&
        strings -el "$1" | grep -A1 -x CompanyName | tail -n1 | grep -q . &&
        strings -el "$1" | grep -A1 -x ProductVersion | tail -n1 | grep -Eq "^[0-9]+(\.[0-9]+)+$"' \
    _ "$exe"

check "the program starts from the unpacked zip" starts "$exe" "$work/portable.log"

# --- The installer, silently, for this user only.
local_app_data=$(windows_folder LOCALAPPDATA)
start_menu="$(windows_folder APPDATA)/Microsoft/Windows/Start Menu/Programs"
installed=$local_app_data/Programs/ZEVODERAVIZ
shortcut=$start_menu/ZEVODERAVIZ.lnk
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\ZEVODERAVIZ'
version=$(strings -el "$exe" | grep -A1 -x ProductVersion | tail -n1)

registry_value() {
    wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$1 \{1,\}REG_[A-Z_]* \{1,\}//p"
}

check "the silent install ends with success" wine "$installer" /S
wineserver -w

# Every file of the zip, installed where the zip has it.
missing=$(cd "$folder" && find . -type f | while read -r file; do
    cmp -s "$file" "$installed/$file" || echo "$file"
done)
[ -z "$missing" ] || echo "not installed as in the zip: $missing"
check "the program's files are installed under %LOCALAPPDATA%\\Programs" test -z "$missing"
check "the uninstaller is installed" test -f "$installed/uninstall.exe"
check "the Start-menu shortcut is there" test -f "$shortcut"
check "the shortcut opens the installed program" \
    bash -c 'strings -el "$1" | grep -qi "zevoderaviz\\.exe"' _ "$shortcut"
check "Apps & features shows the name" test "$(registry_value DisplayName)" = ZEVODERAVIZ
check "Apps & features shows the version $version" test "$(registry_value DisplayVersion)" = "$version"
check "Apps & features shows the publisher" test -n "$(registry_value Publisher)"
check "Apps & features has a silent uninstall" \
    bash -c '[[ $1 == *uninstall.exe\"\ /S ]]' _ "$(registry_value QuietUninstallString)"
check "the installed program starts" starts "$installed/zevoderaviz.exe" "$work/installed.log"

# --- The silent uninstall, as Apps & features runs it; the uninstaller goes on from a copy of
# itself, so wait for every process of the prefix.
check "the silent uninstall ends with success" wine "$installed/uninstall.exe" /S
wineserver -w
check "the program's folder is gone" test ! -e "$installed"
check "the shortcut is gone" test ! -e "$shortcut"
check "the Apps & features entry is gone" bash -c '! wine reg query "$1" >/dev/null 2>&1' _ "$key"

if [ $failures -gt 0 ]; then
    echo "$failures check(s) failed; logs in $work"
    exit 1
fi
echo "all checks passed"
