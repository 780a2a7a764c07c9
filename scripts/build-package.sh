#!/usr/bin/env bash
# Builds the Debian package with debhelper from debian/, in a copy of the source tree under
# OUT_DIR (default build/package), and prints the path of the .deb as the last line.
#
# The copy holds the files git tracks or would track, as they are in the working tree; the build
# settings URL_Sitio, URL_Calculadora and ZEV_ABOUT_ATTRIBUTION reach debian/rules from the
# environment. Two builds of one commit give the same bytes, wherever the tree lies: file dates
# come from the last commit (SOURCE_DATE_EPOCH) and dpkg-buildflags maps the build folder out of
# the program.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$src/build/package}")

version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
tree=$out/zevoderaviz-$version
rm -rf "$out"
mkdir -p "$tree"
cd "$src"
git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
    tar --null --files-from=- --create --file=- | tar --extract --file=- --directory="$tree"

SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null ||
    dpkg-parsechangelog -l debian/changelog -S Timestamp)
export SOURCE_DATE_EPOCH
# Source files keep their checkout dates otherwise, and those end up in the package.
find "$tree" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +

export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=${JOBS:-$(nproc)}"
(cd "$tree" && dpkg-buildpackage --build=binary --no-sign)

echo "$out/zevoderaviz_${version}_$(dpkg --print-architecture).deb"
