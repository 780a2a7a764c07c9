#!/usr/bin/env bash
# Makes sure a static Qt 6 for WebAssembly (single-threaded, Core/Gui/Widgets) is in the cache,
# outside the clone, and prints its path as the last line. A complete prefix is reused as it is.
# Runs where the browser build runs: Debian 13 or in its root (scripts/web-env.sh).
#
#   web-qt.sh [--archive FILE] [--from-source]
#
# With a ready prefix archive (--archive, or ZEV_QT_WEB_ARCHIVE) whose sha256 is the one recorded
# below, the archive is unpacked. Otherwise Qt is built from Debian's qt6-base source package, of
# the same version as the installed qt6-base-dev (its host tools serve the build), with Debian's
# emscripten: about 20 minutes on two cores. Nothing is fetched but Debian packages.
#
# Environment: ZEV_CACHE_DIR (default ${XDG_CACHE_HOME:-$HOME/.cache}/zevoderaviz), JOBS.
set -euo pipefail

qt_version=6.8.2
name=qt6-wasm
# The prefix archive this project was checked with: Debian 13's 6.8.2+dfsg source, the flags below.
archive_sha256=657b0cef4c61edc9661e34d84f9faab12a8a6b5e982fe47366a1c74ea9970f2d

# Qt built for size: static, single-threaded, compiled with -Os, without the APIs deprecated up to
# 6.8 and without every part the program does not use. Each part turned off, and why:
features_off=(
    thread                # no SharedArrayBuffer: any static host serves the page, no COOP/COEP headers
    network               # the program asks nothing of the network; its links open browser tabs
    sql                   # no database
    printsupport          # nothing is printed
    xml                   # no XML is read or written
    testlib               # the window's tests run on the desktop; the page is checked in Chromium
    concurrent            # single-threaded: nothing runs beside the event loop
    gif                   # the program's pictures are one JPEG and PNGs
    ico                   # the window icon is PNGs at four sizes
    imageformat_bmp       # no BMP pictures
    imageformat_ppm       # no PPM pictures
    imageformat_xbm       # no XBM pictures
    movie                 # no animated pictures
    picture               # no recorded QPicture drawings
    textodfwriter         # no text is saved as an ODF document
    textmarkdownreader    # no Markdown text
    textmarkdownwriter    # no Markdown text
    pdf                   # no PDF is written
    systemtrayicon        # a page has no system tray
    sessionmanager        # a page has no desktop session
    whatsthis             # no "What's This?" help
    undocommand           # no undo stack: an edit box's undo is the line edit's own
    undostack             # the same
    undogroup             # the same
    validator             # entries are checked by the number core's rule, not by a validator
    standarditemmodel     # no item models: the window has no lists or tables
    filesystemmodel       # no files are browsed
    raster-fp             # no floating-point images (16/32-bit float channels)
    mimetype              # QIcon::addFile pulled in the whole built-in MIME database
    gestures              # no gestures: a tap is a mouse press, the scroll area's bars scroll
    jalalicalendar        # no dates
    islamiccivilcalendar  # no dates
    filedialog            # no file is opened or saved
    fscompleter           # the same
    colordialog           # the only dialogs are message boxes
    fontdialog            # the same
    inputdialog           # the same
    progressdialog        # the same
    errormessage          # the same (the error dialog is a message box)
    wizard                # the same
    mdiarea               # one window, no MDI
    dockwidget            # no dock widgets
    toolbar               # a menu bar, no tool bars
    splitter              # absolute geometry: no splitters
    tabwidget             # no tabs
    tabbar                # no tabs
    toolbox               # no tool box
    stackedwidget         # no stacked pages
    statusbar             # no status bar
    sizegrip              # no status bar to hold a size grip
    rubberband            # no rubber-band selection
    splashscreen          # the page shows its own loading indicator
    calendarwidget        # no dates
    datetimeedit          # no dates or times
    spinbox               # figures are typed into edit boxes, not spun
    dial                  # no dial
    lcdnumber             # no LCD figures
    keysequenceedit       # no shortcut editor
    commandlinkbutton     # plain push buttons only
    radiobutton           # no radio buttons
    progressbar           # no progress bar
    textbrowser           # no rich-text browser
    syntaxhighlighter     # no highlighted text
    undoview              # no undo stack to show
    formlayout            # absolute geometry: no layouts in the window
    itemviews             # no item views
    listview              # the same
    treeview              # the same
    tableview             # the same
    columnview            # the same
    listwidget            # the same
    treewidget            # the same
    tablewidget           # the same
    datawidgetmapper      # the same
    combobox              # no combo boxes
    fontcombobox          # no font chooser
    completer             # entries are not completed
    graphicsview          # no graphics scene
    graphicseffect        # no shadows, blurs or opacity effects
    statustip             # no status bar to show tips in
    scroller              # no kinetic scrolling: the scroll area's bars scroll
    effects               # menus and tooltips show at once, without fade or scroll effects
    style-stylesheet      # no style sheets: the window sets palettes and fonts
    # Compiler hardening, weighed: with both on (a Qt built from this line without the next two)
    # the program's .wasm grew by 81,971 bytes raw, 34,395 gzip and 20,396 brotli (1.0, 1.0 and
    # 0.8 %), taking the page from 2.700 to 2.720 MB, past its 2.7 MB aim, and its browser checks
    # passed. What they guard against stays inside the browser's WebAssembly sandbox, in the
    # page's own memory, and the program reads nothing but the figures its user types (the
    # fuzzed number core); the desktop builds keep their own hardening. So both stay off, as in
    # the archive; a page that reads files or addresses would tip the balance.
    trivial_auto_var_init_pattern  # uninitialised locals filled with a pattern: off, as above
    libcpp_hardening               # the C++ library's bounds and precondition checks: off, as above
)
# Kept on on purpose (each of the first four learnt by a build that failed or drew wrongly):
# - raster-64bit: without it 6.8.2's 32-bit qt_alphamapblit_generic, which the wasm backing
#   store's RGBA8888 uses, drops clipped glyphs ("omensales Receta"): look at the pixels, the
#   accessibility tree still has the right texts;
# - style-windows: 6.8.2's qstylesheetstyle_p.h includes qwindowsstyle_p.h unconditionally;
# - xpm: draganddrop needs it, and the wasm platform plugin needs draganddrop;
# - jpeg: the program's logo is a JPEG;
# - opengl: the wasm backing store is built only with it;
# - slider and scrollbar: QScrollArea needs them (a window larger than a phone's screen scrolls);
# - textedit; accessibility (the page's checks read its tree, screen readers use it); tooltip,
#   clipboard, desktopservices (links), shortcut, the HTML/CSS parsers, regular expressions.
# -ltcg (LTO) stays off: it saved nothing (7,809,842 against 7,807,975 bytes for the bare
# window), and programs linked against it crashed at start on null vtable entries ("RuntimeError:
# null function" in QWindowSystemInterface::handleScreenAdded).
configure_args=(
    -platform wasm-emscripten -qt-host-path /usr -release -static
    -optimize-size -disable-deprecated-up-to 0x060800
    -nomake tests -nomake examples -nomake benchmarks
    -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-freetype -qt-harfbuzz
    "${features_off[@]/#/-no-feature-}"
    # Without it configure stops on a missing Qt6HostInfo.
    -- -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)
