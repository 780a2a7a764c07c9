#!/usr/bin/env bash
# Makes the Windows program ready to hand over, from a build of the windows preset:
#   a portable folder that runs from wherever it is put, the program with the Qt and MinGW
#   DLLs it loads, Qt's plugins for the window, style and JPEG logo, and Qt's Spanish texts;
#   that folder as a zip; and an installer (NSIS) that installs it for the user.
#
#   windows-package.sh BUILD_DIR QT_PREFIX OUT_DIR
#
# The DLLs are those the program and the plugins import, followed through what those import in
# turn (objdump), taken from the Qt prefix or the compiler's runtime; a DLL that is neither there
# nor one Windows itself provides stops the packaging. The last two lines printed are the paths
# of the zip and of the installer. Two runs on one commit give the same bytes: every time stored
# is SOURCE_DATE_EPOCH (default: the time of the last commit).
#
# For the upgrade test only (scripts/test-windows-package.sh), never for handing over:
# ZEV_PACKAGE_TEST_VERSION makes the installer and zip say another version, and
# ZEV_PACKAGE_TEST_EXTRA_FILE adds a file of that name to what they hold.
set -euo pipefail

[ $# -eq 3 ] || { echo "usage: $0 BUILD_DIR QT_PREFIX OUT_DIR" >&2; exit 2; }
build=$(cd "$1" && pwd)
qt=$(cd "$2" && pwd)
mkdir -p "$3"
out=$(cd "$3" && pwd)
repo=$(cd "$(dirname "$0")/.." && pwd)

say() { echo "windows-package: $*" >&2; }
fail() { say "$*"; exit 1; }

cache_value() {
    sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"
}
version=${ZEV_PACKAGE_TEST_VERSION:-$(cache_value CMAKE_PROJECT_VERSION)}
cxx=$(cache_value CMAKE_CXX_COMPILER)
objdump=$(cache_value CMAKE_OBJDUMP)
strip=$(cache_value CMAKE_STRIP)
program=$build/src/app/zevoderaviz.exe
settings=$build/resources/installer-settings.nsh
[ -n "$version" ] && [ -f "$program" ] && [ -f "$settings" ] ||
    fail "$build holds no built Windows program (make windows-program)"
translations=${QT_TRANSLATIONS_DIR:-/usr/share/qt6/translations}
[ -f "$translations/qtbase_es.qm" ] ||
    fail "no qtbase_es.qm in $translations (Debian: qt6-translations-l10n)"

export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$repo" log -1 --format=%ct 2>/dev/null || date +%s)}
export TZ=UTC LC_ALL=C

name=zevoderaviz-$version-windows-x64
stage=$out/$name
zip=$out/$name.zip
installer=$out/zevoderaviz-$version-setup.exe
rm -rf "$stage" "$zip" "$installer"
mkdir -p "$stage"

# The plugins Qt loads for this program: the Windows platform, the native style, and the JPEG
# reader for the logo (the icons are PNG, which Qt reads without a plugin).
plugins=(platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qjpeg.dll)

install -m 755 "$program" "$stage/zevoderaviz.exe"
"$strip" --strip-all "$stage/zevoderaviz.exe"
for plugin in "${plugins[@]}"; do
    [ -f "$qt/plugins/$plugin" ] || fail "the Qt prefix has no plugins/$plugin"
    install -D -m 755 "$qt/plugins/$plugin" "$stage/$plugin"
done
# Qt's own texts (standard buttons, the edit boxes' context menu) in Spanish, where qt.conf
# tells Qt to look (resources/windows/qt.conf): without it Qt would look beside the folder.
install -D -m 644 "$translations/qtbase_es.qm" "$stage/translations/qtbase_es.qm"
install -m 644 "$repo/resources/windows/qt.conf" "$stage/qt.conf"

# Where the imported DLLs come from: Qt's, then the runtime of the compiler that built the
# program.
runtime_dirs=$("$repo/scripts/mingw-runtime-dirs.sh" "$cxx") || fail "no MinGW runtime for $cxx"
search=("$qt/bin")
mapfile -t -O 1 search <<<"$runtime_dirs"

# DLLs every Windows the program supports provides (lower case).
is_system_dll() {
    case $1 in
        api-ms-win-*) return 0 ;;
        advapi32.dll | authz.dll | bcrypt.dll | comctl32.dll | comdlg32.dll | crypt32.dll | \
            d3d9.dll | d3d11.dll | dwmapi.dll | dwrite.dll | dxgi.dll | gdi32.dll | imm32.dll | \
            kernel32.dll | mpr.dll | msvcrt.dll | netapi32.dll | ntdll.dll | ole32.dll | \
            oleaut32.dll | setupapi.dll | shcore.dll | shell32.dll | shlwapi.dll | user32.dll | \
            userenv.dll | uxtheme.dll | version.dll | winmm.dll | ws2_32.dll | wtsapi32.dll) return 0 ;;
    esac
    return 1
}

