#!/usr/bin/env bash
# Puts the browser build's files and the page's own (resources/web/) into one folder of static
# files, and prints the folder's path as the last line.
#
#   web-dist.sh BUILD_DIR DIST_DIR
#
# The version the service worker names its cache by is the project's version and a digest of
# the built files, so that any new build replaces what a browser kept of the last one.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=$1
dist=$2
app=$build/src/app
for file in zevoderaviz.js zevoderaviz.wasm qtloader.js; do
    [ -s "$app/$file" ] || { echo "web-dist.sh: $app/$file is missing: build first" >&2; exit 1; }
done

rm -rf "$dist"
mkdir -p "$dist"
cp "$app/zevoderaviz.js" "$app/zevoderaviz.wasm" "$app/qtloader.js" "$dist/"
cp "$src"/resources/web/{index.html,page.css,page.js,manifest.webmanifest,icon-192.png} "$dist/"
cp "$src/resources/icons/hicolor/512x512/apps/zevoderaviz.png" "$dist/icon-512.png"
cp "$src/resources/icons/hicolor/32x32/apps/zevoderaviz.png" "$dist/icon-32.png"

project_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
digest=$(cd "$dist" && cat ./* | sha256sum | cut -c1-12)
version=$project_version+$digest
# Every file of the folder, the page's address standing for index.html.
files=$(cd "$dist" && printf '"./", '; for f in *; do printf '"%s", ' "$f"; done)
files=${files%, }
sed -e "s|@ZEV_WEB_VERSION@|$version|" -e "s|@ZEV_WEB_FILES@|$files|" \
    "$src/resources/web/sw.js" >"$dist/sw.js"
echo "$version" >"$dist/version.txt"
echo "$dist"
