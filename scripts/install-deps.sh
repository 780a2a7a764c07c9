#!/usr/bin/env bash
# Installs the Debian packages this project needs, and only those that are missing: a machine
# that already has everything is left alone and apt-get is not called.
#
# Supported: Debian 12 (bookworm), Debian 13 (trixie) and Ubuntu 24.04 LTS (noble), which shares
# Debian 13's package names. Any other release stops here with a message, before apt-get runs.
#
#   install-deps.sh run       what building and running the program needs ("make run")
#   install-deps.sh package   that, and what building the Debian package needs ("make package")
#   install-deps.sh test      the Linux tests, benchmarks, fuzzing and checks ("make test")
#   install-deps.sh windows   what building for Windows and its tests under Wine need ("make
#                             windows", "make test-windows"); Wine's 64-bit side only
#   install-deps.sh debian13  what checking a fresh Debian 13 root needs ("make test-debian13")
#   install-deps.sh web       the program for the browser and its check in headless Chromium
#                             ("make web", "make test-web"): on Debian 13 and Ubuntu 24.04 the
#                             build itself; on Debian 12, whose emscripten is too old, what makes
#                             a Debian 13 root to build in
#   install-deps.sh web-build what building for the browser needs (installed in that root)
#   install-deps.sh bench-web "web" and WebKitGTK's WebDriver under Xvfb ("make bench-web")
#   install-deps.sh --list LEVEL   prints the level's packages for this release and installs nothing
#
# ZEV_OS_RELEASE names another os-release file to decide by (the tests use it).
set -euo pipefail

list_only=false
if [ "${1:-}" = --list ]; then
    list_only=true
    shift
fi

# The release decides the few names that differ between releases.
. "${ZEV_OS_RELEASE:-/etc/os-release}"
case "${ID:-}:${VERSION_CODENAME:-}" in
    debian:bookworm) names=bookworm ;;
    debian:trixie | ubuntu:noble) names=trixie ;;
    *)
        echo "install-deps.sh: ${PRETTY_NAME:-this system} is not supported; use Debian 12, Debian 13" \
            "or Ubuntu 24.04 (or install the packages listed in $0 by hand)." >&2
        exit 1
        ;;
esac
# clang's runtime (libFuzzer, sanitizers) is versioned: the one that matches the release's clang.
case "$names" in
    bookworm) clang_runtime=libclang-rt-14-dev ;;
    trixie) clang_runtime=libclang-rt-dev ;;
esac

# Building and running the program.
run_packages=(
    g++ make cmake
    # Qt 6 Widgets, its tools (moc, uic, rcc), the X11 and Wayland platform plugins, Qt's own
    # Spanish texts for its standard buttons and dialogs
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-wayland qt6-translations-l10n libgl-dev
    # a font for a readable window
    fonts-dejavu-core
)

# Building the Debian package from debian/.
package_packages=(
    build-essential debhelper dpkg-dev git
    # the form of the AppStream metadata follows the release's AppStream
    appstream
)

# The program cross-built for 64-bit Windows and its tests run under Wine on a private X display.
# Qt for Windows is built from Debian's qt6-base source (scripts/windows-qt.sh) unless a ready
# prefix is given. Everything Windows here is 64-bit, the installer too, so Wine's 64-bit side
# (wine64) is all it needs: no i386 architecture, and machines that run no 32-bit programs work.
windows_packages=(
    g++-mingw-w64-x86-64 g++-mingw-w64-x86-64-posix googletest
    wine wine64 xvfb xauth nsis
    # Wine's own Tahoma and the other fonts Windows programs expect (its default dialog font)
    fonts-wine
    # the portable zip, and the installer test's look for the program's window
    zip x11-utils
    # building Qt from its Debian source: apt-get source, Qt's configure and build
    dpkg-dev ninja-build perl xz-utils
)

# Everything else: the tests, benchmarks, fuzzing and the checks of what the build hands over.
test_packages=(
    # fuzzing (clang's libFuzzer) and formatting
    clang "$clang_runtime" clang-format
    # tests and benchmarks
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    # a display for the screenshot and the window-class check, picture tools
    xvfb xauth x11-utils imagemagick
    # Qt's platform interface, through which the window tests turn and resize their offscreen
    # screens while the window runs
    qt6-base-private-dev
    # a headless Wayland compositor, for the check of the window's app id there
    weston
    # the user-interface fonts of KDE Plasma and GNOME, for the window tests under each
    fonts-noto-core fonts-cantarell
    # validation of the desktop entry, the AppStream metadata (appstream, above) and the Debian package
    desktop-file-utils file lintian devscripts
    # cross-compiling the Windows-only sources
    g++-mingw-w64-x86-64
)

# Making a minimal Debian root to check the two commands in.
debian13_packages=(
    debootstrap git
)

# The page for the browser: Emscripten for the calculator's core, Node for the build's check of
# the page's form and for the number core's suites as WebAssembly (make test-web-numbers).
web_build_packages=(
    make cmake ninja-build emscripten nodejs python3
    googletest
    # the page's files compressed ahead, for servers that send them as they are
    brotli
)
# Serving the page and checking it in headless Chromium through the DevTools protocol.
web_check_packages=(
    chromium firefox-esr python3-websocket
    # reading the drawn page's captions back from its pixels (OCR), and marking a picture
    tesseract-ocr tesseract-ocr-spa imagemagick
)
# Debian 12's emscripten (3.1.6) is far older than the 3.1.69 the page's core is built with: there
# the build runs in a Debian 13 root (scripts/debian13-root.sh).
case "$names" in
    bookworm) web_packages=(debootstrap git xz-utils python3 "${web_check_packages[@]}") ;;
    trixie) web_packages=("${web_build_packages[@]}" "${web_check_packages[@]}") ;;
esac
# The page in WebKitGTK too, when it is measured (not in CI).
bench_web_packages=(webkit2gtk-driver xvfb)

case "${1:-test}" in
    run) packages=("${run_packages[@]}") ;;
    package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
    test) packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
    windows) packages=("${run_packages[@]}" "${windows_packages[@]}") ;;
    debian13) packages=("${debian13_packages[@]}") ;;
    web) packages=("${web_packages[@]}") ;;
    web-build) packages=("${web_build_packages[@]}") ;;
    bench-web) packages=("${web_packages[@]}" "${bench_web_packages[@]}") ;;
    *) echo "usage: $0 [--list] [run|package|test|windows|debian13|web|web-build|bench-web]" >&2; exit 2 ;;
esac

if $list_only; then
    printf '%s\n' "${packages[@]}"
    exit 0
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
