#!/usr/bin/env bash
# Takes the README's screenshot: plays a few turns in the real window on a
# virtual X display, by pointer and keyboard like the window tests, and
# keeps the window with its menu bar in the middle of a plasma shot, with
# the distance and condition readouts, a report and a cry on the screen.
#   scripts/screenshot.sh <build folder> <output png>
# Every stage on the way is kept in <build folder>/artifacts/window-screenshot-*.png.
[[ $# -eq 2 ]] || { echo "usage: $0 <build folder> <output png>" >&2; exit 2; }
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
output=$(realpath -m "$2")
scenario=screenshot program=$build/bin/krombat artifacts=$build/artifacts
ground=$source_dir/battle/form_pictures/ground.jpg
source "$source_dir/tests/window/play_lib.sh"
failure_shot=$artifacts/window-$scenario-failure.png
rm -f "$failure_shot"

# walk N: N presses of the right arrow key, each step waited out
walk() {
    local i to
    for ((i = 0; i < $1; i++)); do
        to=$(($(player_left) + 12))
        press Right
        until_seen 5 "step-to-$to" "the figure at $to" player_at "$to"
        sleep 0.15 # the third tick puts the stand picture back
    done
}
# end_turn: "ХОД", then Mudokop's walk (and shot) and the beasts' duel, until
# the action points read 10 again (a turn is ended here with fewer)
end_turn() {
    click_end_turn
    until_seen 20 turn-back "the player's turn back" eval 'same "$start_shot" "$shot" $AP_READOUT'
}
# fire: the pointer on Mudokop (the distance shows), then a click on him
fire() {
    local x=$(($(mudokop_left) + 10))
    point "$x" 200
    until_seen 5 hover-mudokop "the distance under the pointer" eval '(($(lime $DISTANCE) > 10))'
    click "$x" 200
}

open_battle
set_speed fast
# 56 steps apart: ten steps, then Mudokop walks his seven, then four more
# bring him within the plasma gun's 35
walk 10
end_turn
walk 4
fire
until_seen 5 report "the report of the first hit" eval '(($(lime $MESSAGES) > 100))'
end_turn # he fires back from where he stands

# slow enough to catch a shot in flight: a hit, then a second shot while
# the first one's cry is still up
set_speed 199
grab() { import -window root -crop "${win_w}x${win_h}+$win_x+$win_y" +repage "$1"; }
read -r player _ < <(figure $PLAYER_STRIP)
shooter="80 60 $player $((168 + menu_h))" # the figure and its gun, on the grabbed window
grab "$work/standing.png"
peek
before=$work/before.png
cp "$shot" "$before"
fire
clicked=$(now)
# a report with the same number reads as the one before: then the time tells
until_seen 5 report-again "the report of the next hit" eval '! same "$before" "$shot" $MESSAGES || (($(now) - clicked > 2000000))'
click $(($(mudokop_left) + 10)) 200
# The window with its menu bar, grabbed a few times over the shot (its frames
# from 0.22 s to 1.3 s after the click at this speed); the grabs overlap, as one
# takes long on a busy machine. Kept: the one where the player's figure differs
# most from standing, the shot's brightest frame.
moments=(0.3 0.45 0.6 0.75 0.9 1.05) grabs=()
for at in "${moments[@]}"; do
    { sleep "$at"; grab "$work/grab-$at.png"; } &
    grabs+=($!)
done
wait "${grabs[@]}"
best= most=0
for at in "${moments[@]}"; do
    differ=$(changed "$work/standing.png" "$work/grab-$at.png" $shooter)
    ((${differ%.*} > most)) && best=$work/grab-$at.png most=${differ%.*}
done
[[ -n $best ]] || fail "no grab shows the player firing ($work/grab-*.png)"
cp "$best" "$artifacts/window-$scenario-taken.png"
# a palette of 128 colours, no dithering: flat colours and letters stay as
# they are, the ground's shading barely changes, and the file is half the size
convert "$best" -dither None -colors 128 -strip -define png:compression-level=9 "PNG8:$output"
echo "the window, ${win_w}x${win_h}, in $output ($(stat -c %s "$output") bytes, $(seconds_since "$started") s)"
