#!/usr/bin/env bash
# Runs a command in the clone where the browser build works. On Debian 13 or Ubuntu 24.04 that is
# here; Debian 12's emscripten (3.1.6) is far older than the 3.1.69 the page's core is built and
# measured with, so there the command runs in a Debian 13 root (scripts/debian13-root.sh) with the packages of "install-deps.sh web-build", the clone and
# the cache mounted at their own paths, so that what it builds lands in the clone as here.
#
#   web-env.sh COMMAND [ARGS...]
#
# For developers the root is kept in the cache and reused until its package list changes or it
# is a week old; with CI=true it is made afresh every run (and removed after), so that a package
# missing from the list fails there. Needs root on Debian 12 (debootstrap, chroot, mount).
# Environment passed in: ZEV_CACHE_DIR, JOBS, CI, and the build settings URL_Sitio, URL_Calculadora and ZEV_ABOUT_ATTRIBUTION.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
. "${ZEV_OS_RELEASE:-/etc/os-release}"
case "${ID:-}:${VERSION_CODENAME:-}" in
    debian:trixie | ubuntu:noble) cd "$src" && exec "$@" ;;
esac

. "$src/scripts/debian13-root.sh"
packages=$("$src/scripts/install-deps.sh" --list web-build | sort | tr '\n' ' ')
wanted="$packages| $(stat -c %Y "$d13_cache/debian13-minbase.tar" 2>/dev/null || echo none)"
if [ "${CI:-}" = true ]; then
    where=$src/build/web-root/root
else
    where=$d13_cache/debian13-web-root
fi
# One run at a time in a root: a second one waits for the first.
mkdir -p "$(dirname "$where")"
exec 9>"$where.lock"
flock 9
d13_start "$where"
[ "${CI:-}" = true ] || d13_keep_root=true
ready=$root.ready
if [ "${CI:-}" != true ] && [ -f "$ready" ] && [ "$(cat "$ready")" = "$wanted" ] &&
    [ -z "$(find "$ready" -mtime +7)" ]; then
    d13_say "reusing the Debian 13 root in $root"
    reuse=true
else
    rm -f "$ready"
    d13_unpack
    reuse=false
fi
d13_mount
d13_bind "$src"
d13_env=(ZEV_CACHE_DIR="$d13_cache" JOBS="${JOBS:-$(nproc)}")
for setting in URL_Sitio URL_Calculadora ZEV_ABOUT_ATTRIBUTION; do
    [ -z "${!setting:-}" ] || d13_env+=("$setting=${!setting}")
done

if ! $reuse; then
    d13_say "installing: $packages"
    started=$SECONDS
    in_root "apt-get update -q >/dev/null && cd '$src' && scripts/install-deps.sh web-build >/dev/null"
    d13_say "packages installed in $((SECONDS - started)) s"
    # A fresh root only becomes reusable once everything is in it.
    [ "${CI:-}" = true ] || echo "$wanted" >"$ready"
fi
in_root "cd '$src' && $(printf '%q ' "$@")"
