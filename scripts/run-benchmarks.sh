#!/usr/bin/env bash
# Runs every benchmark program built in DIR and prints its report.
set -euo pipefail
dir=${1:?build directory}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
shopt -s nullglob
for b in "$dir"/bench/bench_*; do
    [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    "$b"
done
