# Sourced: the benchmarks' own environment. Starts Xvfb with a black root
# (-br), wide enough for the battle replay's three windows side by side, on a
# free display or on BENCH_DISPLAY (a number, as 97) when given; gives the
# programs a home of their own (HOME and the XDG folders in the caller's
# scratch folder, so that neither the caller's settings nor their record
# apply, and nothing measured is written there) and a D-Bus session bus of
# their own (so that Qt starts no dbus-launch). Exports DISPLAY, XVFB_PID and
# BUS_PID, and stops both when the calling script exits.
# Needs $work, a scratch folder of the caller.
start_virtual_display() {
    if [[ -n ${BENCH_DISPLAY:-} ]]; then
        [[ $BENCH_DISPLAY =~ ^[0-9]+$ ]] || { echo "BENCH_DISPLAY is a display number, not '$BENCH_DISPLAY'" >&2; return 1; }
        Xvfb ":$BENCH_DISPLAY" -displayfd 3 -screen 0 2304x1024x24 -br -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.err" &
    else
        Xvfb -displayfd 3 -screen 0 2304x1024x24 -br -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.err" &
    fi
    XVFB_PID=$!
    trap 'kill "$XVFB_PID" ${BUS_PID:-} 2>/dev/null; rm -rf "$work"' EXIT
    for _ in $(seq 100); do
        [[ -s $work/display ]] && break
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    [[ -s $work/display ]] || { echo "Xvfb did not start${BENCH_DISPLAY:+ on :$BENCH_DISPLAY}:" >&2; cat "$work/xvfb.err" >&2; return 1; }
    export DISPLAY=":$(head -n1 "$work/display")"

    export HOME="$work/home"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
    export XDG_STATE_HOME="$HOME/.local/state" XDG_RUNTIME_DIR="$work/xdg"
    unset XDG_CONFIG_DIRS XDG_DATA_DIRS
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"

    export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
    dbus-daemon --session --nofork --nopidfile --address="$DBUS_SESSION_BUS_ADDRESS" 2>"$work/bus.err" &
    BUS_PID=$!
    for _ in $(seq 100); do
        [[ -S $XDG_RUNTIME_DIR/bus ]] && break
        kill -0 "$BUS_PID" 2>/dev/null || break
        sleep 0.05
    done
    [[ -S $XDG_RUNTIME_DIR/bus ]] || { echo "the session bus did not start:" >&2; cat "$work/bus.err" >&2; return 1; }
}
