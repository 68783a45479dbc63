#!/usr/bin/env bash
# Playing the real window on a virtual X display, by pointer and keyboard
# only, and checking what the screen shows.
#   play_test.sh <scenario> <krombat> <ground picture> <artifacts folder>
# walk:               an arrow key moves the player's figure one step of 12 pixels
# shot:               a click on Mudokop out of range does nothing; a click on the
#                     player's own figure fires: a report, a new condition
# speed_and_credits:  the speed panel takes typed text and keeps the arrow keys
#                     from the figure until "Готово"; the credits come and go
# enemy_turn:         after "ХОД" the controls are dead, Mudokop walks, the
#                     beasts fight, and the controls come back with 10 points
# played_game:        a whole game to the fall of one side; the program ends
#                     with code 0 about 3 s after the fall
# help:               F1 and "Справка" open "Как играть" inside the window
#                     (<artifacts>/window-help-how-to-play.png); Escape closes it
# kept_speed:         a speed applied is written to the settings file, and the
#                     next run opens the speed panel with its button selected
# language_switch:    mid-battle (a report, the readout filled, the beasts' duel
#                     crying), "Язык" → the other language says the readout and
#                     the report again (LANGUAGE=ru: to English; LANGUAGE=en:
#                     to Russian); <artifacts>/window-language_switch-*-switched.png
# Every stage is kept as a screenshot of the client area:
# <artifacts>/window-<scenario>-<NN>-<stage>.png
scenario=$1 program=$2 ground=$3 artifacts=$4
source "$(dirname "${BASH_SOURCE[0]}")/play_lib.sh"
open_battle

case $scenario in
walk)
    # the pointer rests on the ground, away from the figures
    point 200 100
    press Right
    until_seen 15 step "the figure 12 pixels to the right" player_at 12
    # one press, one step: the figure stays there
    settled 10 after-step $PLAYER_STRIP
    player_at 12 || fail "one press moved the figure to $(player_left), not 12 ($shot)"
    same "$start_shot" "$shot" $AP_READOUT && fail "the action points readout did not change ($shot)"
    ;;

shot)
    read -r mudokop _ < <(figure $MUDOKOP_STRIP)
    read -r player _ < <(figure $PLAYER_STRIP)
    point $((mudokop + 10)) 200
    until_seen 15 hover-mudokop "the distance under the pointer" eval '! same "$start_shot" "$shot" $DISTANCE'
    hover_shot=$shot
    # 56 steps away, out of the plasma gun's range of 35: no shot, no cost
    click $((mudokop + 10)) 200
    settled 10 click-mudokop 753 537 0 0
    (($(lime $MESSAGES) == 0)) || fail "a report after clicking Mudokop out of range ($shot)"
    same "$start_shot" "$shot" $AP_READOUT || fail "a click on Mudokop out of range cost action points ($shot)"
    same "$start_shot" "$shot" $PLAYER_STRIP || fail "the player's figure moved or fired ($shot)"

    # the player's own figure fires from any distance
    click $((player + 14)) 190
    clicked=$(now)
    until_seen 15 report "a report on the message screen" eval '(($(lime $MESSAGES) > 100))'
    echo "report $(seconds_since "$clicked") s after the click"
    same "$start_shot" "$shot" $AP_READOUT && fail "the shot cost no action points ($shot)"

    # the pointer on the ground clears the readouts; on Mudokop it shows his new condition
    point 200 100
    until_seen 15 ground "the condition cleared" eval 'same "$start_shot" "$shot" $CONDITION'
    point $((mudokop + 10)) 200
    until_seen 15 hover-again "Mudokop's condition" eval '! same "$start_shot" "$shot" $CONDITION'
    same "$hover_shot" "$shot" $CONDITION && fail "Mudokop's condition is as before the hit ($shot)"
    ;;

