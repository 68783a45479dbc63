#!/usr/bin/env bash
# Each mechanism of the desktop against the plain way, in one run on one
# display: the game and the battle replay built with it (the build folder as
# it is) and without it (the same folder configured with its CMake option OFF,
# only that option): start-up to the first frame (in turns, medians), peak
# resident memory, and the replay's instructions (the game's whole steps and
# its paint steps, bench/instructions.sh). Prints "<mechanism> <measure>
# <with> <without>" lines; the folder is configured back as it was at the end.
# MECHANISMS="KEPT_RIM KEPT_TEXT" measures only those.
#   bench/mechanisms.sh [build folder] [start-up runs]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build-bench}" && pwd)
runs=${2:-15}
work=$(mktemp -d)
source "$here/virtual_display.sh"
start_virtual_display
all=(SOUND_MODULE PREFETCH KEPT_RIM KEPT_TEXT KEPT_LOOK)
read -r -a mechanisms <<<"${MECHANISMS:-${all[*]}}"
restore() { cmake "$build" $(printf -- '-DKROMBAT_%s=ON ' "${all[@]}") >/dev/null; }
trap 'restore; kill "$XVFB_PID" ${BUS_PID:-} 2>/dev/null; rm -rf "$work"' EXIT

# A copy of the game as built now, beside the build's pictures, sounds and module.
keep() {
    mkdir -p "$work/$1/bin"
    cp "$build/bin/krombat" "$build/bin/battle-replay" "$work/$1/bin/"
    ln -s "$build/share" "$work/$1/share"
    ln -s "$build/lib" "$work/$1/lib"
}
restore
cmake --build "$build" -j2 --target krombat battle-replay >/dev/null
keep with
for m in "${mechanisms[@]}"; do
    echo "building without $m..." >&2
    cmake "$build" "-DKROMBAT_$m=OFF" >/dev/null
    cmake --build "$build" -j2 --target krombat battle-replay >/dev/null
    keep "without-$m"
    cmake "$build" "-DKROMBAT_$m=ON" >/dev/null
done
cmake --build "$build" -j2 --target krombat battle-replay >/dev/null

echo "Load at the start of the measures: $(cut -d' ' -f1-3 /proc/loadavg)" >&2
for m in "${mechanisms[@]}"; do
    echo "measuring $m..." >&2
    read -r up_with up_without < <("$here/startup.sh" "$build/bin" "$runs" "$work/with/bin/krombat" "$work/without-$m/bin/krombat")
    echo "$m start-up_ms $up_with $up_without"
    read -r _ _ _ _ kib_with kib_without < <("$here/idle_memory.sh" "$build/bin" 2 "$work/with/bin/krombat" "$work/without-$m/bin/krombat")
    echo "$m peak_KiB $kib_with $kib_without"
    read -r ir_with _ _ paint_with _ < <("$here/instructions.sh" "$work/with/bin")
    read -r ir_without _ _ paint_without _ < <("$here/instructions.sh" "$work/without-$m/bin")
    echo "$m replay_instructions $ir_with $ir_without"
    echo "$m paint_instructions $paint_with $paint_without"
done
echo "Load at the end: $(cut -d' ' -f1-3 /proc/loadavg)" >&2
