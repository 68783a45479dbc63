#!/usr/bin/env bash
# The game on a Wayland compositor: a headless Weston of its own, no X display.
#   wayland_test.sh <scenario> <krombat> <toplevels module> <picture-check> <source> <app id> <artifacts>
# window:     one window shows, titled КРОМБАТ and known by the desktop entry's
#             id; its client area is drawn 1:1 inside the frame, the player's
#             figure and the cross at their places; the compositor's close
#             request ends the program with 0 and nothing said.
# error_box:  with no pictures, the error box shows beside the window (it does
#             not hold the window back); the close request ends the program
#             with 0.
# The screen goes to artifacts/wayland-<scenario>.png.
set -euo pipefail
scenario=$1 program=$2 module=$3 checker=$4 source=$5 app_id=$6 artifacts=$7
. "$(dirname "$0")/../window/lib.sh"
stored=$source/battle/form_pictures
if [[ $scenario == error_box ]]; then
    # a copy of the program beside an empty picture folder
    copy_program "$program" "$work/tree"
    mkdir -p "$work/tree/share/krombat/pics"
    program=$work/tree/bin/krombat
fi
pics=$(dirname "$program")/../share/krombat/pics

# --- the compositor, with its own runtime folder and socket
export XDG_RUNTIME_DIR=$work/runtime
export XDG_CONFIG_HOME=$work/config # the game keeps its speed here, not in the real home
export XDG_DATA_HOME=$work/data     # and its record of battles
export XDG_STATE_HOME=$work/state   # and a battle left mid-way
mkdir -m 0700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_SOCKET QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING
export WAYLAND_DISPLAY=krombat-test QT_QPA_PLATFORM=wayland
log=$work/weston.log
# no fades: a screenshot taken while the screen or a window still fades in
# reads every colour a little darker
cat >"$work/weston.ini" <<'INI'
[shell]
startup-animation=none
animation=none
close-animation=none
focus-animation=none
INI
# pixman draws the frames the screenshots read; --debug lets weston-screenshooter in
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --idle-time=0 \
    --socket="$WAYLAND_DISPLAY" --debug --modules="$module" --config="$work/weston.ini" >"$log" 2>&1 &
weston_pid=$!
# what the module saw is kept in the test's output, for a failure
cleanup_steps+=('grep -a krombat-toplevels "$log" >&2'
    'kill "$weston_pid" 2>/dev/null; wait "$weston_pid" 2>/dev/null')
for _ in $(seq 100); do [[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]] && break; sleep 0.05; done
[[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]] || fail "weston did not start: $(cat "$log")"

# shown: the report lines of the windows drawn so far
shown() { sed -nE 's/^krombat-toplevels: shown //p' "$log"; }
# wait_window <n>: waits for the n-th window drawn and sets id x y w h title
wait_window() {
    # a software compositor on a loaded machine can take many seconds
    for _ in $(seq 600); do (($(shown | wc -l) >= $1)) && break; sleep 0.1; done
    (($(shown | wc -l) >= $1)) || fail "no window number $1 was drawn in 60 s; weston said: $(cat "$log")"
    sleep 0.3 # a box opened with the window is drawn by now
    [[ $(shown | wc -l) -eq $1 ]] || fail "$(shown | wc -l) windows shown, not $1: $(shown)"
    read -r id x y w h title < <(shown | tail -n1 |
        sed -E 's/^app_id=(\S*) at (-?[0-9]+),(-?[0-9]+) size ([0-9]+)x([0-9]+) title=(.*)$/\1 \2 \3 \4 \5 \6/')
    [[ $title == КРОМБАТ ]] || fail "window $1 is titled '$title'"
    [[ $id == "$app_id" ]] || fail "window $1's app id is '$id', not the desktop entry's '$app_id'"
}
# screenshot: the screen into $shot
shot=$artifacts/wayland-$scenario.png
mkdir "$work/shots"
screenshot() {
    rm -f "$work"/shots/*
    (cd "$work/shots" && weston-screenshooter) || fail "weston-screenshooter failed"
    mv "$work"/shots/*.png "$shot"
}
# close_request: the compositor's close request to every window; waits until
# weston has sent it
close_request() {
    local before
    before=$(grep -c '^krombat-toplevels: close requested' "$log" || true)
    kill -USR2 "$weston_pid"
    for _ in $(seq 50); do
        (($(grep -c '^krombat-toplevels: close requested' "$log") > before)) && break
        sleep 0.1
    done
    (($(grep -c '^krombat-toplevels: close requested' "$log") > before)) ||
        fail "weston did not send the close request: $(grep -a krombat-toplevels "$log")"
}

(cd / && exec "$program") >"$work/game.log" 2>&1 &
game_pid=$!

if [[ $scenario == error_box ]]; then
    # the box does not hold the window back, so that the player can leave
    # from it: both show, the game's window and the smaller box
    wait_window 2
    screenshot
    sizes=$(shown | sed -E 's/.* size ([0-9]+)x([0-9]+) .*/\1/' | sort -n | tr '\n' ' ')
    read -r small big <<<"$sizes"
    ((small < 753 && big >= 753)) || fail "not the game's window and a smaller box, but widths $sizes ($shot)"
    close_request
    wait_exit 10
    ((status == 0)) || fail "the program ended with $status after the close request"
    echo "ok: the error box showed with the window ($title); both closed on request"
    exit 0
fi

# --- what the window shows: the ground's corner found on the screen is the
# client area's; inside the frame, with no more than a frame and the menu bar
# around it
wait_window 1
for _ in $(seq 30); do
    screenshot
    place=$("$checker" find "$shot" "$stored/ground.jpg" 40 40 2>/dev/null) && break
    sleep 0.1
done
[[ -n $place ]] || fail "the ground's top-left corner is not on the screen ($shot)"
read -r cx cy <<<"$place"
((cx >= x && cy >= y && cx + 753 <= x + w && cy + 537 <= y + h)) ||
    fail "the client area 753x537 at $cx,$cy is not inside the window $w x $h at $x,$y"
((w - 753 <= 20 && h - 537 <= 80)) || fail "the window is $w x $h, too big for a 753x537 client area"
"$checker" drawn "$shot" "$pics/staygun.bmp" "$cx" $((cy + 168)) 1 19 60 ||
    fail "the player's figure is not at 0,168 of the client area ($shot)"
"$checker" drawn "$shot" "$stored/cross.jpg" $((cx + 345)) $((cy + 384)) 1 21 22 ||
    fail "the cross is not at 345,384 of the client area ($shot)"

# --- the close request
close_request
wait_exit 10
((status == 0)) || fail "the program ended with $status after the close request"
# with no sound server here, the game says so once; nothing else
! grep -v '^krombat: no audio output' "$work/game.log" || fail "the program said something on Wayland"
echo "ok: a $w x $h window '$title' ($id) at $x,$y, client area at $cx,$cy; closed on request"
