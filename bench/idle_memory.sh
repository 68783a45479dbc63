#!/usr/bin/env bash
# Idle and memory: the game and the bare window shown side by side; after
# 2 s their CPU time (utime + stime) and the voluntary context switches of
# all their threads are read, again 10 s later, then their peak resident memory.
# Prints "<game cpu ms> <bare cpu ms> <game switches> <bare switches> <game KiB> <bare KiB>".
# Any two programs may be given in place of the game and the bare window.
#   bench/idle_memory.sh <bin folder> [seconds] [program] [baseline program]
set -euo pipefail
bin=$1
seconds=${2:-10}
program=${3:-$bin/krombat}
baseline=${4:-$bin/bare-window}
hz=$(getconf CLK_TCK)

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# every thread's, as Qt reads the X connection on a thread of its own
switches() { cat /proc/"$1"/task/*/status | awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n }'; }
peak_kib() { awk '/^VmHWM/ { print $2 }' "/proc/$1/status"; }

"$program" 2>/dev/null &
game=$!
"$baseline" 2>/dev/null &
bare=$!
sleep 2
g_cpu=$(cpu_ticks $game) b_cpu=$(cpu_ticks $bare) g_sw=$(switches $game) b_sw=$(switches $bare)
sleep "$seconds"
echo "$(( ($(cpu_ticks $game) - g_cpu) * 1000 / hz )) $(( ($(cpu_ticks $bare) - b_cpu) * 1000 / hz ))" \
     "$(( $(switches $game) - g_sw )) $(( $(switches $bare) - b_sw ))" \
     "$(peak_kib $game) $(peak_kib $bare)"
kill $game $bare
wait $game $bare 2>/dev/null || true
