#!/usr/bin/env bash
# What a newcomer does on a fresh minimal Debian 13, checked from start to end: in a new
# debootstrap root (--variant=minbase) it installs make, git and sudo as README says, clones the
# current commit, and runs there the dependency install, the optimised build with its whole test
# suite (whose package check runs "make package"), and the install of that package into the same
# root.
#
#   test-debian13.sh [WORK_DIR]      default build/debian13; needs root and debootstrap
#
# Packages come from the Debian mirror that apt already uses on this machine. Only debootstrap's
# own output and the packages apt downloaded are kept between runs, under ZEV_CACHE_DIR (default
# ~/.cache/zevoderaviz; scripts/debian13-root.sh); every install step after it runs afresh, so a
# package missing from scripts/install-deps.sh shows here. Mounts are undone however the run ends.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
work=$(realpath -m "${1:-$src/build/debian13}")
. "$src/scripts/debian13-root.sh"
say() { d13_say "$@"; }

d13_start "$work/root"
mkdir -p "$work"
d13_unpack
d13_mount

# The current commit, as a clone would have it (uncommitted changes are not part of it).
git -C "$src" bundle create "$root/root/zevoderaviz.bundle" HEAD 2>/dev/null
commit=$(git -C "$src" rev-parse --short HEAD)

say "apt-get install make git sudo"
in_root 'apt-get update -q && apt-get install -y -q make git sudo'
say "clone $commit"
in_root 'git clone -q /root/zevoderaviz.bundle /root/zevoderaviz'
say "make deps"
in_root 'cd /root/zevoderaviz && make deps'
say "make test-release"
in_root 'cd /root/zevoderaviz && make test-release'
# The suite's package check has just run "make package" as a user does; its package is the one
# installed, rather than a third build of the program.
say "install the package that make package built in the suite"
in_root 'cd /root/zevoderaviz && deb=$(ls build/release/tests/install/deb/zevoderaviz_*.deb) &&
    apt-get install -y -q "./$deb" && dpkg-query -W zevoderaviz && test -x /usr/bin/zevoderaviz'
# The installed program opens its window and stays up until told to go.
in_root 'status=0; QT_QPA_PLATFORM=offscreen timeout 5 zevoderaviz || status=$?; test $status -eq 124'
say "passed: Debian 13 ($d13_suite), commit $commit"
