#!/usr/bin/env bash
# Start-up: process start to the first painted frame of the window, the game
# and the bare window taken in turns (or any two programs given).
# Prints "<game median ms> <bare median ms>".
#   bench/startup.sh <bin folder> [runs] [program] [baseline program]
set -euo pipefail
bin=$1
runs=${2:-15}
program=${3:-$bin/krombat}
baseline=${4:-$bin/bare-window}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

game=() bare=()
for _ in $(seq "$runs"); do
    # a run that fails ends the script (set -e), so no median misses a run
    ms=$("$bin/first-frame" "$program")
    game+=("$ms")
    ms=$("$bin/first-frame" "$baseline")
    bare+=("$ms")
done
echo "$(printf '%s\n' "${game[@]}" | median) $(printf '%s\n' "${bare[@]}" | median)"
