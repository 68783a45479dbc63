#!/usr/bin/env bash
# Idle and memory: the game and the bare window shown side by side; after
# 2 s their CPU time (utime + stime) and the voluntary context switches of
# all their threads are read, again 10 s later, then their peak resident memory.
# Prints "<game cpu ms> <bare cpu ms> <game switches> <bare switches> <game KiB> <bare KiB>".
# Any two programs may be given in place of the game and the bare window.
# BENCH_SOUND=1: a sound server of their own runs (PulseAudio with a null
# sink, its socket in $XDG_RUNTIME_DIR), which both must have connected to
# (the game with its sounds ready, the bare window playing one) before the
# figures are read; nothing is printed when one has not.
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

server=
if [[ -n ${BENCH_SOUND:-} ]]; then
    [[ -n ${XDG_RUNTIME_DIR:-} && -d $XDG_RUNTIME_DIR ]] || { echo "idle_memory.sh: no XDG_RUNTIME_DIR for the sound server" >&2; exit 1; }
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
        -L module-null-sink -L module-native-protocol-unix 2>"$XDG_RUNTIME_DIR/pulse.err" &
    server=$!
    trap 'kill $server 2>/dev/null' EXIT
    for _ in $(seq 100); do
        [[ -S $XDG_RUNTIME_DIR/pulse/native ]] && break
        sleep 0.1
    done
    [[ -S $XDG_RUNTIME_DIR/pulse/native ]] || { echo "idle_memory.sh: the sound server did not start" >&2; cat "$XDG_RUNTIME_DIR/pulse.err" >&2; exit 1; }
fi

"$program" 2>/dev/null &
game=$!
"$baseline" 2>/dev/null &
bare=$!
sleep 2
if [[ -n $server ]]; then
    clients=$(pactl list short clients 2>/dev/null | wc -l)
    # the two programs, and pactl itself
    ((clients >= 3)) || { echo "idle_memory.sh: $((clients - 1)) of the two programs reached the sound server" >&2; kill $game $bare; exit 1; }
fi
g_cpu=$(cpu_ticks $game) b_cpu=$(cpu_ticks $bare) g_sw=$(switches $game) b_sw=$(switches $bare)
sleep "$seconds"
echo "$(( ($(cpu_ticks $game) - g_cpu) * 1000 / hz )) $(( ($(cpu_ticks $bare) - b_cpu) * 1000 / hz ))" \
     "$(( $(switches $game) - g_sw )) $(( $(switches $bare) - b_sw ))" \
     "$(peak_kib $game) $(peak_kib $bare)"
kill $game $bare
wait $game $bare 2>/dev/null || true
