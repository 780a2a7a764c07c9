#!/usr/bin/env bash
# Checks what "make windows" hands over, under Wine, in a private Wine prefix and X display:
#   - every binary shipped is 64-bit and hardened (PE headers: AMD64; the program and its DLLs
#     with ASLR, high-entropy addresses, NX, and the program with the stack protector);
#   - the zip holds every DLL its program and plugins import, and the program starts from it
#     unpacked in a folder of its own;
#   - the installer installs silently for the user (files, Start-menu shortcut, Apps & features
#     entry), over an older version it leaves no file of that one and one entry, installed twice
#     it stays the same, and the installed program starts;
#   - while the installed program runs, neither the uninstaller nor the installer touches a file
#     and both fail: the silent uninstall of the Apps & features entry (its QuietUninstallString,
#     run as given) with exit code 2; once it is closed both succeed;
#   - that silent uninstall leaves none of it behind, in %TEMP% neither, and removes the parent
#     folder an install with /D= created, but not one that was there.
#
#   test-windows-package.sh ZIP INSTALLER WORK_DIR OLDER_INSTALLER
#
# OLDER_INSTALLER is one built from the same program as another, older version with one file
# more (scripts/windows-package.sh with ZEV_PACKAGE_TEST_VERSION and
# ZEV_PACKAGE_TEST_EXTRA_FILE). WORK_DIR is emptied first. The checks run inside
# scripts/wine-run.sh (--host), which owns the prefix (WORK_DIR/wine), the display and Wine's
# 64-bit loader: `wine`, `wineserver`, `winepath` here are its.
set -euo pipefail

if [ "${1:-}" != --inside-wine-run ]; then
    [ $# -eq 4 ] || { echo "usage: $0 ZIP INSTALLER WORK_DIR OLDER_INSTALLER" >&2; exit 2; }
    zip=$(realpath "$1")
    installer=$(realpath "$2")
    older=$(realpath "$4")
    rm -rf "$3"
    mkdir -p "$3"
    work=$(cd "$3" && pwd)
    ZEV_WINE_SCREEN=${ZEV_WINE_SCREEN:-1280x1024x24} exec "$(dirname "$0")/wine-run.sh" \
        "$work/wine" "" --host "$0" --inside-wine-run "$zip" "$installer" "$work" "$older"
fi
zip=$2 installer=$3 work=$4 older=$5

export LC_ALL=C.UTF-8
objdump=x86_64-w64-mingw32-objdump
wine_dlls=/usr/lib/x86_64-linux-gnu/wine/x86_64-windows

failures=0
pass() { echo "ok: $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() {
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}

# The program's window is shown within a minute.
window_shown() {
    for _ in $(seq 120); do
        xwininfo -root -tree 2>/dev/null | grep -qi '"Zevoderaviz' && return 0
        sleep 0.5
    done
    return 1
}

# Starts a program of a folder from that folder, in the background.
launch() {
    (cd "$(dirname "$1")" && exec wine "$1") >"$2" 2>&1 &
}

# Ends every Wine process of the prefix (the program too) and waits for them.
end_wine() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
}

# The program's window appears within a minute, then every Wine process of the prefix is ended.
starts() {
    launch "$1" "$2"
    local status=0
    window_shown || status=1
    end_wine
    return $status
}

# A Unix path of a folder Windows names with an environment variable (%LOCALAPPDATA%...).
windows_folder() {
    winepath -u "$(wine cmd /c echo "%$1%" | tr -d '\r')" | sed 's:/*$::'
}

echo "Wine prefix $WINEPREFIX, display $DISPLAY, loader $WINELOADER"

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

# --- PE headers. The machine from the COFF header (PE signature at the offset stored at 0x3c);
# the rest as objdump prints it.
pe_machine() {
    local offset
    offset=$(od -An -tu4 -j60 -N4 "$1" | tr -d ' ')
    [ "$(od -An -c -j"$offset" -N4 "$1" | tr -d ' ')" = 'PE\0\0' ] || return 1
    od -An -tx2 -j$((offset + 4)) -N2 "$1" | tr -d ' '
}
is_amd64() { [ "$(pe_machine "$1")" = 8664 ]; }
# DYNAMIC_BASE (0x40), HIGH_ENTROPY_VA (0x20) and NX_COMPAT (0x100), all three.
is_hardened() {
    local flags
    flags=$("$objdump" -p "$1" | sed -n 's/^DllCharacteristics[[:space:]]*//p')
    [ -n "$flags" ] && (((0x$flags & 0x160) == 0x160))
}
check_pe() {
    local what=$1 binary=$2 hardened=$3
    check "$what is a 64-bit (AMD64) program" is_amd64 "$binary"
    [ "$hardened" = no ] ||
        check "$what has ASLR, high-entropy addresses and NX" is_hardened "$binary"
}
check_pe "the installer" "$installer" no
while read -r binary; do
    check_pe "${binary#"$folder"/}" "$binary" yes
