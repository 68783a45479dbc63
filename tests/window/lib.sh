# Shared by the window tests: a virtual X display, the game's window on it,
# screenshots and pixel reads. Sourced by a script that has set
#   scenario  (a name for the screenshots) and artifacts (their folder).
# The script stops at the first failed command (set -euo pipefail is set here).
set -euo pipefail
mkdir -p "$artifacts"
work=$(mktemp -d)
xvfb_pid= game_pid=
cleanup_steps=() # commands a script adds, run at exit before the rest
cleanup() {
    for step in "${cleanup_steps[@]}"; do eval "$step" || true; done
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# fail MESSAGE: stops the test; the screen goes to $failure_shot when a script set one
fail() {
    echo "FAIL: $*" >&2
    [[ -n ${failure_shot:-} && -n $xvfb_pid ]] && import -window root "$failure_shot" 2>/dev/null &&
        echo "the screen at the failure: $failure_shot" >&2
    [[ -s $work/game.log ]] && { echo "--- the program said:" >&2; cat "$work/game.log" >&2; }
    exit 1
}

# start_display [WIDTHxHEIGHTxDEPTH]: a virtual screen (1024x768x24 unless
# told) on the first free display number, with no scaling asked of Qt.
start_display() {
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768x24}" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
    [[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$(head -n1 "$work/display")"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING
}

# start_game PROGRAM [ARGS...]: runs it in the background (game_pid, its output in game.log).
start_game() {
    "$@" >"$work/game.log" 2>&1 &
    game_pid=$!
}

geometry() { # prints: x y width height of a window
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
                            /^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print x, y, w, h}'
}

# find_window: the one window called КРОМБАТ (an error box would be a second)
# and its 753 x 537 client area just below the menu bar. Sets window, win_x,
# win_y, win_w, win_h, menu_h and cx, cy: the client area's corner on the screen.
find_window() {
    timeout 15 xdotool search --sync --onlyvisible --name '^КРОМБАТ$' >/dev/null || fail "no window named КРОМБАТ appeared"
    sleep 0.2 # let a box that opens with the window show up too
    local windows
    mapfile -t windows < <(xdotool search --onlyvisible --name '^КРОМБАТ$')
    [[ ${#windows[@]} -eq 1 ]] || fail "${#windows[@]} windows named КРОМБАТ: an error box opened?"
    window=${windows[0]}
    read -r win_x win_y win_w win_h < <(geometry "$window")
    local client
    client=$(xwininfo -children -id "$window" | awk '/ 753x537\+0\+[0-9]+ /{print $0}')
    [[ -n $client ]] || fail "no 753x537 client area in the window named КРОМБАТ (an error box?)"
    menu_h=$(sed -E 's/.* 753x537\+0\+([0-9]+) .*/\1/' <<<"$client")
    cx=$win_x cy=$((win_y + menu_h))
}

# screenshot NAME: the whole screen into $artifacts/window-<scenario>-NAME.png (kept in $shot)
screenshot() {
    shot="$artifacts/window-$scenario-$1.png"
    import -window root "$shot"
}

# pixel X Y: the colour at a point of the screen in $shot as "r g b"
pixel() {
    convert "$shot" -crop "1x1+$1+$2" -depth 8 -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}

# window_open: the program still runs and its window is still on the screen.
# A screenshot shows the window only if it is open after the shot was taken:
# a closed window leaves a black screen that would read as "nothing changed".
window_open() {
    [[ -n $game_pid && -n ${window:-} ]] && kill -0 "$game_pid" 2>/dev/null &&
        xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# wait_exit SECONDS: waits for the program to end; sets status (its exit code).
# Fails if it is still running after SECONDS.
wait_exit() {
    local steps=$(($1 * 20))
    for _ in $(seq "$steps"); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.05; done
    kill -0 "$game_pid" 2>/dev/null && fail "still running $1 s after being told to close"
    status=0
    wait "$game_pid" || status=$?
    game_pid=
}
