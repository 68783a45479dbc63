#!/usr/bin/env bash
# The Google benchmarks (ticks, repaint), interleaved at random and repeated;
# prints "<benchmark> <median CPU ns>" and "<benchmark>.<counter> <median>".
#   bench/gbench.sh <bin folder>
set -euo pipefail
bin=$1

"$bin/krombat-bench" --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true \
    --benchmark_min_time=0.05 --benchmark_report_aggregates_only=true --benchmark_format=json 2>/dev/null |
awk -F': ' '
    /"name":/ { gsub(/[",]/, "", $2); name = $2; median = name ~ /_median$/; sub(/_median$/, "", name); sub(/\/iterations:[0-9]+/, "", name) }
    !median { next }
    /"cpu_time":/ { gsub(/,/, "", $2); print name, $2 }
    /"px_per_tick":|"rect_px_per_tick":/ { key = $1; gsub(/[ ",]/, "", key); gsub(/,/, "", $2); print name "." key, $2 }'