done < <(find "$folder" -iname '*.dll' -o -iname '*.exe' | sort)
check "zevoderaviz.exe has the stack protector (imports __stack_chk_fail)" \
    bash -c '"$1" -p "$2" | grep -qw __stack_chk_fail' _ "$objdump" "$exe"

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

# --- Where the installer puts things, for this user only.
local_app_data=$(windows_folder LOCALAPPDATA)
start_menu="$(windows_folder APPDATA)/Microsoft/Windows/Start Menu/Programs"
temp=$(windows_folder TEMP)
installed=$local_app_data/Programs/ZEVODERAVIZ
installed_windows=$(winepath -w "$installed" | tr -d '\r')
shortcut=$start_menu/ZEVODERAVIZ.lnk
uninstall_keys='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall'
key="$uninstall_keys\\ZEVODERAVIZ"
version=$(strings -el "$exe" | grep -A1 -x ProductVersion | tail -n1)

# The code page of what Wine's console programs write (reg) and read (cmd's batch files).
oem_code_page=$(wine reg query 'HKLM\System\CurrentControlSet\Control\Nls\CodePage' /v OEMCP |
    tr -d '\r' | sed -n 's/^ *OEMCP *REG_SZ *//p')
registry_value() {
    wine reg query "$key" /v "$1" 2>/dev/null | iconv -f "CP$oem_code_page" -t UTF-8 |
        tr -d '\r' | sed -n "s/^ *$1 \{1,\}REG_[A-Z_]* \{1,\}//p"
}
# The program's URL scheme, which a recipe link on a web page opens it with.
scheme_key='HKCU\Software\Classes\zevoderaviz'
# A value of a key, its name given, or the key's own with -ve.
key_value() {
    local value_switch=(/v "$2") name=$2
    [ "$2" != -ve ] || { value_switch=(/ve); name='\([^)]*\)'; }
    wine reg query "$1" "${value_switch[@]}" 2>/dev/null | iconv -f "CP$oem_code_page" -t UTF-8 |
        tr -d '\r' | sed -En "s/^ *$name +REG_[A-Z_]+ *//p"
}
# Apps & features entries named ZEVODERAVIZ.
entries() {
    wine reg query "$uninstall_keys" /s /v DisplayName 2>/dev/null | tr -d '\r' |
        grep -c 'DisplayName *REG_SZ *ZEVODERAVIZ$' || true
}
# The installed folder holds exactly the zip's files, the same bytes, and the uninstaller.
installed_as_zip() {
    local expected actual
    expected=$( (cd "$folder" && find . -type f && echo ./uninstall.exe) | sort)
    actual=$( (cd "$installed" 2>/dev/null && find . -type f) | sort)
    [ "$expected" = "$actual" ] || { diff <(echo "$expected") <(echo "$actual") | sed 's/^/    /'; return 1; }
    (cd "$folder" && find . -type f | while read -r file; do
        cmp -s "$file" "$installed/$file" || { echo "    differs: $file"; exit 1; }
    done)
}
installs() { wine "$1" /S && wineserver -w; }

# Starts a program with its pages, and waits for its first message box to say TEXT: Wine's trace
# of message boxes has the text, non-ASCII letters as \xxxx. Ends that program.
asks() {
    local text=$1 log=$2 escaped asked=no
    shift 2
    escaped=$(printf '%s' "$text" | perl -CS -pe 's/([^\x00-\x7f])/sprintf("\\%04x", ord $1)/ge')
    WINEDEBUG=+msgbox wine "$@" >"$log" 2>&1 &
    local pid=$!
    for _ in $(seq 60); do
        if grep -aqF "MSGBOX_OnInit L\"$escaped\"" "$log"; then asked=yes; break; fi
        sleep 0.5
    done
    kill $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
    [ $asked = yes ] || { grep -a MSGBOX_OnInit "$log" | sed 's/^/    /'; return 1; }
}

# The uninstaller in place (_?=), as the installer runs an installed version before installing
# over it: it gives its exit code, and leaves itself for the installer to delete.
uninstalls_in_place() { wine "$installed/uninstall.exe" /S "_?=$installed_windows"; }

# Runs a Windows command line as given, as Windows runs an Apps & features entry's command: from
# a batch file, whose cmd waits for the program and ends with its exit code. (Wine's own command
# line quotes an argument with a space, which NSIS's /D= and _?= do not allow.) cmd reads a
# batch file in the OEM code page.
run_command_line() {
    printf '@%s\r\n@exit %%errorlevel%%\r\n' "$1" | iconv -f UTF-8 -t "CP$oem_code_page" \
        >"$work/command.bat" || return 1
    wine cmd /d /c "$(winepath -w "$work/command.bat" | tr -d '\r')"
}
# The silent uninstall of the Apps & features entry.
quiet_uninstall() { run_command_line "$(registry_value QuietUninstallString)"; }