speed_and_credits)
    choose_menu Опции Скорость
    until_seen 15 speed-panel "the speed panel" eval '[[ $(pixel 291 266) == "212 208 200" && $(pixel 466 201) == "212 208 200" ]]'
    panel_shot=$shot
    click_named "text" "*" # into the edit box
    xdotool type 150
    until_seen 15 typed "the typed text in the edit box" eval '! same "$panel_shot" "$shot" $EDIT_BOX'
    press Right # taken by the edit box
    settled 10 right-in-edit-box $PLAYER_STRIP
    player_at 0 || fail "an arrow key in the edit box moved the figure to $(player_left) ($shot)"
    same "$start_shot" "$shot" $AP_READOUT || fail "an arrow key in the edit box cost action points ($shot)"
    click_done
    until_seen 15 panel-closed "the speed panel closed" eval 'same "$start_shot" "$shot" $PANEL'
    press Right
    until_seen 15 step "the figure 12 pixels to the right" player_at 12

    # the credits come and go by themselves (their 5 s are checked on virtual time)
    choose_menu Авторы Авторы
    until_seen 30 credits "the credits" eval '(($(lime $CREDITS) > 300))'
    until_seen 30 credits-gone "the credits gone" eval '(($(lime $CREDITS) == 0))'
    ;;

enemy_turn)
    # slow: the enemies' turn lasts long enough for the clicks below to land
    # inside it on a loaded machine too
    set_speed slow
    click_right_arrow
    until_seen 15 step "the figure 12 pixels to the right" player_at 12
    # "ХОД" is refused while the step runs: its last frame, the stand picture, comes 250 ms on
    settled 20 step-done $PLAYER_STRIP
    step_shot=$shot # 9 action points left
    mudokop=$(mudokop_left)
    click_end_turn
    until_seen 15 mudokop-walks "Mudokop walking" eval '[[ $(mudokop_left) != none && $(mudokop_left) -lt $mudokop ]]'
    # his turn: the cross and the keys do nothing (the figure is still at 12
    # when the turn is back)
    click_right_arrow
    press Right
    until_seen 30 duel "the beasts fighting" eval '! same "$step_shot" "$shot" $BEASTS'
    player_at 12 || fail "the figure moved to $(player_left) during the enemies' turn ($shot)"
    until_seen 30 turn-back "the action points back to 10" eval 'same "$start_shot" "$shot" $AP_READOUT'
    player_at 12 || fail "the figure moved to $(player_left) during the enemies' turn ($shot)"
    # 55 steps away he walked all his 7 steps of 12 pixels
    walked=$((mudokop - $(mudokop_left)))
    ((walked == 84)) || fail "Mudokop walked $walked pixels, not 84 ($shot)"
    # the controls are back
    click_right_arrow
    until_seen 15 step-again "the figure 12 pixels further" player_at 24
    same "$start_shot" "$shot" $AP_READOUT && fail "the step cost no action points ($shot)"
    ;;

