#!/usr/bin/env bash
# Start-up in instructions: from a program's start to its first frame painted
# and flushed to the X server (the end of Qt's first paint-and-flush that drew
# its client area), every thread's, counted by callgrind. The game and the
# bare window, one run each (the count hardly moves from run to run).
# Prints "<game instructions> <bare instructions>"; fails without valgrind,
# or when a program draws no frame within a minute.
#   bench/startup_instructions.sh <bin folder>     (on an X display)
set -euo pipefail
bin=$1
command -v valgrind >/dev/null || { echo "startup_instructions.sh: valgrind is not installed (make bench installs it)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# count <name> <the client area's paintEvent, as callgrind names it> <program>
count() {
    local name=$1 painter=$2 program=$3 pid out=$work/$1.out
    valgrind --tool=callgrind --dump-after='QWidgetRepaintManager::paintAndFlush*' \
        --callgrind-out-file="$out" "$program" >"$work/$name.txt" 2>"$work/$name.err" &
    pid=$!
    # each flush ends a part of the count; the first frame is the part whose
    # paint drew the client area, the parts before it its way there (a part
    # is whole once its totals are written; their numbers need not follow
    # one another as they are written, so every part is looked at each time)
    local sum=0 found= file number
    for _ in $(seq 600); do
        for file in "$out".*; do
            [[ -s $file ]] && grep -q '^totals:\|^summary:' "$file" && grep -q "$painter" "$file" || continue
            number=${file##*.}
            if [[ -z $found || $number -lt $found ]]; then found=$number; fi
        done
        [[ -n $found ]] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if [[ -n $found ]]; then
        for file in "$out".*; do
            number=${file##*.}
            ((number <= found)) || continue
            sum=$((sum + $(awk '/^(totals|summary):/ { print $2; exit }' "$file")))
        done
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [[ -n $found ]] || { echo "startup_instructions.sh: $name drew no frame under callgrind" >&2; cat "$work/$name.err" >&2; exit 1; }
    echo "$sum"
}
game=$(count game 'FormView::paintEvent' "$bin/krombat")
bare=$(count bare '::Picture::paintEvent' "$bin/bare-window")
echo "$game $bare"
