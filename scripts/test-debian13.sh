#!/usr/bin/env bash
# What a newcomer does on a fresh minimal Debian 13, checked from start to end: in a new
# debootstrap root (--variant=minbase) it installs make, git and sudo as README says, clones the
# current commit, and runs there the dependency install, the optimised build with its whole test
# suite, "make package", and the install of that package into the same root.
#
#   test-debian13.sh [WORK_DIR]      default build/debian13; needs root and debootstrap
#
# Packages come from the Debian mirror that apt already uses on this machine. Only debootstrap's
# own output is kept between runs, as a tarball under ZEV_CACHE_DIR (default
# ~/.cache/zevoderaviz), renewed after a week; every install step after it runs afresh, so a
# package missing from scripts/install-deps.sh shows here. Mounts are undone however the run ends.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
work=$(realpath -m "${1:-$src/build/debian13}")
cache=${ZEV_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/zevoderaviz}
suite=trixie
root=$work/root
started=$SECONDS

say() { printf '== debian13 [%4ds] %s\n' $((SECONDS - started)) "$*"; }

[ "$(id -u)" -eq 0 ] || { echo "test-debian13.sh must run as root (debootstrap, chroot)" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "debootstrap is missing: make deps" >&2; exit 1; }

# Debian's main archive as apt is configured here (not the security archive).
mirror=$(apt-get indextargets --format '$(REPO_URI) $(LABEL)' 'Identifier: Packages' |
    awk '$2 == "Debian" { print $1; exit }')
[ -n "$mirror" ] || { echo "apt uses no Debian mirror here to make a Debian 13 root from" >&2; exit 1; }

# Everything mounted into the root, undone in reverse order; processes the tests left behind in
# the root (a display server, a compositor) are ended first, or the mounts stay busy.
mounts=()
cleanup() {
    local status=$?
    for proc in /proc/[0-9]*; do
        [ "$(readlink "$proc/root" 2>/dev/null)" = "$root" ] && kill -9 "${proc#/proc/}" 2>/dev/null
    done
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}" || true
    done
    if grep -q " $root/" /proc/mounts; then
        say "mounts under $root are still in place: the root is left alone"
    elif [ "$status" -eq 0 ]; then
        rm -rf --one-file-system "$root"
    else
        say "failed (exit $status); the root stays in $root for a look"
    fi
}
trap cleanup EXIT
mount_into() {  # mount_into TARGET MOUNT-ARGS...
    mount "${@:2}" "$root$1"
    mounts+=("$root$1")
}

# A stale root from an earlier run that stopped half-way must not leak into this one.
if [ -d "$root" ]; then
    grep -q " $root/" /proc/mounts && { echo "$root still has mounts: umount them first" >&2; exit 1; }
    rm -rf --one-file-system "$root"
fi
mkdir -p "$work" "$cache"

base=$cache/debian13-minbase.tar
if [ ! -s "$base" ] || [ -n "$(find "$base" -mtime +7)" ]; then
    say "debootstrap --variant=minbase $suite from $mirror"
    fresh=$work/debootstrap
    rm -rf "$fresh"
    debootstrap --variant=minbase "$suite" "$fresh" "$mirror" >"$work/debootstrap.log" 2>&1 ||
        { tail -20 "$work/debootstrap.log"; exit 1; }
    tar --create --file="$base.part" --directory="$fresh" --numeric-owner .
    mv "$base.part" "$base"
    rm -rf "$fresh"
fi
say "unpacking the minimal root"
mkdir -p "$root"
tar --extract --file="$base" --directory="$root" --numeric-owner

cp /etc/resolv.conf "$root/etc/resolv.conf"
mount_into /proc -t proc proc
mount_into /sys -t sysfs sysfs
mount_into /dev --bind /dev
mount_into /dev/pts --bind /dev/pts
mount_into /dev/shm -t tmpfs tmpfs

# The current commit, as a clone would have it (uncommitted changes are not part of it).
git -C "$src" bundle create "$root/root/zevoderaviz.bundle" HEAD 2>/dev/null
commit=$(git -C "$src" rev-parse --short HEAD)

in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 CI="${CI:-}" TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        DEBIAN_FRONTEND=noninteractive /bin/bash -euo pipefail -c "$1"
}

say "apt-get install make git sudo"
in_root 'apt-get update -q && apt-get install -y -q make git sudo'
say "clone $commit"
in_root 'git clone -q /root/zevoderaviz.bundle /root/zevoderaviz'
say "make deps"
in_root 'cd /root/zevoderaviz && make deps'
say "make test-release"
in_root 'cd /root/zevoderaviz && make test-release'
say "make package and install it"
in_root 'cd /root/zevoderaviz && deb=$(make package | tail -n 1) && apt-get install -y -q "$deb" &&
    dpkg-query -W zevoderaviz && test -x /usr/bin/zevoderaviz'
# The installed program opens its window and stays up until told to go.
in_root 'status=0; QT_QPA_PLATFORM=offscreen timeout 5 zevoderaviz || status=$?; test $status -eq 124'
say "passed: Debian 13 ($suite), commit $commit"