# In %TEMP%, nothing an uninstall ran from there: the copy of itself that the uninstaller run
# without _?= starts (~nsuN.tmp), nor its last step (a .cmd batch file).
nothing_left_in_temp() {
    local left
    left=$(find "$temp" -mindepth 1 -maxdepth 1 \( -name '~nsu*' -o -name '*.cmd' \))
    [ -z "$left" ] || { echo "$left" | sed 's/^/    left: /'; return 1; }
}
# COMMAND succeeds within a minute.
within_a_minute() {
    for _ in $(seq 60); do "$@" >/dev/null 2>&1 && return 0; sleep 1; done
    "$@"
}

# The plugins the installer unpacks (nsDialogs for its pages...) are 64-bit ones: its first page,
# shown without /S, waits while they lie in its temporary folder.
launch "$installer" "$work/installer-pages.log"
plugins=
for _ in $(seq 120); do
    plugins=$(find "$temp" -path '*/ns*.tmp/*' -iname '*.dll' 2>/dev/null | sort)
    [ -n "$plugins" ] && break
    sleep 0.5
done
check "the installer unpacks its plugins when it shows its pages" test -n "$plugins"
while read -r plugin; do
    [ -z "$plugin" ] || check_pe "the installer's plugin $(basename "$plugin")" "$plugin" no
done <<<"$plugins"
end_wine
check "the installer's pages left nothing installed" test ! -e "$installed"

# --- An older version, then this one over it.
check "the older version installs silently" installs "$older"
older_version=$(registry_value DisplayVersion)
older_only=$(cd "$installed" && find . -type f | sort | comm -23 - <( (cd "$folder" && find . -type f && echo ./uninstall.exe) | sort))
check "the older version has a file this one has not ($older_only)" test -n "$older_only"

check "the silent install over it ends with success" installs "$installer"
check "the installed folder holds this version's files alone, as in the zip" installed_as_zip
check "Apps & features has one entry" test "$(entries)" = 1
check "Apps & features shows the version $version, not $older_version" \
    test "$(registry_value DisplayVersion)" = "$version"
check "the uninstaller is installed" test -f "$installed/uninstall.exe"
check_pe "the uninstaller it writes" "$installed/uninstall.exe" no
check "the Start-menu shortcut is there" test -f "$shortcut"
check "the shortcut opens the installed program" \
    bash -c 'strings -el "$1" | grep -qi "zevoderaviz\\.exe"' _ "$shortcut"
check "Apps & features shows the name" test "$(registry_value DisplayName)" = ZEVODERAVIZ
check "Apps & features shows the publisher" test -n "$(registry_value Publisher)"
check "Apps & features has a silent uninstall, which runs the uninstaller in place" \
    bash -c '[[ $1 == "\"$2\\uninstall.exe\" /S"*"_?=$2" ]]' _ \
    "$(registry_value QuietUninstallString)" "$installed_windows"

check "the same version installed again ends with success" installs "$installer"
check "installed twice, the folder is as the zip" installed_as_zip
check "installed twice, Apps & features has one entry" test "$(entries)" = 1
check "the installed program starts" starts "$installed/zevoderaviz.exe" "$work/installed.log"
check "its URL scheme is registered for this user" \
    test "$(key_value "$scheme_key" "URL Protocol" | wc -l)" = 1
check "a link of it opens the installed program with the link as its one argument" \
    test "$(key_value "$scheme_key\\shell\\open\\command" -ve)" = \
    "\"$installed_windows\\zevoderaviz.exe\" \"%1\""
# A recipe link opened as a web page's link is: the shell finds the scheme and starts it.
# Windows' classes are the user's over the machine's; Wine's are the machine's alone, so the
# installer's command goes there for the while.
wine reg add 'HKLM\Software\Classes\zevoderaviz' /v 'URL Protocol' /d '' /f >/dev/null 2>&1
wine reg add 'HKLM\Software\Classes\zevoderaviz\shell\open\command' /ve /f \
    /d "$(key_value "$scheme_key\\shell\\open\\command" -ve)" >/dev/null 2>&1
wine start 'zevoderaviz:?comensales=4&tus=6&g=250,100,3' >"$work/scheme.log" 2>&1
check "start zevoderaviz:... opens the installed program" window_shown
end_wine
wine reg delete 'HKLM\Software\Classes\zevoderaviz' /f >/dev/null 2>&1

# --- While the installed program runs: nothing is touched, and both say they failed.
launch "$installed/zevoderaviz.exe" "$work/running.log"
check "the installed program runs" window_shown
status=0
uninstalls_in_place || status=$?
check "the silent uninstall fails while the program runs (exit $status)" test $status -ne 0
status=0
quiet_uninstall || status=$?
check "the silent uninstall of the Apps & features entry stops with exit code 2 (exit $status)" \
    test $status = 2
