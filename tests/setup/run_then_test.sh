#!/usr/bin/env bash
# The README's two commands in one fresh clone, as a newcomer types them:
# `make run` without a display (it builds the game, then says there is none),
# then what `make test` does before its tests (`make build`: the dev preset's
# configure and build), then `make run` again, which now uses that tree.
# `make build` and not `make test`, so that make test never runs itself. The
# clone is the files git tracks, as they stand in the source tree.
#   tests/setup/run_then_test.sh <source dir> <jobs>
set -uo pipefail
source=$(realpath "$1")
jobs=$2
git -C "$source" rev-parse --git-dir >/dev/null 2>&1 || { echo "not a git checkout: nothing to clone" >&2; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
clone=$work/krombat
mkdir "$clone"
(cd "$source" && git ls-files -z | xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
    tar --null -T - -cf -) | tar -C "$clone" -xf -
cd "$clone"
# a newcomer's shell: no display, not inside another make
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM MAKEFLAGS MFLAGS MAKELEVEL
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

# step <name> <command...>: the command's output in $work/<name>.log, its
# wall time said
step() {
    local name=$1 start code
    shift
    start=$(date +%s.%N)
    "$@" >"$work/$name.log" 2>&1
    code=$?
    printf '%-10s %6.1f s  (exit %d)\n' "$name" "$(echo "$(date +%s.%N) - $start" | bc)" "$code"
    return $code
}

# make run without a display: builds, then says so plainly and ends with 1
no_display_run() {
    local name=$1 program=$2
    step "$name" make run JOBS="$jobs" && fail "$name: make run without a display ended with 0"
    [[ -x $program ]] || { fail "$name: $program was not built"; tail -n 30 "$work/$name.log" >&2; }
    grep -qx "krombat: there is no display to open the window on; run it under a virtual one with: xvfb-run -a $program" \
        "$work/$name.log" || { fail "$name: no plain word about the display"; tail -n 30 "$work/$name.log" >&2; }
}

no_display_run run build-game/bin/krombat
step build make build JOBS="$jobs" || { fail "make build after make run"; tail -n 40 "$work/build.log" >&2; }
no_display_run run-again build/bin/krombat
! grep -E "Building|Linking" "$work/run-again.log" || fail "run-again: make run built again what make build had built"
exit $status
