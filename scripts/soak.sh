#!/usr/bin/env bash
# Runs the random-input test of the window with fresh seeds for the given number of seconds,
# on the sanitizer build if there is one, else on the release build. A failure prints its seed
# and the command that replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

for build in build/asan build/release; do
    program="$build/tests/app/any_input/test_random_input"
    if [ -x "$program" ]; then break; fi
    program=""
done
if [ -z "$program" ]; then
    echo "no build with the random-input test; run 'make test' (or 'make build') first" >&2
    exit 1
fi

echo "soaking $program for $seconds s"
# The window tests' usual screen, 1920 x 1080, unless the caller chose another.
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen:configfile=$PWD/tests/app/screens/full-hd.json}"
export LC_ALL=C.UTF-8
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# Qt Test stops any test function after five minutes unless told otherwise: allow the whole run
# and one more seed (a seed's children may take up to two minutes each to be judged hung).
export QTEST_FUNCTION_TIMEOUT=$(((seconds + 600) * 1000))
ZEV_SOAK_SECONDS="$seconds" "$program" soak -maxwarnings 0 2>&1 | grep -v 'propagateSizeHints'