imports() {
    "$objdump" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr -d '\r'
}

queue=("$stage/zevoderaviz.exe")
for plugin in "${plugins[@]}"; do queue+=("$stage/$plugin"); done
while [ ${#queue[@]} -gt 0 ]; do
    binary=${queue[0]}
    queue=("${queue[@]:1}")
    while read -r dll; do
        lower=${dll,,}
        [ -f "$stage/$dll" ] && continue
        is_system_dll "$lower" && continue
        source=
        for dir in "${search[@]}"; do
            [ -f "$dir/$dll" ] && { source=$dir/$dll; break; }
        done
        [ -n "$source" ] || fail "${binary#"$stage"/} imports $dll, found in neither ${search[*]}"
        install -m 755 "$source" "$stage/$dll"
        # Debian's MinGW runtime carries its debugging symbols: two thirds of its size.
        "$strip" --strip-unneeded "$stage/$dll"
        queue+=("$stage/$dll")
    done < <(imports "$binary")
done
if [ -n "${ZEV_PACKAGE_TEST_EXTRA_FILE:-}" ]; then
    echo "only in version $version" >"$stage/$ZEV_PACKAGE_TEST_EXTRA_FILE"
fi
find "$stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +

# The zip holds the folder itself, so it unpacks into one folder; entries in a fixed order, with
# no owner or access times (-X).
(cd "$out" && find "$name" -type f | sort | zip -X -D -q -9 "$zip" -@)

# The installer installs the folder's files one by one and its uninstaller deletes those and no
# others, then the folders that are left empty.
files=$build/resources/installer-files.nsh
if [ -n "${ZEV_PACKAGE_TEST_VERSION:-}" ]; then
    files=$out/installer-files.nsh
    dotted=$(echo "$version.0.0.0" | cut -d. -f1-4)
    sed -e "s/^!define PRODUCT_VERSION .*/!define PRODUCT_VERSION \"$version\"/" \
        -e "s/^!define PRODUCT_VERSION_DOTTED .*/!define PRODUCT_VERSION_DOTTED \"$dotted\"/" \
        "$settings" >"$out/installer-settings.nsh"
    settings=$out/installer-settings.nsh
fi
{
    echo '!macro ZEV_INSTALL_FILES'
    (cd "$stage" && find . -type d | sort) | while read -r dir; do
        windows_dir=${dir#.}
        echo "    SetOutPath \"\$INSTDIR${windows_dir//\//\\}\""
        (cd "$stage" && find "$dir" -maxdepth 1 -type f | sort) | while read -r file; do
            file=${file#./}
            echo "    File \"\${STAGE}\\${file//\//\\}\""
        done
    done
    echo '!macroend'
    echo '!macro ZEV_UNINSTALL_FILES'
    (cd "$stage" && find . -type f | sort) | while read -r file; do
        file=${file#./}
        echo "    Delete \"\$INSTDIR\\${file//\//\\}\""
    done
    (cd "$stage" && find . -mindepth 1 -type d | sort -r) | while read -r dir; do
        dir=${dir#./}
        echo "    RMDir \"\$INSTDIR\\${dir//\//\\}\""
    done
    echo '!macroend'
    # The last of those files still there, in OUT (empty when none is).
    echo '!macro ZEV_FILES_LEFT OUT'
    (cd "$stage" && find . -type f | sort) | while read -r file; do
        file=${file#./}
        echo "    IfFileExists \"\$INSTDIR\\${file//\//\\}\" 0 +2"
        echo "    StrCpy \${OUT} \"${file//\//\\}\""
    done
    echo '!macroend'
} >"$files"

# The uninstaller's last step, a batch file: cmd reads it with Windows' line ends.
remove_after_exit=$build/resources/remove-after-exit.cmd
sed 's/\r*$/\r/' "$repo/resources/windows/remove-after-exit.cmd" >"$remove_after_exit"

makensis -V2 -INPUTCHARSET UTF8 -NOCD \
    "-DSETTINGS=$settings" "-DFILES=$files" "-DSTAGE=$stage" \
    "-DICON=$repo/resources/zevoderaviz.ico" "-DOUTFILE=$installer" \
    "-DREMOVE_AFTER_EXIT=$remove_after_exit" \
    "$repo/resources/zevoderaviz.nsi" >&2
touch -d "@$SOURCE_DATE_EPOCH" "$installer"

say "portable folder $stage"
echo "$zip"
echo "$installer"
