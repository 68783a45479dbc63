#!/usr/bin/env bash
# Runs every benchmark on one virtual display and prints one table: each
# figure of the game next to its bare baseline from the same run.
#   bench/run_all.sh [build folder]      (make bench builds build-bench first)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "${1:-build-bench}/bin" && pwd)
work=$(mktemp -d)
source "$here/virtual_display.sh"
start_virtual_display

echo "Machine: $(nproc) cores,$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "Display: Xvfb $DISPLAY 1280x1024x24"
echo

echo "[1/5] ticks and repaint (Google Benchmark)..." >&2
"$here/gbench.sh" "$bin" >"$work/gbench"
echo "[2/5] repaint instructions (callgrind)..." >&2
read -r ir_game ir_plain ir_blit < <("$here/instructions.sh" "$bin" 20)
echo "[3/5] start-up, 15 runs each..." >&2
read -r up_game up_bare < <("$here/startup.sh" "$bin" 15)
echo "[4/5] idle and memory, 10 s..." >&2
read -r cpu_game cpu_bare sw_game sw_bare kib_game kib_bare < <("$here/idle_memory.sh" "$bin" 10)
echo "[5/5] timer lateness, 50 shots and 50 steps, and as many on a bare QTimer..." >&2
"$bin/timer-lateness" 50 >"$work/timers" 2>"$work/timers.err" || cat "$work/timers.err" >&2

gb() { awk -v key="$1" '$1 == key { print $2 }' "$work/gbench"; }
us() { awk -v ns="$(gb "$1")" 'BEGIN { printf "%.1f", ns / 1000 }'; }
late() { awk -v kind="$1" -v field="$2" '$1 == kind { print $field }' "$work/timers"; }

# row <measure> <game> <baseline> <most ratio allowed>: the ratio and whether it is met
row() {
    awk -v m="$1" -v g="$2" -v b="$3" -v t="$4" 'BEGIN {
        if (b > 0) { r = g / b; ratio = sprintf("%.2f", r) } else { r = (g > 0) ? 1e9 : 0; ratio = (g > 0) ? "inf" : "0/0" }
        printf "| %-52s | %10s | %10s | %6s | %6s | %-4s |\n", m, g, b, ratio, "<= " t, (r <= t) ? "yes" : "NO" }'
}
# plain <measure> <game> <baseline> <ratio> <target> <met?>
plain() { printf "| %-52s | %10s | %10s | %6s | %6s | %-4s |\n" "$@"; }

plain "measure" "game" "baseline" "ratio" "target" "met?"
plain "----------------------------------------------------" "----------" "----------" "------" "------" "----"
row "start-up to first painted frame, ms (median)" "$up_game" "$up_bare" 1.1
row "walk tick + load go1p.bmp, us (vs decode)" "$(us BM_WalkTick)" "$(us BM_WalkTickBaseline)" 1.3
row "shot tick + load gs1p.bmp, us (vs decode)" "$(us BM_ShotTick)" "$(us BM_ShotTickBaseline)" 1.3
row "duel tick + load dch2.bmp, us (vs decode)" "$(us BM_DuelTick)" "$(us BM_DuelTickBaseline)" 1.3
row "full repaint vs plain Qt, us (753x537)" "$(us BM_FullRepaint)" "$(us BM_FullRepaintPlainQt)" 1
row "full repaint vs plain Qt, instructions" "$ir_game" "$ir_plain" 1
row "full repaint vs one blit, us" "$(us BM_FullRepaint)" "$(us BM_FullRepaintOneBlit)" 1.5
row "full repaint vs one blit, instructions" "$ir_game" "$ir_blit" 1.5
plain "pixels repainted per walk tick (vs all)" "$(printf %.0f "$(gb BM_WalkStepPixels.px_per_tick)")" \
    $((753 * 537)) "$(awk -v p="$(gb BM_WalkStepPixels.px_per_tick)" 'BEGIN { printf "%.3f", p / (753 * 537) }')" "-" "-"
row "idle CPU time over 10 s, ms" "$cpu_game" "$cpu_bare" 1
row "idle voluntary context switches over 10 s" "$sw_game" "$sw_bare" 1
row "peak resident memory (VmHWM), KiB" "$kib_game" "$kib_bare" 1.2
# the bare precise QTimer on the same schedule is the baseline: the median no
# later than it, the 95th percentile at most 0.25 ms over it
for kind in shot walk; do
    row "$kind ticks late p50, ms ($(late $kind 5)/$(late $kind 6); vs bare QTimer)" "$(late $kind 2)" "$(late bare-$kind 2)" 1
    p95=$(late $kind 3) bare=$(late bare-$kind 3)
    plain "$kind ticks late p95, ms (vs bare QTimer)" "$p95" "$bare" \
        "$(awk -v g="$p95" -v b="$bare" 'BEGIN { if (b > 0) printf "%.2f", g / b; else print "-" }')" "+.25ms" \
        "$(awk -v g="$p95" -v b="$bare" 'BEGIN { print (g != "" && g <= b + 0.25) ? "yes" : "NO" }')"
done

cat <<COMMANDS

Timer lateness (ms): $(awk '{ printf "%s p50 %s p95 %s max %s; ", $1, $2, $3, $4 }' "$work/timers")
Walk step repaint: $(printf %.0f "$(gb BM_WalkStepPixels.rect_px_per_tick)") px per tick in the rectangles the form reports, $(printf %.0f "$(gb BM_WalkStepPixels.px_per_tick)") px in their union.

Commands (bin = $bin):
  bench/gbench.sh bin           krombat-bench, 9 random-interleaved repetitions, median CPU time
  bench/instructions.sh bin 20  valgrind --tool=callgrind on bin/repaint-instructions game|plain|blit, per repaint
  bench/startup.sh bin 15       first-frame bin/krombat | bin/bare-window, in turns, medians
  bench/idle_memory.sh bin 10   /proc/<pid>/stat utime+stime, task/*/status voluntary_ctxt_switches, VmHWM
  bin/timer-lateness 50         the real BattleWindow on QtTimerService: onPlayerClick, onArrowRightClick/onArrowLeftClick
Load during the run (other work on the machine): $(cut -d' ' -f1-3 /proc/loadavg)
COMMANDS
