#!/usr/bin/env bash
# Records, for every scenario of the window's input test, the events Qt on
# X11 hands to the game's widgets, into this folder's <scenario>.events. Run
# by hand after a change of Qt or of the gestures; the replay tests read the
# files that are committed.
#   tests/recorded/record_gestures.sh <build folder> [scenario...]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "${1:?the build folder}" && pwd)
shift
scenarios=("$@")
((${#scenarios[@]})) || scenarios=(held_key panel_keys battlefield_click return_on_done escape_on_panel return_in_edit quick_clicks
    right_double_press box_mid_press press_on_nothing focus_lost_mid_hold escape_out_of_menu alt_alone
    other_button_off keys_together layout_keys box_keys_back panel_takes_keys)
for scenario in "${scenarios[@]}"; do
    bash "$here/../window/input_test.sh" "$scenario" "$build/bin/krombat" "$here/../../battle/form_pictures/ground.jpg" \
        "$build/artifacts/recording" "$build/tests/recorded/krombat-recorder" "$here"
done
