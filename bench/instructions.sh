#!/usr/bin/env bash
# The battle replay counted in instructions under callgrind: one measured pass
# after the warm-up, each painter's steps (countedGame, countedPlain,
# countedLimit) inclusive of all they call. Prints "<game> <plain> <limit>";
# fails without valgrind, or when it or the replay fails.
#   bench/instructions.sh <bin folder>     (on an X display)
set -euo pipefail
bin=$1
command -v valgrind >/dev/null || { echo "instructions.sh: valgrind is not installed (make bench installs it)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

valgrind --tool=callgrind --collect-atstart=no --toggle-collect='counted*' \
    --callgrind-out-file="$work/replay.out" "$bin/battle-replay" 1 >"$work/replay.txt" 2>"$work/replay.err" ||
    { cat "$work/replay.err" >&2; exit 1; }
callgrind_annotate --inclusive=yes --threshold=100 "$work/replay.out" >"$work/annotated" 2>/dev/null
counts=()
for painter in Game Plain Limit; do
    n=$(awk -v f="counted$painter(" 'index($0, f) { gsub(/,/, "", $1); print $1; exit }' "$work/annotated")
    [[ -n $n ]] || { echo "instructions.sh: callgrind counted nothing for counted$painter" >&2; exit 1; }
    counts+=("$n")
done
echo "${counts[*]}"