# The cached prefix is named by a digest of the version and the configure line: a prefix built
# any other way (the full Qt of earlier days among them) is never taken for this one.
build_id=$(printf '%s\n' "$qt_version" "${configure_args[@]}" | sha256sum | cut -c1-12)

cache=${ZEV_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/zevoderaviz}/web
prefix=$cache/qt-$qt_version-wasm-$build_id
stamp=$prefix/.complete
archive=${ZEV_QT_WEB_ARCHIVE:-}
from_source=no
jobs=${JOBS:-$(nproc)}

while [ $# -gt 0 ]; do
    case $1 in
        --archive) archive=${2:?--archive needs a file}; shift 2 ;;
        --from-source) from_source=yes; shift ;;
        *) echo "usage: $0 [--archive FILE] [--from-source]" >&2; exit 2 ;;
    esac
done

say() { echo "web-qt: $*" >&2; }
. "$(dirname "$0")/lib/qt-cache.sh"

complete_prefix() {
    [ -f "$1/.complete" ] && [ -f "$1/lib/cmake/Qt6/qt.toolchain.cmake" ] &&
        [ -f "$1/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ] &&
        [ -f "$1/plugins/platforms/libqwasm.a" ]
}

# Qt's configure, and Qt's CMake rules for a program, find emscripten only through an
# emsdk-style folder named by EMSDK; Debian's emscripten lives in /usr/share/emscripten. It sits
# beside the prefix, as emsdk/.
emsdk_folder() {
    local dir=$cache/emsdk
    mkdir -p "$dir/upstream"
    ln -sfn /usr/share/emscripten "$dir/upstream/emscripten"
    # Qt reads the quoted part as a path below EMSDK.
    echo "EMSCRIPTEN_ROOT = '/upstream/emscripten'" >"$dir/.emscripten"
    echo "$dir"
}

if [ $from_source = no ] && complete_prefix "$prefix"; then
    emsdk_folder >/dev/null
    echo "$prefix"
    exit 0
fi
mkdir -p "$cache"

from_source_package() {
    local version work src build started emsdk
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null) ||
        { say "qt6-base-dev is not installed (scripts/install-deps.sh web-build)"; exit 1; }
    case $version in "$qt_version"+*) ;; *) say "qt6-base-dev is $version, not $qt_version"; exit 1 ;; esac
    started=$(date +%s)
    work=$cache/qt6-base-build
    rm -rf "$work" "$prefix"
    mkdir -p "$work"
    qt_cache_fetch_source "$version" "$work" "$cache/apt"
    src=$(qt_cache_source_dir "$work")
    build=$work/build
    mkdir -p "$build"
    emsdk=$(emsdk_folder)
    say "configuring in $build"
    (cd "$build" && EMSDK=$emsdk "$src/configure" -prefix "$prefix" "${configure_args[@]}" >&2)
    say "building with $jobs jobs"
    EMSDK=$emsdk nice -n 10 cmake --build "$build" --parallel "$jobs" >&2
    cmake --install "$build" >&2
    echo "built from Debian's qt6-base $version in $(($(date +%s) - started)) s" >"$stamp"
    rm -rf "$work"
    say "$(cat "$stamp")"
}

if [ $from_source = no ] && [ -n "$archive" ]; then
    qt_cache_unpack "$archive" "$archive_sha256" "$name" lib/cmake/Qt6/qt.toolchain.cmake "$prefix"
else
    from_source_package
fi
complete_prefix "$prefix" || { say "$prefix is incomplete"; exit 1; }
emsdk_folder >/dev/null
echo "$prefix"
