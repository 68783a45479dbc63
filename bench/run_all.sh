#!/usr/bin/env bash
# Runs every benchmark on one virtual display and prints one table: each
# figure of the game next to its bare baseline from the same run.
# A whole table (every figure taken) is also written into docs/benchmarks.md,
# in place of the one there.
#   bench/run_all.sh [build folder]      (make bench builds build-bench first)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "${1:-build-bench}/bin" && pwd)
work=$(mktemp -d)
source "$here/virtual_display.sh"
start_virtual_display

load_at_start=$(cut -d' ' -f1-3 /proc/loadavg)
echo "Machine: $(nproc) cores,$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2), load $load_at_start"
echo "Display: Xvfb $DISPLAY 2304x1024x24"
echo

source "$here/table.sh"

# take <file> <command...>: the command's output into $work/<file>; a command
# that fails leaves it empty (its rows then fail) and says so.
take() {
    local file=$1
    shift
    "$@" >"$work/$file" 2>"$work/$file.err" || { echo "run_all.sh: $* failed:" >&2; cat "$work/$file.err" >&2; : >"$work/$file"; }
}
figures() { cat "$work/$1"; }

echo "[1/7] ticks (Google Benchmark)..." >&2
take gbench "$here/gbench.sh" "$bin"
echo "[2/7] battle replay, time: 5 passes..." >&2
take replay "$bin/battle-replay" 5
replay() { awk -v key="$1" '$1 == key { printf "%.1f", $2 / 1e6 }' "$work/replay"; }
echo "[3/7] battle replay, instructions (callgrind)..." >&2
take instructions "$here/instructions.sh" "$bin"
read -r ir_game ir_plain ir_limit pt_game pt_plain pt_limit < "$work/instructions" || true
echo "[4/7] start-up, 51 runs each, and its instructions (callgrind)..." >&2
take startup "$here/startup.sh" "$bin" 51
read -r up_game up_bare < "$work/startup" || true
take startup_ir "$here/startup_instructions.sh" "$bin"
read -r up_ir_game up_ir_bare < "$work/startup_ir" || true
echo "[5/7] idle and memory, 10 s, and memory with a sound server..." >&2
take idle "$here/idle_memory.sh" "$bin" 10
read -r cpu_game cpu_bare sw_game sw_bare kib_game kib_bare < "$work/idle" || true
# memory again with a sound server of their own: the game's sounds ready, the
# bare window playing one through the same client library
take sound "env" BENCH_SOUND=1 "$here/idle_memory.sh" "$bin" 2
read -r _ _ _ _ kib_sound_game kib_sound_bare < "$work/sound" || true
echo "[6/7] timer lateness, 50 shots and 50 steps, and as many on a bare QTimer..." >&2
take timers "$bin/timer-lateness" 50
echo "[7/7] what a player feels: 30 steps by XTEST keys, quiet and under 24 busy loops..." >&2
take feel "$here/player_feel.sh" "$bin" 30

gb() { awk -v key="$1" '$1 == key { print $2 }' "$work/gbench"; }
us() { local ns; ns=$(gb "$1"); [[ -n $ns ]] && awk -v ns="$ns" 'BEGIN { printf "%.1f", ns / 1000 }'; }
# feel <quiet|load> <game|bare> <key|frames> <field>: 4 p50, 5 p95, 6 max, 7 seen, 8 due
feel() { awk -v when="$1" -v who="$2" -v kind="$3" -v field="$4" '$1 == when && $2 == who && $3 == kind { print $field }' "$work/feel"; }
late() { awk -v kind="$1" -v field="$2" '$1 == kind { print $field }' "$work/timers"; }

