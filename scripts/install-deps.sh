#!/usr/bin/env bash
# Installs the Debian packages this project needs, and only those that are missing: a machine
# that already has everything is left alone and apt-get is not called.
#
#   install-deps.sh run       what building and running the program needs ("make run")
#   install-deps.sh package   that, and what building the Debian package needs ("make package")
#   install-deps.sh windows   that, and the Windows cross build, its zip and installer, and its
#                             tests under Wine ("make windows", "make test-windows")
#   install-deps.sh test      everything: tests, benchmarks, fuzzing, checks, Windows ("make test")
set -euo pipefail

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
    debhelper dpkg-dev git
)

# The program cross-built for 64-bit Windows and its tests run under Wine on a private X display.
# Qt for Windows is built from Debian's qt6-base source (scripts/windows-qt.sh) unless a ready
# prefix is given; Wine's 32-bit half runs the installer's 32-bit stub.
windows_packages=(
    g++-mingw-w64-x86-64 g++-mingw-w64-x86-64-posix googletest
    wine wine64 wine32:i386 xvfb xauth nsis
    # the portable zip, and the installer test's look for the program's window
    zip x11-utils
    # building Qt from its Debian source: apt-get source, Qt's configure and build
    dpkg-dev ninja-build perl xz-utils
)

# Everything else: the tests, benchmarks, fuzzing and the checks of what the build hands over.
test_packages=(
    # fuzzing (clang's libFuzzer) and formatting
    clang libclang-rt-14-dev clang-format
    # tests and benchmarks
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    # a display for the screenshot and the window-class check, picture tools
    xvfb xauth x11-utils imagemagick
    # a headless Wayland compositor, for the check of the window's app id there
    weston
    # the user-interface fonts of KDE Plasma and GNOME, for the window tests under each
    fonts-noto-core fonts-cantarell
    # validation of the desktop entry, the AppStream metadata and the Debian package
    desktop-file-utils appstream file lintian devscripts
    # cross-compiling the Windows-only sources
    g++-mingw-w64-x86-64
)

case "${1:-test}" in
    run) packages=("${run_packages[@]}") ;;
    package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
    windows) packages=("${run_packages[@]}" "${windows_packages[@]}") ;;
    test)
        packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}"
            "${windows_packages[@]}")
        ;;
    *) echo "usage: $0 [run|package|windows|test]" >&2; exit 2 ;;
esac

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
# Wine's 32-bit half comes from Debian's i386 architecture, which apt must know first.
needs_i386=no
for p in "${missing[@]}"; do [[ $p == *:i386 ]] && needs_i386=yes; done
if [ $needs_i386 = yes ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${sudo[@]}" dpkg --add-architecture i386
fi
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
