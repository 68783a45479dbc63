#!/usr/bin/env bash
# "Сложность" in the real window, played with XTEST clicks on controls found
# by their accessible names.
#   level_test.sh <scenario> <krombat> <ground picture> <artifacts folder>
# hard_own_figure:   "Трудная" chosen in the menu, then a new battle (Ctrl+N):
#                    a click on the player's own figure, Mudokop 56 steps away,
#                    measures him and fires no shot: no action points paid
# normal_own_figure: at "Обычная", the first run's level, the same click fires
#                    at him from there: the points paid, the report shown
# Every stage is kept as a screenshot: <artifacts>/window-<scenario>-<NN>-<stage>.png
scenario=$1 program=$2 ground=$3 artifacts=$4
source "$(dirname "${BASH_SOURCE[0]}")/play_lib.sh"
open_battle

# choose_level NAME: "Опции" → "Сложность" → NAME, by the pointer
choose_level() {
    click_named "menu item" "Опции"
    local x y w h
    read -r x y w h < <(a11y where --wait 15 "menu item" "Опции" "menu item" "Сложность") ||
        fail "the menu \"Опции\" did not show \"Сложность\" ($(a11y tree 2>&1 | tr '\n' ';'))"
    xdotool mousemove $((x + w / 2)) $((y + h / 2))
    read -r x y w h < <(a11y where --wait 15 "menu item" "Сложность" "menu item" "$1") ||
        fail "the menu \"Сложность\" did not show \"$1\" ($(a11y tree 2>&1 | tr '\n' ';'))"
    # along the item first, so the submenu stays open on the way
    xdotool mousemove $((x + 4)) $((y + h / 2))
    xdotool mousemove $((x + w / 2)) $((y + h / 2))
    snap "menu-$1"
    xdotool click 1
    for _ in $(seq 300); do
        a11y where "menu item" "Опции" "menu item" "Сложность" >/dev/null || return 0
        sleep 0.05
    done
    fail "the menu \"Опции\" stayed open"
}

case $scenario in
hard_own_figure)
    choose_level "Трудная"
    until_seen 15 level-chosen "the level's note on the message screen" eval '(($(lime $MESSAGES) > 100))'
    for _ in $(seq 100); do
        grep -qx difficulty=hard "$XDG_CONFIG_HOME/krombat/krombat.conf" 2>/dev/null && break
        sleep 0.05
    done
    grep -qx difficulty=hard "$XDG_CONFIG_HOME/krombat/krombat.conf" || fail "\"Трудная\" was not kept"
    press ctrl+n
    until_seen 15 new-battle "a new battle: the message screen blank" eval '(($(lime $MESSAGES) == 0))'
    same "$start_shot" "$shot" $AP_READOUT || fail "the new battle has not 10 points ($shot)"

    click_player
    # taken: the click measures him first (the readout shows his distance), or it paid for a shot
    until_seen 15 taken "the click taken" eval '! same "$start_shot" "$shot" $DISTANCE || ! same "$start_shot" "$shot" $AP_READOUT'
    same "$start_shot" "$shot" $AP_READOUT || fail "the click on the own figure paid action points ($shot)"
    same "$start_shot" "$shot" $DISTANCE && fail "the click did not measure Mudokop ($shot)"
    settled 10 after-click 753 537 0 0
    same "$start_shot" "$shot" $AP_READOUT || fail "the click on the own figure paid action points ($shot)"
    same "$start_shot" "$shot" $PLAYER_STRIP || fail "the own figure fired ($shot)"
    (($(lime $MESSAGES) == 0)) || fail "a report on the message screen: a shot hit ($shot)"
    ;;

normal_own_figure)
    click_player
    until_seen 15 report "a report on the message screen" eval '(($(lime $MESSAGES) > 100))'
    same "$start_shot" "$shot" $AP_READOUT && fail "the shot cost no action points ($shot)"
    same "$start_shot" "$shot" $DISTANCE || fail "the click measured the distance ($shot)"
    ;;

*) fail "no scenario $scenario" ;;
esac
echo "$scenario: passed"
