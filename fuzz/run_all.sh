#!/usr/bin/env bash
# Fuzzes each target of a fuzz build for a bounded time, from the committed
# seeds and regressions; what it finds new goes to <build>/corpus/<kind>,
# an input that breaks a promise to <build>/crashes/.
#   run_all.sh <fuzz build folder> [seconds per target]
# Everything stays on this machine: the targets read and write files only.
set -uo pipefail
build=${1:?usage: run_all.sh <fuzz build folder> [seconds per target]}
seconds=${2:-1200}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
mkdir -p "$build/crashes"
# Qt's own allocation limit off: the loader's cap must hold without it
export QT_IMAGEIO_MAXALLOC=0 QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS=suppressions=$here/../tests/window/lsan.supp
failed=()
for kind in bmp gif jpeg number settings record tape wave; do
    mkdir -p "$build/corpus/$kind"
    seeds=("$here/corpus/$kind")
    [[ -d $here/regressions/$kind ]] && seeds+=("$here/regressions/$kind")
    [[ $kind == wave ]] && seeds+=("$here/../sounds") # the game's own files seed it too
    echo "== fuzz-$kind for $seconds s"
    # the first folder takes what is new; the committed ones are only read
    # a single allocation of 64 MiB or more is a claim the loader should have refused
    if ! "$build/bin/fuzz-$kind" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=64 -max_len=65536 \
        -print_final_stats=1 -artifact_prefix="$build/crashes/$kind-" \
        "$build/corpus/$kind" "${seeds[@]}" 2>"$build/fuzz-$kind.log"; then
        failed+=("$kind")
    fi
    grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::peak_rss_mb|==[0-9]+==ERROR)' "$build/fuzz-$kind.log" || true
done
if ((${#failed[@]})); then
    echo "broken promises in: ${failed[*]} (inputs in $build/crashes/, logs in $build/fuzz-<kind>.log)" >&2
    exit 1
fi
echo "no input broke a promise"