played_game)
    set_speed 1
    # walking: a key and the cross
    press Right
    until_seen 15 step-key "the figure 12 pixels to the right" player_at 12
    click_right_arrow
    until_seen 15 step-cross "the figure 24 pixels to the right" player_at 24
    ap=8
    # Mudokop's distance and condition under the pointer
    point $(($(mudokop_left) + 10)) 200
    until_seen 15 hover-mudokop "the distance under the pointer" eval '! same "$start_shot" "$shot" $DISTANCE'
    # the plasma gun's aimed shot and back, the minigun and back
    click_plasma_gun
    until_seen 15 aimed-shot "the aimed shot chosen" eval '! same "$start_shot" "$shot" $WEAPON_CAPTION'
    click_plasma_gun
    until_seen 15 plain-shot "the plain shot chosen" eval 'same "$start_shot" "$shot" $WEAPON_CAPTION'
    click_minigun
    until_seen 15 minigun "the minigun chosen" eval '! same "$start_shot" "$shot" $WEAPON_CAPTION'
    click_plasma_gun
    until_seen 15 plasma-gun "the plasma gun chosen" eval 'same "$start_shot" "$shot" $WEAPON_CAPTION'
    point 200 100

    # A fall: a figure's head and shoulders gone from its strip.
    fallen() {
        [[ $(player_left) == none || $(mudokop_left) == none ]] || return 1
        fall_seen=yes
    }
    # the window closed and the fall not seen yet: it is in the frames recorded before
    fall_recorded() { until_seen 5 fall "the fall" fallen; }
    fall_seen=
    turn=1 shots=0
    start_recording
    while [[ -z $fall_seen ]]; do
        # the plasma gun, 5 points a shot, fired by a click on the player's own figure
        while ((ap >= 5)) && [[ -z $fall_seen ]]; do
            peek || { fall_recorded; break; }
            before=$work/before-shot.png
            cp "$shot" "$before"
            click_player
            point 200 100
            clicked=$(now) shots=$((shots + 1)) ap=$((ap - 5))
            # the shot is over when its report is up; a report can read as the
            # one before, so a second and a half later, with the figure
            # standing as before, it is over too
            until_seen 20 "turn-$turn-shot-$shots" "the end of the shot" eval 'fallen || ! same "$before" "$shot" $MESSAGES ||
                { ((shot_at - clicked > 1500000)) && same "$before" "$shot" 60 60 0 168; }'
            same "$before" "$shot" $AP_READOUT && fail "the shot cost no action points ($shot)"
            [[ -n $window_closed && -z $fall_seen ]] && fall_recorded
        done
        [[ -n $fall_seen ]] && break
        ((turn < 10)) || fail "nobody fell in $turn turns"
        # the enemies' turn (its duel is watched at a slower speed in enemy_turn)
        click_end_turn
        until_seen 40 "turn-$turn-back" "the player's turn back" eval 'fallen || same "$start_shot" "$shot" $AP_READOUT'
        [[ -n $window_closed && -z $fall_seen ]] && fall_recorded
        turn=$((turn + 1)) ap=10
    done
    if [[ $(mudokop_left) == none ]]; then
        echo "Mudokop fell in turn $turn after $shots shots"
        counted=won
    else
        echo "the player fell in turn $turn"
        counted=lost
    fi
    keep fall
    # the record's line above the outcome: lime letters on the banner's black
    (($(lime 340 16 206 7) > 30)) || fail "no record's line over the outcome ($shot)"

    # the window closes by itself after the fall (3 s on virtual time), and
    # the program ends with code 0
    wait_exit 30
    [[ $status -eq 0 ]] || fail "the program ended with code $status"
    # the battle counted, at the first run's level, and kept
    record=$XDG_DATA_HOME/krombat/record.conf
    grep -qx "normal.$counted=1" "$record" || fail "the $counted battle is not in $record: $(cat "$record" 2>&1)"
    # the next run shows it in "Статистика": the row of "Обычная", its wins and losses
    start_game "$program"
    find_window
    until_seen 30 restart "the battle drawn again" drawn 0
    choose_menu Игра Статистика
    a11y where --wait 15 "table cell" "Обычная" >/dev/null || fail "no row \"Обычная\" in \"Статистика\""
    row=$(a11y tree | grep -A2 'table cell "Обычная"' | sed -n 's/.*table cell "\([^"]*\)".*/\1/p' | tr '\n' ' ')
    if [[ $counted == won ]]; then expected="Обычная 1 0 "; else expected="Обычная 0 1 "; fi
    [[ $row == "$expected" ]] || fail "\"Статистика\" shows \"$row\" for \"Обычная\", not \"$expected\""
    # Escape closes it (the window system's word: the screen reader's may lag behind)
    shown_statistics() { xdotool search --onlyvisible --name '^Статистика$' 2>/dev/null | head -n1; }
    [[ -n $(shown_statistics) ]] || fail "no window \"Статистика\" on the screen"
    press Escape
    for _ in $(seq 300); do [[ -z $(shown_statistics) ]] && break; sleep 0.05; done
    [[ -z $(shown_statistics) ]] || fail "\"Статистика\" still open after Escape"
    choose_menu Игра Выход
    wait_exit 15
    echo "ok: $scenario in $(seconds_since "$started") s"
    exit 0
    ;;

