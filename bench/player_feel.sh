#!/usr/bin/env bash
# What a player feels (bin/player-feel), the game and the bare window in
# turns: first on the machine as it is, then under 24 busy loops of our own
# (stopped at the end, by their ids). Each figure in the X server's time.
# Prints, for quiet and load, each program's two lines:
#   <quiet|load> <game|bare> key <p50> <p95> <max> <answered> <sent>
#   <quiet|load> <game|bare> frames <p50> <p95> <max> <seen> <due>
# A program that fails prints nothing for itself (its rows then fail).
#   bench/player_feel.sh <bin folder> [steps]     (on an X display)
set -euo pipefail
bin=$1
steps=${2:-30}
loops=()
stop_loops() {
    for pid in "${loops[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${loops[@]}"; do wait "$pid" 2>/dev/null || true; done
    loops=()
}
trap stop_loops EXIT

measure() {
    local when=$1 name=$2 out
    shift 2
    if out=$("$bin/player-feel" "$steps" "$@"); then
        sed "s/^/$when $name /" <<<"$out"
    else
        echo "player_feel.sh: $name ($when) failed" >&2
    fi
}

measure quiet game "$bin/krombat"
measure quiet bare "$bin/bare-window"
for _ in $(seq 24); do
    bash -c 'while :; do :; done' &
    loops+=($!)
done
measure load game "$bin/krombat"
measure load bare "$bin/bare-window"
stop_loops
