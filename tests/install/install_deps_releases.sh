#!/usr/bin/env bash
# The dependency installer picks the package names of the release it runs on, and stops with a
# message on a release it does not know, before apt-get could run. Each case hands it an
# os-release file of that release and asks only for the list of names.
set -uo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL $*"; bad=1; }

# release fields | level | names the list must hold | names it must not hold
cases=(
    "debian 12 bookworm|test|libclang-rt-14-dev build-essential appstream|libclang-rt-dev"
    "debian 13 trixie|test|libclang-rt-dev build-essential appstream|libclang-rt-14-dev"
    "ubuntu 24.04 noble|test|libclang-rt-dev|libclang-rt-14-dev"
    "debian 13 trixie|package|build-essential debhelper appstream qt6-base-dev|clang"
    "debian 13 trixie|run|qt6-base-dev qt6-qpa-plugins|build-essential"
    # Wine's 64-bit side alone: machines that run no 32-bit programs build and test Windows too
    "debian 12 bookworm|windows|wine64 nsis|wine32:i386 wine32"
    # the browser build: natively where Debian 13's emscripten is, in a Debian 13 root on Debian 12
    "debian 13 trixie|web|emscripten nodejs googletest brotli chromium python3-websocket|debootstrap qt6-base-dev"
    "ubuntu 24.04 noble|web|emscripten nodejs chromium|debootstrap"
    "debian 12 bookworm|web|debootstrap chromium python3-websocket|emscripten"
    "debian 12 bookworm|web-build|emscripten cmake ninja-build nodejs googletest brotli|chromium qt6-base-dev"
)
for case in "${cases[@]}"; do
    bad=0
    IFS='|' read -r release level present absent <<<"$case"
    read -r id version codename <<<"$release"
    printf 'ID=%s\nVERSION_ID="%s"\nVERSION_CODENAME=%s\nPRETTY_NAME="%s"\n' \
        "$id" "$version" "$codename" "$release" >"$work/os-release"
    list=$(ZEV_OS_RELEASE="$work/os-release" "$script" --list "$level") || fail "$release $level: exit $?"
    for name in $present; do
        grep -qx -- "$name" <<<"$list" || fail "$release $level: no $name"
    done
    for name in $absent; do
        grep -qx -- "$name" <<<"$list" && fail "$release $level: has $name"
    done
    dups=$(sort <<<"$list" | uniq -d)
    [ -z "$dups" ] || fail "$release $level: listed twice: $dups"
    failures=$((failures + bad))
done

# Releases it does not know: exit 1 and a sentence that names the release and the supported ones.
for release in "debian 11 bullseye" "ubuntu 22.04 jammy" "fedora 41 x"; do
    read -r id version codename <<<"$release"
    printf 'ID=%s\nVERSION_ID="%s"\nVERSION_CODENAME=%s\nPRETTY_NAME="%s"\n' \
        "$id" "$version" "$codename" "$release" >"$work/os-release"
    message=$(ZEV_OS_RELEASE="$work/os-release" "$script" run 2>&1 >/dev/null)
    status=$?
    bad=0
    if [ "$status" -ne 1 ] || [[ "$message" != *"$release is not supported"*"Debian 13"* ]]; then
        fail "$release: exit $status, said: $message"
    fi
    failures=$((failures + bad))
done

echo "$((${#cases[@]} + 3 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
