#!/usr/bin/env bash
# The game on a Wayland compositor: a headless Weston of its own, no X display.
#   wayland_test.sh <krombat> <toplevels module> <picture-check> <source> <app id> <artifacts>
# One window shows, titled КРОМБАТ and known by the desktop entry's id; its
# client area is drawn 1:1 inside the frame, the player's figure and the cross
# at their places; the compositor's close request ends the program with 0 and
# nothing said. The screen goes to artifacts/wayland.png.
set -euo pipefail
program=$1 module=$2 checker=$3 source=$4 app_id=$5 artifacts=$6
scenario=wayland
. "$(dirname "$0")/../window/lib.sh"
pics=$(dirname "$program")/../share/krombat/pics
stored=$source/battle/form_pictures

# --- the compositor, with its own runtime folder and socket
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_SOCKET QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING
export WAYLAND_DISPLAY=krombat-test QT_QPA_PLATFORM=wayland
log=$work/weston.log
# pixman draws the frames the screenshots read; --debug lets weston-screenshooter in
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --idle-time=0 \
    --socket="$WAYLAND_DISPLAY" --debug --modules="$module" >"$log" 2>&1 &
weston_pid=$!
cleanup_steps+=('kill "$weston_pid" 2>/dev/null; wait "$weston_pid" 2>/dev/null')
for _ in $(seq 100); do [[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]] && break; sleep 0.05; done
[[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]] || fail "weston did not start: $(cat "$log")"

# shown: the report lines of the windows drawn so far
shown() { sed -nE 's/^krombat-toplevels: shown //p' "$log"; }

# --- the window
(cd / && exec "$program") >"$work/game.log" 2>&1 &
game_pid=$!
for _ in $(seq 150); do [[ -n $(shown) ]] && break; sleep 0.1; done
[[ -n $(shown) ]] || fail "no window was drawn in 15 s; weston said: $(cat "$log")"
sleep 0.3 # a box opened with the window is drawn by now
[[ $(shown | wc -l) -eq 1 ]] || fail "$(shown | wc -l) windows shown, not one (an error box?): $(shown)"
read -r id x y w h title < <(shown | sed -E 's/^app_id=(\S*) at (-?[0-9]+),(-?[0-9]+) size ([0-9]+)x([0-9]+) title=(.*)$/\1 \2 \3 \4 \5 \6/')
[[ $title == КРОМБАТ ]] || fail "the window is titled '$title'"
[[ $id == "$app_id" ]] || fail "the window's app id is '$id', not the desktop entry's '$app_id'"

# --- what it shows: the ground's corner found on the screen is the client
# area's; inside the frame, with no more than a frame and the menu bar around it
shot=$artifacts/wayland.png
mkdir "$work/shots"
for _ in $(seq 30); do
    rm -f "$work"/shots/*
    (cd "$work/shots" && weston-screenshooter) || fail "weston-screenshooter failed"
    mv "$work"/shots/*.png "$shot"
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
kill -USR2 "$weston_pid"
wait_exit 5
((status == 0)) || fail "the program ended with $status after the close request"
[[ ! -s $work/game.log ]] || fail "the program said something on Wayland"
echo "ok: a $w x $h window '$title' ($id) at $x,$y, client area at $cx,$cy; closed on request"