help)
    # shown_help: the dialog's window id, once it is up
    shown_help() { xdotool search --onlyvisible --name '^Как играть$' 2>/dev/null | head -n1; }
    wait_help() {
        local deadline=$(($(now) + 15000000))
        until help=$(shown_help) && [[ -n $help ]]; do
            (($(now) < deadline)) || { screenshot no-help; fail "no window \"Как играть\" after $1 ($shot)"; }
            sleep 0.05
        done
    }
    wait_help_gone() {
        local deadline=$(($(now) + 15000000))
        while [[ -n $(shown_help) ]]; do
            (($(now) < deadline)) || { screenshot help-stays; fail "\"Как играть\" still open after Escape ($shot)"; }
            sleep 0.05
        done
    }
    press F1
    wait_help F1
    read -r help_x help_y help_w help_h < <(geometry "$help")
    ((help_x >= win_x && help_y >= win_y && help_x + help_w <= win_x + win_w && help_y + help_h <= win_y + win_h)) ||
        fail "\"Как играть\" at ${help_w}x${help_h}+$help_x+$help_y is not inside the window at ${win_w}x${win_h}+$win_x+$win_y"
    # the text drawn: the top half of its page holds many colours (letters
    # smoothed on white), the window is kept with the battle under it
    shot=$artifacts/window-help-how-to-play.png
    deadline=$(($(now) + 15000000))
    until import -window root -crop "${win_w}x${win_h}+$win_x+$win_y" +repage "$shot" &&
        (($(convert "$shot" -crop "$((help_w - 40))x$((help_h / 2))+$((help_x - win_x + 20))+$((help_y - win_y + 20))" \
            -format '%k' info:) > 8)); do
        (($(now) < deadline)) || fail "\"Как играть\" shows no text ($shot)"
    done
    press Escape
    wait_help_gone
    choose_menu Справка "Как играть"
    wait_help '"Справка" → "Как играть"'
    press Escape
    wait_help_gone
    # the battle goes on: the keys are the figure's again
    press Right
    until_seen 15 step "the figure 12 pixels to the right" player_at 12
    ;;

kept_speed)
    settings=$XDG_CONFIG_HOME/krombat/krombat.conf
    [[ ! -e $settings ]] || fail "$settings is there before the game wrote it"
    set_speed slow
    for _ in $(seq 300); do grep -qx 'speed=200' "$settings" 2>/dev/null && break; sleep 0.05; done
    grep -qx 'speed=200' "$settings" || fail "\"Медленно\" was not kept: $(cat "$settings" 2>&1)"
    choose_menu Опции Скорость
    until_seen 15 slow-panel "the speed panel" eval '[[ $(pixel 291 266) == "212 208 200" && $(pixel 466 201) == "212 208 200" ]]'
    slow_panel=$shot
    click_done
    until_seen 15 panel-closed "the speed panel closed" eval 'same "$start_shot" "$shot" $PANEL'
    choose_menu Игра Выход
    wait_exit 15
    # the next run: the panel shows "Медленно" selected, as the last one left it
    start_game "$program"
    find_window
    until_seen 30 restart "the battle drawn again" drawn 0
    choose_menu Опции Скорость
    until_seen 15 kept-panel "\"Медленно\" selected as the last run left it" eval 'same "$slow_panel" "$shot" 20 70 318 204'
    ;;

language_switch)
    # slow, so that the duel's cries and shouts stand a while
    set_speed slow
    read -r mudokop _ < <(figure $MUDOKOP_STRIP)
    read -r player _ < <(figure $PLAYER_STRIP)
    click $((player + 14)) 190 # the player's own figure: a shot at Mudokop
    until_seen 30 report "a report on the message screen" eval '(($(lime $MESSAGES) > 100))'
    point $((mudokop + 10)) 200
    until_seen 15 readout "Mudokop's condition" eval '(($(lime $CONDITION) > 20))'
    click_end_turn
    # Mudokop has walked; the beasts' shouts and cries, red over them
    until_seen 60 duel "the beasts' duel" eval '(($(red $BEASTS) > 20))'
    before=$shot
    if [[ $LANGUAGE == en* ]]; then
        menus=(Options Language Русский Опции Скорость) window_name=КРОМБАТ
    else
        menus=(Опции Язык English Options Speed) window_name=Krombat
    fi
    click_named "menu item" "${menus[0]}"
    click_named "menu item" "${menus[0]}" "menu item" "${menus[1]}"
    click_named "menu item" "${menus[1]}" "menu item" "${menus[2]}"
    until_seen 15 "${menus[2]}-chosen" "the readout and the report said again" \
        eval '! same "$before" "$shot" $CONDITION && ! same "$before" "$shot" $MESSAGES'
    # looked at: the readout, the report, a cry or shout if the duel still cries
    until_seen 15 switched "a cry or a shout after the switch" eval '(($(red $BEASTS) > 20))'
    # the speed panel in its new words, the hint whole (looked at)
    choose_menu "${menus[3]}" "${menus[4]}"
    until_seen 15 speed-panel "the speed panel" eval '[[ $(pixel 291 266) == "212 208 200" ]]'
    press Escape
    ;;

*) fail "no scenario $scenario" ;;
esac

snap end
echo "ok: $scenario in $(seconds_since "$started") s"
