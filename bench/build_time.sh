#!/usr/bin/env bash
# The way to the first window from a fresh clone, as `make run` goes: the
# `game` preset (a unity build) and, for comparison, the same build file by
# file. For each: the build's CPU time (user + system of every compiler and
# linker), ninja's log summed (each step's own time), and the wall time from
# `git clone` to the window's first painted frame.
# Prints one line a way: "<name> <cpu s> <ninja log s> <clone to window s>".
# Builds with JOBS jobs (the machine's cores, as make run).
#   bench/build_time.sh <repository> <first-frame program>
set -euo pipefail
repo=$(realpath "$1")
first_frame=$(realpath "$2")
work=$(mktemp -d)
jobs=${JOBS:-$(nproc)}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/virtual_display.sh"
start_virtual_display

way() {
    local name=$1 unity=$2 start cpu
    start=$(date +%s.%N)
    git clone -q "$repo" "$work/$name"
    cd "$work/$name"
    bash scripts/install-deps.sh run
    cmake --preset game -DCMAKE_UNITY_BUILD="$unity" >/dev/null
    # the build's children: user + system time of the compilers and the linker
    cpu=$( { /usr/bin/time -f '%U %S' cmake --build build-game -j"$jobs" --target krombat >/dev/null; } 2>&1 | tail -n1 |
           awk '{ print $1 + $2 }')
    "$first_frame" build-game/bin/krombat >/dev/null
    local wall ninja_log
    wall=$(echo "$(date +%s.%N) - $start" | bc)
    # ninja's log: "start end mtime output hash", times in ms
    ninja_log=$(awk '!/^#/ { s += ($2 - $1) } END { printf "%.1f", s / 1000 }' build-game/.ninja_log)
    printf '%s %.1f %s %.1f\n' "$name" "$cpu" "$ninja_log" "$wall"
    cd "$work"
}
way unity ON
way file-by-file OFF
