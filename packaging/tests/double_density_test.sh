#!/usr/bin/env bash
# The game at twice the density (QT_SCALE_FACTOR=2).
#   double_density_test.sh <krombat> <source> <picture-check> <artifacts>
# The client area is 1506 x 1074 physical pixels; pictures are drawn at their
# places doubled, every picture pixel a 2 x 2 block of its exact colour (no
# smoothing); a click on the doubled place of the cross's right arrow walks
# the player one step to the right.
set -euo pipefail
program=$1 source=$2 checker=$3 artifacts=$4
. "$(dirname "$0")/screen.sh"
failure_shot=$artifacts/double-density-failed.png
pics=$(dirname "$program")/../share/krombat/pics
stored=$source/battle/form_pictures
shot=$artifacts/double-density.png

start_display 1920x1400x24
start_game_at "$program" 1506 1074 QT_SCALE_FACTOR=2
# drawn <picture> <logical x> <logical y> [<w> <h> [<px> <py>]]: on the last screenshot, doubled
drawn() {
    local picture=$1 x=$2 y=$3
    shift 3
    "$checker" drawn "$shot" "$picture" $((client_x + 2 * x)) $((client_y + 2 * y)) 2 "$@"
}

# the player's figure (a bitmap with see-through parts) at 0,168
wait_drawn "$shot" "$pics/staygun.bmp" "$client_x" $((client_y + 2 * 168)) 2 19 60 ||
    fail "the player's figure is not drawn doubled at 0,168 ($shot)"
# the cross at 345,384: its top-left corner, clear of the arrows, and the right arrow at 380,406
drawn "$stored/cross.jpg" 345 384 21 22 || fail "the cross is not drawn doubled pixel for pixel ($shot)"
drawn "$stored/arrow_right.bmp" 380 406 || fail "the right arrow is not drawn doubled pixel for pixel ($shot)"

# a click in the middle of the right arrow, in physical pixels
xdotool mousemove $((client_x + 2 * (380 + 9))) $((client_y + 2 * (406 + 6))) click 1
step=$artifacts/double-density-step.png
wait_drawn "$step" "$pics/staygun.bmp" $((client_x + 2 * 12)) $((client_y + 2 * 168)) 2 19 60 ||
    fail "the player did not step to 12,168 after a click on the right arrow ($step)"
shot=$step
! drawn "$pics/staygun.bmp" 0 168 19 60 2>/dev/null || fail "the player's figure is still at 0,168 ($step)"
stop_game
echo "ok: 1506x1074, pictures doubled pixel for pixel, the click walked the player"
