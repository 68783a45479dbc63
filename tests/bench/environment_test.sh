#!/usr/bin/env bash
# The benchmarks run in an environment of their own (bench/virtual_display.sh):
# not the caller's home, settings or record, a session bus that answers, and
# the display number asked for, or a refusal of one that is not a number.
#   tests/bench/environment_test.sh <source folder>
set -uo pipefail
src=$1
status=0
fail() { echo "FAIL: $*"; status=1; }

caller=$(mktemp -d)
trap 'rm -rf "$caller"' EXIT
mkdir -p "$caller/.config/krombat"
echo "[caller]" >"$caller/.config/krombat/krombat.conf"

# a display number no server holds
number=
for n in $(seq 170 230); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || { number=$n; break; }
done
[[ -n $number ]] || { echo "no free display number"; exit 1; }

out=$(
    export HOME=$caller XDG_CONFIG_HOME=$caller/.config XDG_DATA_HOME=$caller/.local/share
    unset DBUS_SESSION_BUS_ADDRESS
    work=$(mktemp -d)
    source "$src/bench/virtual_display.sh"
    BENCH_DISPLAY=$number start_virtual_display || exit 1
    echo "display $DISPLAY"
    for name in HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME XDG_RUNTIME_DIR; do
        case ${!name:-} in
        "$work"/*) echo "own $name" ;;
        *) echo "caller's $name ${!name:-}" ;;
        esac
    done
    [[ -e $XDG_CONFIG_HOME/krombat/krombat.conf ]] && echo "caller's settings seen"
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.ListNames >/dev/null 2>&1 && echo "bus answers"
)
grep -qx "display :$number" <<<"$out" || fail "the display asked for (:$number) not used: $out"
for name in HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME XDG_RUNTIME_DIR; do
    grep -qx "own $name" <<<"$out" || fail "$name is not the benchmark's own: $out"
done
grep -q "caller's settings seen" <<<"$out" && fail "the caller's settings are seen"
grep -qx "bus answers" <<<"$out" || fail "no session bus of the benchmark's own: $out"
[[ -e /tmp/.X11-unix/X$number ]] && fail "the display :$number still runs after the script"

# a display that is not a number is refused, and nothing is started
if (work=$(mktemp -d); source "$src/bench/virtual_display.sh"; BENCH_DISPLAY=abc start_virtual_display) 2>/dev/null; then
    fail "BENCH_DISPLAY=abc accepted"
fi
exit $status
