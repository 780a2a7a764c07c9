#!/usr/bin/env bash
# Installs the Debian packages this project builds, tests and runs with, and only those that are
# missing: a machine that already has everything is left alone and apt-get is not called.
set -euo pipefail

packages=(
    # compilers and build tools
    g++ make cmake clang libclang-rt-14-dev clang-format
    # Qt 6 Widgets, its tools (moc, uic, rcc) and the offscreen/xcb platform plugins
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    # Qt's own texts in Spanish, and its native Wayland platform
    qt6-translations-l10n qt6-wayland
    # tests and benchmarks
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    # a display for the screenshot, fonts for a readable window, picture tools
    xvfb xauth fonts-dejavu-core imagemagick
    # the user-interface fonts of KDE Plasma and GNOME, for the window tests under each
    fonts-noto-core fonts-cantarell
    # validation of the desktop entry and the AppStream metadata, Debian packaging
    desktop-file-utils appstream dpkg-dev file
    # cross-compiling the Windows-only sources
    g++-mingw-w64-x86-64
)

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
