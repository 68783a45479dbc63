#!/usr/bin/env bash
# The game's real window on a virtual X display.
#   window_test.sh menu_exit|close_request <krombat> <send-close-request> <artifacts folder>
# menu_exit: the client area is 753 x 537 under the menu bar, the window is
# centred and drawn, and "Игра" -> "Выход" ends the program with code 0.
# close_request: a close request from the window system ends it with code 0.
set -euo pipefail
scenario=$1 program=$2 closer=$3 artifacts=$4
mkdir -p "$artifacts"
work=$(mktemp -d)
xvfb_pid= game_pid=
cleanup() {
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [[ -s $work/game.log ]] && { echo "--- the program said:" >&2; cat "$work/game.log" >&2; }
    exit 1
}

# a virtual screen on the first free display number
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
[[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

"$program" >"$work/game.log" 2>&1 &
game_pid=$!

# the main window: the one window called КРОМБАТ (an error box would be a second)
timeout 15 xdotool search --sync --onlyvisible --name '^КРОМБАТ$' >/dev/null || fail "no window named КРОМБАТ appeared"
sleep 0.2 # let a box that opens with the window show up too
mapfile -t windows < <(xdotool search --onlyvisible --name '^КРОМБАТ$')
[[ ${#windows[@]} -eq 1 ]] || fail "${#windows[@]} windows named КРОМБАТ: an error box opened?"
window=${windows[0]}

geometry() { # prints: x y width height of a window
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
                            /^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print x, y, w, h}'
}
read -r win_x win_y win_w win_h < <(geometry "$window")

# pixel X Y: the colour at a point of the screen as "r g b"
pixel() {
    convert "$shot" -crop "1x1+$1+$2" -depth 8 -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}
screenshot() {
    shot="$artifacts/window-$scenario-$1.png"
    import -window root "$shot"
}

# the client area is a window of its own, just below the menu bar
client=$(xwininfo -children -id "$window" | awk '/ 753x537\+0\+[0-9]+ /{print $0}')
[[ -n $client ]] || fail "no 753x537 client area in the window named КРОМБАТ (an error box?)"
menu_h=$(sed -E 's/.* 753x537\+0\+([0-9]+) .*/\1/' <<<"$client")
[[ $win_w -eq 753 && $win_h -eq $((537 + menu_h)) ]] ||
    fail "window is ${win_w}x${win_h}, expected 753x$((537 + menu_h)) (menu bar $menu_h)"
((menu_h >= 15 && menu_h <= 40)) || fail "menu bar is $menu_h pixels high"
((win_x >= (1024 - win_w) / 2 - 1 && win_x <= (1024 - win_w) / 2 + 1)) || fail "not centred: x = $win_x"
((win_y >= (768 - win_h) / 2 - 1 && win_y <= (768 - win_h) / 2 + 1)) || fail "not centred: y = $win_y"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q "minimum size: $win_w by $win_h" <<<"$hints" && grep -q "maximum size: $win_w by $win_h" <<<"$hints" ||
    fail "the window can be resized: $hints"

if [[ $scenario == menu_exit ]]; then
    # drawn pictures: the ground and the control panel are not the black of the window
    cx=$win_x cy=$((win_y + menu_h))
    for _ in $(seq 30); do
        screenshot start
        [[ $(pixel $((cx + 100)) $((cy + 100))) != "0 0 0" && $(pixel $((cx + 700)) $((cy + 520))) != "0 0 0" ]] && break
        sleep 0.1
    done
    [[ $(pixel $((cx + 100)) $((cy + 100))) != "0 0 0" ]] || fail "the ground is not drawn ($shot)"
    [[ $(pixel $((cx + 700)) $((cy + 520))) != "0 0 0" ]] || fail "the control panel is not drawn ($shot)"
    [[ $(pixel $((win_x + 5)) $((win_y + menu_h / 2))) != "0 0 0" ]] || fail "the menu bar is not drawn ($shot)"

    # "Игра" is the first menu; its popup opens below it and "Выход" is its only item
    xdotool mousemove $((win_x + 20)) $((win_y + menu_h / 2)) click 1
    popup=
    for _ in $(seq 40); do
        popup=$(xdotool search --onlyvisible --classname krombat | grep -vx "$window" | head -n1 || true)
        [[ -n $popup ]] && break
        sleep 0.05
    done
    [[ -n $popup ]] || fail "the menu \"Игра\" did not open"
    read -r pop_x pop_y _ _ < <(geometry "$popup")
    ((pop_y >= win_y + menu_h - 2)) || fail "the menu opened at y = $pop_y, above the menu bar"
    screenshot menu
    xdotool mousemove $((pop_x + 20)) $((pop_y + 11)) click 1
else
    "$closer" "$window"
fi

# the program ends within a second, with code 0
for _ in $(seq 20); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$game_pid" 2>/dev/null && fail "still running a second after being told to close"
status=0
wait "$game_pid" || status=$?
game_pid=
[[ $status -eq 0 ]] || fail "the program ended with code $status"
echo "ok: $scenario"
