# shellcheck shell=bash
# A Debian 13 (trixie) root made with debootstrap, for the scripts that need one on another
# release: sourced, not run (scripts/test-debian13.sh, scripts/web-env.sh).
#
#   . scripts/debian13-root.sh
#   d13_start ROOT         checks, mirror, the exit trap; ROOT is the folder the root lives in
#   d13_unpack             a fresh minimal root in ROOT (debootstrap's output, cached for a week)
#   d13_mount              /proc, /sys, /dev, and apt's downloaded packages from the cache
#   d13_bind DIR [ro]      a host folder at the same path inside the root
#   in_root 'COMMANDS'     runs bash -euo pipefail -c COMMANDS in the root, with a clean environment
#   d13_keep_root=true     the root stays after a run that succeeds (by default it is removed)
#
# Only debootstrap's output (a tarball, renewed after a week) and the packages apt downloaded
# (Debian 13's .deb files, bind-mounted as the root's /var/cache/apt/archives) are kept between
# runs under ZEV_CACHE_DIR (default ~/.cache/zevoderaviz); every install into a fresh root runs
# afresh, so a package missing from scripts/install-deps.sh still shows. On any exit, processes
# left in the root are ended and every mount is undone; a failed run leaves its root for a look.

d13_cache=${ZEV_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/zevoderaviz}
d13_suite=trixie
d13_started=$SECONDS
d13_keep_root=false
d13_mounts=()
d13_env=()  # more VAR=value for in_root's environment

# Progress goes to standard error: a caller's last line of output stays its own.
d13_say() { printf '== debian13 [%4ds] %s\n' $((SECONDS - d13_started)) "$*" >&2; }

d13_start() {  # d13_start ROOT
    root=$(realpath -m "$1")
    [ "$(id -u)" -eq 0 ] || { echo "a Debian 13 root needs root (debootstrap, chroot, mount)" >&2; exit 1; }
    command -v debootstrap >/dev/null || { echo "debootstrap is missing: scripts/install-deps.sh debian13" >&2; exit 1; }
    # Debian's main archive as apt is configured here (not the security archive).
    d13_mirror=$(apt-get indextargets --format '$(REPO_URI) $(LABEL)' 'Identifier: Packages' |
        awk '$2 == "Debian" { print $1; exit }')
    [ -n "$d13_mirror" ] || { echo "apt uses no Debian mirror here to make a Debian 13 root from" >&2; exit 1; }
    trap d13_cleanup EXIT
    mkdir -p "$d13_cache"
}

# Processes left in the root (a display server, a compositor) are ended first, or the mounts
# stay busy; then the mounts are undone in reverse order.
d13_cleanup() {
    local status=$? proc i
    for proc in /proc/[0-9]*; do
        [ "$(readlink "$proc/root" 2>/dev/null)" = "$root" ] && kill -9 "${proc#/proc/}" 2>/dev/null
    done
    for ((i = ${#d13_mounts[@]} - 1; i >= 0; i--)); do
        umount "${d13_mounts[i]}" 2>/dev/null || umount -l "${d13_mounts[i]}" || true
    done
    if grep -q " $root/" /proc/mounts; then
        d13_say "mounts under $root are still in place: the root is left alone"
    elif [ "$status" -eq 0 ]; then
        $d13_keep_root || rm -rf --one-file-system "$root"
    else
        d13_say "failed (exit $status); the root stays in $root for a look"
    fi
    exit "$status"
}

d13_unpack() {
    # A stale root from an earlier run that stopped half-way must not leak into this one.
    if [ -d "$root" ]; then
        grep -q " $root/" /proc/mounts && { echo "$root still has mounts: umount them first" >&2; exit 1; }
        rm -rf --one-file-system "$root"
    fi
    local base=$d13_cache/debian13-minbase.tar fresh
    if [ ! -s "$base" ] || [ -n "$(find "$base" -mtime +7)" ]; then
        d13_say "debootstrap --variant=minbase $d13_suite from $d13_mirror"
        fresh=$root.debootstrap
        rm -rf "$fresh"
        mkdir -p "$(dirname "$root")"
        debootstrap --variant=minbase "$d13_suite" "$fresh" "$d13_mirror" >"$root.debootstrap.log" 2>&1 ||
            { tail -20 "$root.debootstrap.log" >&2; exit 1; }
        tar --create --file="$base.part" --directory="$fresh" --numeric-owner .
        mv "$base.part" "$base"
        rm -rf "$fresh"
    fi
    d13_say "unpacking the minimal root"
    mkdir -p "$root"
    tar --extract --file="$base" --directory="$root" --numeric-owner
}

d13_mount_into() {  # d13_mount_into TARGET MOUNT-ARGS...
    mkdir -p "$root$1"
    mount "${@:2}" "$root$1"
    d13_mounts+=("$root$1")
}

d13_mount() {
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    d13_mount_into /proc -t proc proc
    d13_mount_into /sys -t sysfs sysfs
    d13_mount_into /dev --bind /dev
    d13_mount_into /dev/pts --bind /dev/pts
    d13_mount_into /dev/shm -t tmpfs tmpfs
    # The .deb files apt downloads, kept for the next root; nothing installed is kept.
    mkdir -p "$d13_cache/debian13-apt/partial"
    d13_mount_into /var/cache/apt/archives --bind "$d13_cache/debian13-apt"
}

d13_bind() {  # d13_bind DIR [ro]
    d13_mount_into "$1" --bind "$1"
    [ "${2:-}" != ro ] || mount -o remount,bind,ro "$root$1"
}

in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 CI="${CI:-}" TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        DEBIAN_FRONTEND=noninteractive "${d13_env[@]}" \
        /bin/bash -euo pipefail -c "$1"
}