# in this shell, not a pipe's: table_end's lists are kept here
{
echo "Machine: $(nproc) cores,$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2), load ${load_at_start// //} at the start, $(cut -d' ' -f1-3 </proc/loadavg | tr ' ' /) at the end; $(git -C "$here/.." rev-parse --short HEAD 2>/dev/null || echo "no git"), $(date -u +%Y-%m-%d)."
echo
table_head
row "start-up to first painted frame, ms (median)" "${up_game:-}" "${up_bare:-}" 1.05
row "start-up to first frame, instructions (all threads)" "${up_ir_game:-}" "${up_ir_bare:-}" 1.05
row "walk tick + load go1p.bmp, us (vs decode)" "$(us BM_WalkTick)" "$(us BM_WalkTickBaseline)" 1.3
row "shot tick + load gs1p.bmp, us (vs decode)" "$(us BM_ShotTick)" "$(us BM_ShotTickBaseline)" 1.3
row "duel tick + load dch2.bmp, us (vs decode)" "$(us BM_DuelTick)" "$(us BM_DuelTickBaseline)" 1.3
steps=$(awk '$1 == "steps" { print $2 }' "$work/replay")
# the whole step (the battle's handler, the update, the paint) and the paint
# step alone (Qt's posted work, the paint of what was updated, the flush)
row "replay vs stock-widget Qt, instructions (${steps:-?} steps)" "${ir_game:-}" "${ir_plain:-}" 1
info "replay vs stock-widget Qt, ms (median of 5)" "$(replay game)" "$(replay plain)"
info "paint step vs stock-widget Qt, instructions" "${pt_game:-}" "${pt_plain:-}"
row "paint step vs the limit, instructions" "${pt_game:-}" "${pt_limit:-}" 2.5
info "paint step vs the limit, ms (median of 5)" "$(replay game-paint)" "$(replay limit-paint)"
row "replay vs the limit, instructions" "${ir_game:-}" "${ir_limit:-}" 1.5
info "replay vs the limit, ms (median of 5)" "$(replay game)" "$(replay limit)"
px=$(gb BM_WalkStepPixels.px_per_tick)
info "pixels repainted per walk tick (vs all)" "$([[ -n $px ]] && printf %.0f "$px")" $((753 * 537))
at_most "idle CPU time over 10 s, ms" "${cpu_game:-}" "${cpu_bare:-}"
at_most "idle voluntary context switches over 10 s" "${sw_game:-}" "${sw_bare:-}"
info "peak resident memory (VmHWM), KiB, no sound server" "${kib_game:-}" "${kib_bare:-}"
row "peak resident memory (VmHWM), KiB, with sound" "${kib_sound_game:-}" "${kib_sound_bare:-}" 1.1
# for information: how late the ticks land against a bare precise QTimer on
# the same schedule (a fraction of a millisecond on frames of 125 to 175 ms)
for kind in shot walk; do
    info "$kind ticks late p50, ms ($(late $kind 5)/$(late $kind 6); vs bare QTimer)" "$(late $kind 2)" "$(late bare-$kind 2)"
    info "$kind ticks late p95, ms (vs bare QTimer)" "$(late $kind 3)" "$(late bare-$kind 3)"
done
# what a player feels, in the X server's time: from an XTEST key to the
# window's first drawing after it, and each of the step's frames against the
# time it was due after the key; the bare window on the same schedule
for when in quiet load; do
    said=quiet
    [[ $when == quiet ]] || said="24 busy loops"
    keys="$(feel $when game key 7)/$(feel $when game key 8)"
    info "key to repaint p50, ms, $said ($keys keys)" "$(feel $when game key 4)" "$(feel $when bare key 4)"
    if [[ $when == load ]]; then # the target: within one screen refresh
        within "key to repaint p95, ms, $said" "$(feel $when game key 5)" "$(feel $when bare key 5)" 16.7
    else
        info "key to repaint p95, ms, $said" "$(feel $when game key 5)" "$(feel $when bare key 5)"
    fi
    info "key to repaint max, ms, $said" "$(feel $when game key 6)" "$(feel $when bare key 6)"
    frames="$(feel $when game frames 7)/$(feel $when game frames 8)"
    info "frames late p50, ms, $said ($frames frames)" "$(feel $when game frames 4)" "$(feel $when bare frames 4)"
    info "frames late p95, ms, $said" "$(feel $when game frames 5)" "$(feel $when bare frames 5)"
    info "frames late max, ms, $said" "$(feel $when game frames 6)" "$(feel $when bare frames 6)"
done
table_end || ended=1
} >"$work/table"
cat "$work/table"
[[ -n ${ended:-} ]] || table_write_into "$here/../docs/benchmarks.md" <"$work/table"

cat <<COMMANDS

Timer lateness (ms): $(awk '{ printf "%s p50 %s p95 %s max %s; ", $1, $2, $3, $4 }' "$work/timers")
Walk step repaint: $(gb BM_WalkStepPixels.rect_px_per_tick | xargs printf %.0f) px per tick in the rectangles the form reports, $(gb BM_WalkStepPixels.px_per_tick | xargs printf %.0f) px in their union.

Commands (bin = $bin):
  bench/gbench.sh bin           krombat-bench, 9 random-interleaved repetitions, median CPU time
  bin/battle-replay 5           the replay in three windows (the game's, stock widgets, the limit), pixels compared at every step; median of 5 passes
  bench/instructions.sh bin     valgrind --tool=callgrind on bin/battle-replay 1: counted{Game,Plain,Limit}{Input,Paint}, inclusive
  bench/startup.sh bin 51       first-frame bin/krombat | bin/bare-window, in turns, medians
  bench/startup_instructions.sh bin   callgrind, every thread, from the start to the end of the first paint-and-flush of the client area
  bench/idle_memory.sh bin 10   /proc/<pid>/stat utime+stime, task/*/status voluntary_ctxt_switches, VmHWM
  BENCH_SOUND=1 bench/idle_memory.sh bin 2   the same with a PulseAudio server of their own (null sink), both connected
  bin/timer-lateness 50         the real BattleWindow on QtTimerService: fireFromOwnFigure, onArrowRightClick/onArrowLeftClick
  bench/player_feel.sh bin 30   bin/player-feel 30 bin/krombat | bin/bare-window: XTEST arrows, XDamage's server times; again under 24 busy loops
Load during the run (other work on the machine): $(cut -d' ' -f1-3 /proc/loadavg)
COMMANDS
exit "${ended:-0}"