check "the files stay" installed_as_zip
check "the shortcut stays" test -f "$shortcut"
check "the Apps & features entry stays" test "$(entries)" = 1
# Run without _?=, it starts a copy of itself from %TEMP% and ends at once with 0; the copy
# stops as well, and goes.
wine "$installed/uninstall.exe" /S
check "run without _?=, its copy in %TEMP% goes once it has ended" \
    within_a_minute nothing_left_in_temp
check "and the files stay" installed_as_zip
status=0
wine "$installer" /S || status=$?
check "the silent install fails while the program runs (exit $status)" test $status -ne 0
check "the failed install left the installed files as they were" installed_as_zip
check "the failed install left the entry as it was" test "$(registry_value DisplayVersion)" = "$version"
check "the program still runs" bash -c 'xwininfo -root -tree | grep -qi "\"Zevoderaviz"'
# Not silent, both ask at once to close it, in Spanish, with Retry and Cancel.
close_it="ZEVODERAVIZ está abierto. Ciérrelo y pulse Reintentar para continuar, o pulse Cancelar para salir sin cambiar nada."
check "the uninstaller asks to close the program" \
    asks "$close_it" "$work/uninstall-asks.log" "$installed/uninstall.exe" "_?=$installed_windows"
check "the installer asks to close the program" asks "$close_it" "$work/install-asks.log" "$installer"
check "asking changed nothing" installed_as_zip
end_wine
check "once the program is closed, the silent install succeeds" installs "$installer"
check "and installs the same files" installed_as_zip
check "once the program is closed, the silent uninstall succeeds" uninstalls_in_place
check "and leaves only itself, which runs in place" \
    test "$(cd "$installed" && find . -type f)" = ./uninstall.exe
check "and removes the Apps & features entry" test "$(entries)" = 0
check "the silent install over what is left ends with success" installs "$installer"

# A file the uninstall cannot delete (here a folder where qt.conf was): it fails and keeps the Apps & features entry, so that the uninstall can be run again.
rm "$installed/qt.conf"
mkdir "$installed/qt.conf"
status=0
uninstalls_in_place || status=$?
check "an uninstall that leaves a file fails (exit $status)" test $status -ne 0
check "and keeps the Apps & features entry" test "$(entries)" = 1
rmdir "$installed/qt.conf"
check "the install over that uninstalls it, then installs" installs "$installer"
check "and installs the same files" installed_as_zip

# --- The silent uninstall of the Apps & features entry. The uninstaller's file and folder go
# once it has ended, so wait for every process of the prefix.
status=0
quiet_uninstall || status=$?
check "the silent uninstall of the Apps & features entry ends with success (exit $status)" \
    test $status = 0
wineserver -w
check "the program's folder is gone" test ! -e "$installed"
check "the shortcut is gone" test ! -e "$shortcut"
check "the Apps & features entry is gone" bash -c '! wine reg query "$1" >/dev/null 2>&1' _ "$key"
check "the URL scheme is gone" bash -c '! wine reg query "$1" >/dev/null 2>&1' _ "$scheme_key"
check "the uninstalls left nothing in %TEMP%" nothing_left_in_temp

# --- Installed with /D= into a folder under a parent folder: the parent goes with the program
# only when the install created it. Names with a space and an accent, as a user's can be.
installer_windows=$(winepath -w "$installer" | tr -d '\r')
for parent_state in new existing; do
    parent="$work/Carpeta de José ($parent_state)"
    what="a new parent folder"
    [ $parent_state = new ] || { mkdir -p "$parent"; what="a parent folder that is there"; }
    parent_windows=$(winepath -w "$parent" | tr -d '\r')
    status=0
    run_command_line "\"$installer_windows\" /S /D=$parent_windows\\ZEVODERAVIZ" || status=$?
    check "installed with /D= under $what (exit $status)" \
        test $status = 0 -a -f "$parent/ZEVODERAVIZ/zevoderaviz.exe"
    status=0
    quiet_uninstall || status=$?
    wineserver -w
    check "and uninstalled silently (exit $status), the program's folder is gone" \
        test $status = 0 -a ! -e "$parent/ZEVODERAVIZ"
    if [ $parent_state = new ]; then
        check "the parent folder the install created is gone" test ! -e "$parent"
    else
        check "the parent folder that was there stays" test -d "$parent"
    fi
done
check "and the entry is gone" test "$(entries)" = 0
check "nothing is left in %TEMP%" nothing_left_in_temp

if [ $failures -gt 0 ]; then
    echo "$failures check(s) failed; logs in $work"
    exit 1
fi
echo "all checks passed"
