#!/usr/bin/env bash
# Runs every libFuzzer target built in DIR for SECONDS each, with a corpus kept outside git.
# The seeds and the corpus are found from the script's own place, whatever the current folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:?build directory}
seconds=${2:-30}
shopt -s nullglob
targets=("$dir"/fuzz/fuzz_*)
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets in $dir/fuzz" >&2; exit 1; }
for t in "${targets[@]}"; do
    [ -x "$t" ] || continue
    name=$(basename "$t")
    corpus="$root/fuzz-corpus/$name"
    mkdir -p "$corpus"
    seeds=()
    [ -d "$root/fuzz/seeds/$name" ] && seeds=("$root/fuzz/seeds/$name")
    echo "== $name for ${seconds}s"
    "$t" -max_total_time="$seconds" -max_len=600 -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 \
        "$corpus" "${seeds[@]}" 2>&1 | tail -n 12
done
