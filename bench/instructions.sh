#!/usr/bin/env bash
# Instructions per full repaint under callgrind, for the game's view, the
# plain Qt way and one blit. Prints "<game> <plain> <blit>"; fails without
# valgrind, or when it fails.
#   bench/instructions.sh <bin folder> [repaints]
set -euo pipefail
bin=$1
times=${2:-20}
command -v valgrind >/dev/null || { echo "instructions.sh: valgrind is not installed (make bench installs it)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

counts=()
for which in game plain blit; do
    valgrind --tool=callgrind --collect-atstart=no --toggle-collect='countedRepaints*' \
        --callgrind-out-file="$work/$which.out" "$bin/repaint-instructions" "$which" "$times" >/dev/null 2>"$work/$which.err" ||
        { cat "$work/$which.err" >&2; exit 1; }
    counts+=("$(awk -v n="$times" '/^(summary|totals):/ { total = $2 } END { printf "%.0f", total / n }' "$work/$which.out")")
done
echo "${counts[*]}"
