#!/usr/bin/env bash
# Start-up of the Windows program under Wine against a plain Qt window built the same way: each
# probe runs RUNS times (after one warm-up run each) from process start to "window shown and
# ready for input", on the Windows test build's private Wine prefix and a display of its own.
# Prints the median of each and their ratio.
#
#   bench-windows.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${2:-9}
probes=$build/bench/probes

# How ctest runs the tests: the wrapper (scripts/wine-run.sh), its state folder and the DLL
# folders.
[ -f "$build/wine-run.args" ] || { echo "bench-windows: $build is no Windows build with tests" >&2; exit 1; }
{ read -r wrapper; read -r state; read -r dlls; } <"$build/wine-run.args"

# One wrapper run times every start, so that the display and the Wine server are set up once;
# its `wine` is the wrapper's, Wine's 64-bit loader.
times=$(mktemp)
script=$(mktemp "$build/bench-windows.XXXXXX.sh")
trap 'rm -f "$times" "$script"' EXIT
cat >"$script" <<SCRIPT
for probe in app floor; do
    for i in \$(seq 0 $runs); do
        start=\$(date +%s%N)
        out=\$(wine "$probes/startup_probe_\$probe.exe" | tr -d "\\r")
        end=\$(date +%s%N)
        [ "\$out" = ready ] || { echo "probe \$probe: \$out" >&2; exit 1; }
        [ "\$i" -eq 0 ] || echo "\$probe \$(( (end - start) / 1000000 ))" >>"$times"
    done
done
SCRIPT
# The probes choose their platform settings themselves, as the program does.
env -u QT_QPA_PLATFORM "$wrapper" "$state" "$dlls" --host bash "$script"

median() { grep "^$1 " "$times" | cut -d' ' -f2 | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
app=$(median app)
floor=$(median floor)
echo "Windows start-up under Wine, median of $runs: program ${app} ms, plain Qt window ${floor} ms"
awk -v a="$app" -v f="$floor" 'BEGIN { printf "ratio program / plain window: %.2f\n", a / f }'
