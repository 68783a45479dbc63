#!/usr/bin/env bash
# A hurried player in the real window: requests that come while something
# else runs. XTEST input only (xdotool without --window), checked on screenshots.
#   hurried_test.sh <scenario> <krombat> <ground picture> <artifacts>
# taps:           five presses of Right 0.1 s apart walk one step and pay one
#                 point: nine more steps are left in the turn
# second_shot:    a second click on the own figure 0.6 s after the first (no
#                 double click) is refused: one shot paid, five points left
# figure_in_turn: a click on the own figure right after "ХОД" fires nothing:
#                 Mudokop walks all his steps, the figure stands as before
# end_turn_after_fall: "ХОД" and the keys right after Mudokop's fall change
#                 nothing on the battlefield until the window closes by itself
scenario=$1 program=$2 ground=$3 artifacts=$4
source "$(dirname "${BASH_SOURCE[0]}")/play_lib.sh"
open_battle

# fires NAME: a click on the own figure starts a shot (its strip changes)
fires() {
    peek
    local before=$work/before-fire.png
    cp "$shot" "$before"
    click $(($(player_left) + 14)) 185
    until_seen 15 "$1" "the own figure firing" eval '! same "$before" "$shot" $PLAYER_STRIP'
}

# seen_within SECONDS CHECK...: whether the check holds on a screenshot within that time
seen_within() {
    local deadline=$(($(now) + $1 * 1000000))
    shift
    while peek; do
        "$@" && return 0
        (($(now) > deadline)) && return 1
    done
    return 1
}

case $scenario in
taps)
    # slow: a step takes 750 ms, so the five taps land inside the first
    set_speed slow
    point 200 100
    # one xdotool for the five, so a loaded machine keeps their rhythm
    xdotool key --delay 100 Right Right Right Right Right
    until_seen 15 walking "the figure moving" eval '! player_at 0'
    settled 10 after-taps $PLAYER_STRIP
    player_at 12 || fail "five quick taps moved the figure to $(player_left), not 12 ($shot)"
    # one point paid: nine steps are left, and no tenth
    # a press that lands in the step before it is refused and costs nothing,
    # so one that is not seen to walk is pressed again; reaching 120 and no
    # further shows that exactly nine were paid
    for x in 24 36 48 60 72 84 96 108 120; do
        for _ in 1 2 3 4 5; do
            press Right
            seen_within 3 player_at $x && break
        done
        until_seen 15 "step-$x" "the figure at $x" player_at $x
    done
    press Right
    settled 10 no-points-left $PLAYER_STRIP
    player_at 120 || fail "a step with no points left: the figure at $(player_left) ($shot)"
    ;;

second_shot)
    set_speed slow # a shot takes 1.8 s: the second click lands inside it
    read -r player _ < <(figure $PLAYER_STRIP)
    xdotool mousemove $((cx + player + 14)) $((cy + 185)) click 1
    sleep 0.6 # the second click of the hurried player, not a double click
    xdotool mousemove $((cx + player + 10)) $((cy + 190)) click 1
    until_seen 15 report "a report on the message screen" eval '(($(lime $MESSAGES) > 100))'
    point 200 100
    settled 15 shot-over $PLAYER_STRIP
    # five points are left for one more shot
    fires third-shot
    ;;

figure_in_turn)
    # a step first, so the readout tells the turn's return by its 10
    click_right_arrow
    until_seen 15 step "the figure 12 pixels to the right" player_at 12
    step_shot=$shot
    mudokop=$(mudokop_left)
    read -r player _ < <(figure $PLAYER_STRIP)
    click_end_turn
    xdotool mousemove $((cx + player + 14)) $((cy + 185)) click 1
    point 200 100
    until_seen 30 turn-back "the action points back to 10" eval 'same "$start_shot" "$shot" $AP_READOUT'
    settled 15 turn-over $MUDOKOP_STRIP
    walked=$((mudokop - $(mudokop_left)))
    ((walked == 84)) || fail "Mudokop walked $walked pixels, not all his 84 ($shot)"
    same "$step_shot" "$shot" $PLAYER_STRIP || fail "the own figure is not standing as before ($shot)"
    # the turn is the player's again: the own figure fires
    fires shot-in-own-turn
    ;;

end_turn_after_fall)
    # One shot a turn, and "ХОД" hammered from 0.3 s after the click to 0.9 s:
    # the shot hits at 0.43 s at this speed, so when it fells Mudokop the
    # clicks come after the fall, and otherwise one of them ends the turn.
    # He comes within his range only in the fourth turn, and five plasma shots
    # of at least 35 fell him, so he is the one who falls.
    set_speed 1
    point 200 100
    # the figures' rows, where a fallen Mudokop lies (the cries below and the
    # shouts above may still clear)
    readonly FIGURES="753 54 0 172"
    for turn in 1 2 3 4 5 6; do
        peek
        cp "$shot" "$work/before-shot.png"
        xdotool mousemove $((cx + $(player_left) + 14)) $((cy + 185)) click 1
        sleep 0.3 # the hurried player's rhythm: "ХОД" while the shot flies and after it
        for _ in 1 2 3 4 5 6 7; do
            xdotool mousemove $((cx + 216)) $((cy + 518)) click 1
            sleep 0.1
        done
        press Right
        point 200 100
        kill -0 "$game_pid" 2>/dev/null || fail "the window closed within 1 s of the shot: too slow a machine to judge"
        peek
        [[ $(mudokop_left) == none ]] && break
        until_seen 40 "turn-$turn-back" "the player's turn back" eval 'same "$start_shot" "$shot" $AP_READOUT'
    done
    keep fall
    [[ $(mudokop_left) == none ]] || fail "Mudokop still stands after six shots ($shot)"
    echo "Mudokop fell in turn $turn"
    # after the fall the turn did not pass: the player stands where he shot
    # from, unhurt, with the points the shot left (not a new turn's 10)
    same "$work/before-shot.png" "$shot" $PLAYER_STRIP || fail "the player moved after Mudokop's fall ($shot)"
    same "$work/before-shot.png" "$shot" 30 18 201 450 || fail "the player's hit points changed after Mudokop's fall ($shot)"
    same "$start_shot" "$shot" $AP_READOUT && fail "a new turn began after Mudokop's fall ($shot)"
    # the battlefield stays as the fall left it until the window closes by itself
    fall_shot=$shot
    while kill -0 "$game_pid" 2>/dev/null; do
        peek || break # closed: the window's own end, checked below
        if ! same "$fall_shot" "$shot" $FIGURES; then
            # unless the window is gone and the screenshot shows the bare screen
            xdotool search --onlyvisible --name '^КРОМБАТ$' >/dev/null || break
            keep moved-after-fall
            fail "a figure moved after Mudokop's fall ($shot)"
        fi
    done
    wait_exit 30
    [[ $status -eq 0 ]] || fail "the program ended with code $status"
    echo "ok: $scenario in $(seconds_since "$started") s"
    exit 0
    ;;

*) fail "no scenario $scenario" ;;
esac

snap end
echo "ok: $scenario in $(seconds_since "$started") s"
