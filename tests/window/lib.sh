# Shared by the window tests: a virtual X display, the game's window on it,
# screenshots and pixel reads. Sourced by a script that has set
#   scenario  (a name for the screenshots) and artifacts (their folder).
# The script stops at the first failed command (set -euo pipefail is set here).
set -euo pipefail
mkdir -p "$artifacts"
work=$(mktemp -d)
# the game keeps its speed and its record of battles here: each test starts
# from none and leaves none behind
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_STATE_HOME=$work/state
# the game speaks the language of the player's list; these tests read its Russian words
export LANGUAGE=${LANGUAGE:-ru}
xvfb_pid= game_pid= bus_pid= wm_pid=
cleanup_steps=() # commands a script adds, run at exit before the rest
# kill_tree PID: the process and every process it started
kill_tree() {
    local child
    for child in $(ps -o pid= --ppid "$1"); do kill_tree "$child"; done
    kill "$1" 2>/dev/null || true
}
cleanup() {
    for step in "${cleanup_steps[@]}"; do eval "$step" || true; done
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
    [[ -n $wm_pid ]] && kill "$wm_pid" 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    [[ -n $bus_pid ]] && kill_tree "$bus_pid" # with the accessibility bus it started
    rm -rf "$work"
}
trap cleanup EXIT
# fail MESSAGE: stops the test; the screen goes to $failure_shot when a script set one
fail() {
    echo "FAIL: $*" >&2
    [[ -n ${failure_shot:-} && -n $xvfb_pid ]] && import -window root "$failure_shot" 2>/dev/null &&
        echo "the screen at the failure: $failure_shot" >&2
    [[ -s $work/game.log ]] && { echo "--- the program said:" >&2; cat "$work/game.log" >&2; }
    [[ -s $work/xvfb.log ]] && { echo "--- the X server said:" >&2; cat "$work/xvfb.log" >&2; }
    exit 1
}

# start_display [WIDTHxHEIGHTxDEPTH]: a virtual screen (1024x768x24 unless
# told) on the first free display number, with no scaling asked of Qt.
# -noreset: by default the server starts afresh whenever its last client
# leaves, which undoes a keyboard layout just set and refuses whoever
# connects meanwhile (a window manager started next, say).
start_display() {
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768x24}" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
    [[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$(head -n1 "$work/display")"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING
    start_bus
}

# start_bus: a D-Bus session of the test's own, on which the game shows its
# menu and controls to AT-SPI, as to a screen reader (a11y.py reads them)
start_bus() {
    dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$work/bus" || fail "no D-Bus session"
    export DBUS_SESSION_BUS_ADDRESS
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$work/bus")
    bus_pid=$(sed -n 2p "$work/bus")
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# a11y where [--wait S] ROLE NAME ...: "x y w h" of a control found by name (a11y.py)
a11y() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/a11y.py" "$@"; }

# click_named ROLE NAME [ROLE NAME ...]: a real click in the middle of the
# control of that role and name (the last pair), once it shows
click_named() {
    local x y w h
    read -r x y w h < <(a11y where --wait 15 "$@") ||
        fail "no $(printf '%s ' "$@")shown ($(a11y tree 2>&1 | tr '\n' ';'))"
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
}

# start_window_manager: openbox on the display, ready once it has claimed the screen
start_window_manager() {
    openbox --sm-disable >"$work/wm.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
    fail "openbox did not start: $(cat "$work/wm.log")"
}

# start_game PROGRAM [ARGS...]: runs it in the background (game_pid, its output in game.log).
start_game() {
    "$@" >"$work/game.log" 2>&1 &
    game_pid=$!
}

# copy_program PROGRAM PREFIX: the program as PREFIX/bin/krombat with its sound
# module beside it as once installed (PREFIX/lib/krombat/modules/); pictures are the caller's
copy_program() {
    mkdir -p "$2/bin" "$2/lib/krombat/modules"
    cp "$1" "$2/bin/krombat"
    cp "$(dirname "$1")/../lib/krombat/modules/krombat-sound.so" "$2/lib/krombat/modules/"
}

geometry() { # prints: x y width height of a window
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
                            /^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print x, y, w, h}'
}

# find_window: the one window called КРОМБАТ (or $window_name: Krombat in English; an error box would be a second)
# and its 753 x 537 client area just below the menu bar. Sets window, win_x,
# win_y, win_w, win_h, menu_h and cx, cy: the client area's corner on the screen.
find_window() {
    local name=${window_name:-КРОМБАТ}
    timeout 15 xdotool search --sync --onlyvisible --name "^$name\$" >/dev/null || fail "no window named $name appeared"
    sleep 0.2 # let a box that opens with the window show up too
    local windows
    mapfile -t windows < <(xdotool search --onlyvisible --name "^$name\$")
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
