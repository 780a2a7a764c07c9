#!/usr/bin/env bash
# Puts the page's core (zevoderaviz.js and zevoderaviz.wasm, built by the "web" preset) and the page's own
# files (resources/web/, index.html with the build settings filled in) into one folder of static
# files, checks the page's form against the core's declaration, and prints the folder's path as
# the last line.
#
#   web-dist.sh BUILD_DIR DIST_DIR
#
# The version the service worker names its cache by is the project's version and a digest of
# the files, so that any new build replaces what a browser kept of the last one.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=$1
dist=$2
web=$build/src/web
for file in "$web/zevoderaviz.js" "$web/zevoderaviz.wasm" "$web/page/index.html"; do
    [ -s "$file" ] || { echo "web-dist.sh: $file is missing: build first" >&2; exit 1; }
done

rm -rf "$dist"
mkdir -p "$dist"
cp "$web/zevoderaviz.js" "$web/zevoderaviz.wasm" "$web/page/index.html" "$dist/"
cp "$src"/resources/web/{page.css,page.js,manifest.webmanifest,icon-192.png,logo.webp} "$dist/"
cp "$src/resources/icons/hicolor/512x512/apps/zevoderaviz.png" "$dist/icon-512.png"
cp "$src/resources/icons/hicolor/32x32/apps/zevoderaviz.png" "$dist/icon-32.png"

# The boxes and captions of index.html are the core's: same ids, captions and start-up texts.
node "$src/scripts/web-form-check.mjs" "$dist" >&2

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
# every build. PNG and WebP are compressed already; a form no smaller than the file is dropped.
for file in "$dist"/*; do
    case $file in *.png | *.webp) continue ;; esac
    brotli -q 11 -f -o "$file.br" "$file"
    gzip -9 -n -c "$file" >"$file.gz"
    for packed in "$file.br" "$file.gz"; do
        [ "$(stat -c %s "$packed")" -lt "$(stat -c %s "$file")" ] || rm "$packed"
    done
done
echo "$dist"
