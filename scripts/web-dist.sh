#!/usr/bin/env bash
# Puts the browser build's files and the page's own (resources/web/) into one folder of static
# files, and prints the folder's path as the last line.
#
#   web-dist.sh BUILD_DIR DIST_DIR [PROGRAM]
#
# PROGRAM (a built program's path without .js/.wasm, by default BUILD_DIR/src/app/zevoderaviz)
# is put on the page under the program's own names: "make bench-web" measures its floors so.
# The version the service worker names its cache by is the project's version and a digest of
# the built files, so that any new build replaces what a browser kept of the last one.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=$1
dist=$2
app=$build/src/app
program=${3:-$app/zevoderaviz}
for file in "$program.js" "$program.wasm" "$app/qtloader.js"; do
    [ -s "$file" ] || { echo "web-dist.sh: $file is missing: build first" >&2; exit 1; }
done

rm -rf "$dist"
mkdir -p "$dist"
# The page starts the program by the names it was built with: another one takes them on.
base=$(basename "$program")
sed -e "s/${base}_entry/zevoderaviz_entry/g" -e "s/${base}\\.wasm/zevoderaviz.wasm/g" \
    "$program.js" >"$dist/zevoderaviz.js"
cp "$program.wasm" "$dist/zevoderaviz.wasm"
cp "$app/qtloader.js" "$dist/"
cp "$src"/resources/web/{page.css,page.js,manifest.webmanifest,icon-192.png} "$dist/"
# The page counts the program's download up to its size, which a compressed transfer hides.
sed "s|@ZEV_WASM_BYTES@|$(stat -c %s "$dist/zevoderaviz.wasm")|" "$src/resources/web/index.html" \
    >"$dist/index.html"
cp "$src/resources/icons/hicolor/512x512/apps/zevoderaviz.png" "$dist/icon-512.png"
cp "$src/resources/icons/hicolor/32x32/apps/zevoderaviz.png" "$dist/icon-32.png"

project_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
digest=$(cd "$dist" && cat ./* | sha256sum | cut -c1-12)
version=$project_version+$digest
# Every file of the folder, the page's address standing for index.html; not the compressed
# copies below, which a browser never asks for by name.
files=$(cd "$dist" && printf '"./", '; for f in *; do printf '"%s", ' "$f"; done)
files=${files%, }
sed -e "s|@ZEV_WEB_VERSION@|$version|" -e "s|@ZEV_WEB_FILES@|$files|" \
    "$src/resources/web/sw.js" >"$dist/sw.js"
echo "$version" >"$dist/version.txt"

# Beside each file, its brotli and gzip forms, for servers that send a file compressed ahead
# (scripts/web-serve.py; README, "Web"). gzip -n leaves out the name and time: the same bytes
# every build. PNG is compressed already; a form no smaller than the file is dropped.
for file in "$dist"/*; do
    case $file in *.png) continue ;; esac
    brotli -q 11 -f -o "$file.br" "$file"
    gzip -9 -n -c "$file" >"$file.gz"
    for packed in "$file.br" "$file.gz"; do
        [ "$(stat -c %s "$packed")" -lt "$(stat -c %s "$file")" ] || rm "$packed"
    done
done
echo "$dist"
