#!/usr/bin/env bash
# The battle replay counted in instructions under callgrind: one measured pass
# after the warm-up, each painter's steps inclusive of all they call: the
# input (counted<Painter>Input: the handler and the update of what it
# changed) and the paint (counted<Painter>Paint: Qt's posted work, the paint,
# the flush). Prints "<game> <plain> <limit> <game paint> <plain paint>
# <limit paint>", each step whole first, then its paint alone; fails without
# valgrind, or when it or the replay fails.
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
counted() {
    local n
    n=$(awk -v f="counted$1(" 'index($0, f) { gsub(/,/, "", $1); print $1; exit }' "$work/annotated")
    [[ -n $n ]] || { echo "instructions.sh: callgrind counted nothing for counted$1" >&2; exit 1; }
    echo "$n"
}
whole=() paint=()
for painter in Game Plain Limit; do
    input=$(counted "${painter}Input")
    painted=$(counted "${painter}Paint")
    whole+=($((input + painted)))
    paint+=("$painted")
done
echo "${whole[*]} ${paint[*]}"
