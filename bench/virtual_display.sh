# Sourced: starts Xvfb on a free display with a black root (-br), wide enough
# for the battle replay's three windows side by side, exports
# DISPLAY and XVFB_PID, and stops it when the calling script exits.
# Needs $work, a scratch folder of the caller.
start_virtual_display() {
    Xvfb -displayfd 3 -screen 0 2304x1024x24 -br -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [[ -s $work/display ]] && break
        sleep 0.1
    done
    [[ -s $work/display ]] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$(head -n1 "$work/display")"
    export XDG_RUNTIME_DIR="$work/xdg"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    trap 'kill "$XVFB_PID" 2>/dev/null; rm -rf "$work"' EXIT
}
