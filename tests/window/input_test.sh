#!/usr/bin/env bash
# Input as X really delivers it to the game: held keys, the keyboard focus
# on the speed panel, quick second presses, a box that opens under a held
# button. XTEST only (xdotool without --window), checked on screenshots.
#   input_test.sh <scenario> <krombat> <ground picture> <artifacts> [<recorder> <recordings folder>]
# With a recorder, the game is played by it instead and every event Qt hands
# to the game's widgets goes to <recordings folder>/<scenario>.events
# (record_gestures.sh does that for every scenario).
# held_key:           an arrow key held for two seconds is one step
# panel_keys:         keys typed into the speed panel's controls never walk
# battlefield_click:  a click on the battlefield leaves the focus in the panel
# return_on_done:     Tab from the edit box reaches "Готово"; Return presses it
# escape_on_panel:    Escape from a control of the speed panel closes it and
#                     applies nothing: no speed kept, "Нормально" selected
#                     again; the arrow keys walk at once
# return_in_edit:     Return in the edit box is "Готово": text that is no
#                     number brings the error box and leaves the panel open,
#                     a number is applied and kept; the arrow keys walk at once
# help_escape:        "Как играть" (F1) closed by Escape with no window
#                     manager, the pointer beside the game's window: the
#                     arrow keys walk at once, without a click
# box_escape:         an error box closed by Escape with no window manager,
#                     the pointer beside the game's window: the arrow keys
#                     walk at once, without a click
# quick_clicks:       a quick click on the next element is a click of its own
#                     (on the weapons; on the cross it comes during the step
#                     and is refused); a quick second click on the same arrow is none
# right_double_press: a quick second right press on "ХОД" still presses it
# box_mid_press:      a press on "ХОД" whose pressed look cannot be read:
#                     no box under the held button; released, the turn ends
#                     and the box comes; closed, the next click goes where
#                     it is made (the cross, refused in Mudokop's turn)
# press_on_nothing:   a left press where no element lies captures nothing
# focus_lost_mid_hold: an arrow key held, released in another window: the
#                     next press in the game walks (with a window manager)
# escape_out_of_menu: a menu opened by the pointer, closed by Escape: the
#                     arrow keys walk at once
# alt_alone:          Alt alone gives the menu bar the keys, with its title
#                     highlighted; Escape gives them back
# menu_keys:          Alt+letter opens "Авторы" and "Опции", F10 "Игра"
#                     (on a Russian keyboard layout)
# other_button_off:   a right or a middle press on "ХОД" released off it
#                     leaves the button released
# keys_together:      1 held, Space pressed 70 ms later: Space acts at once
#                     (measures); Right held past its step, Up tapped: both step
# layout_keys:        Alt with the key of B opens "Игра" on the US layout;
#                     switched to the Russian one, the keys of F (А) and E (У)
#                     measure and end the turn (by X's key codes: their places)
# box_keys_back:      the key of X typed into the speed panel's box ("x", "ч"
#                     on the Russian layout), Return: the error box; Return
#                     closes it, the keys are the box's again with its text
#                     selected: 25 typed over it and Return keep the speed 25;
#                     not a point paid, no weapon taken, no turn ended
# panel_takes_keys:   the speed panel opened from the menu has the keys on its
#                     checked radio button: Down checks "Медленно"; Alt alone
#                     and a click on the battlefield give them back to it, not
#                     to the battle; Escape closes it and the arrows walk;
#                     opened again by Alt with the key of О, Up checks
#                     "Быстро", Tab visits the box, "Готово" and the checked
#                     button, Shift+Tab goes back to "Готово", Return keeps
#                     the speed 10; no key meant for the panel walks or pays;
#                     closed, the arrows walk
# Each of the last two also as <scenario>_wm (with openbox), <scenario>_ru
# (the Russian layout) and <scenario>_wm_ru; the others on the US layout.
scenario=$1 program=$2 ground=$3 artifacts=$4 recorder=${5:-} recordings=${6:-}
source "$(dirname "${BASH_SOURCE[0]}")/play_lib.sh"

readonly END_TURN="64 28 184 504"
readonly MINIGUN=424

# play [FOLDER]: the game, or the recorder, reading the pictures in FOLDER
# (the ones next to the program unless told)
play() {
    local pictures=${1:-$(dirname "$program")/../share/krombat/pics}
    if [[ -n $recorder ]]; then
        open_battle "$recorder" "$recordings/$scenario.events" "$pictures"
    elif [[ -n ${1:-} ]]; then
        # the program finds its pictures next to itself: a copy beside the folder
        copy_program "$program" "$work/tree"
        mkdir -p "$work/tree/share/krombat"
        ln -s "$pictures" "$work/tree/share/krombat/pics"
        open_battle "$work/tree/bin/krombat"
    else
        open_battle
    fi
}

# menu_bar_shot NAME: the menu bar now, in $shot
menu_bar_shot() {
    shot=$(printf '%s/window-%s-menubar-%s.png' "$artifacts" "$scenario" "$1")
    import -window root -crop "${win_w}x${menu_h}+$win_x+$win_y" +repage "$shot"
}
# keys_walk: the next Right walks the figure one step on from where it is
keys_walk() {
    settled 20 "before-$1" $PLAYER_STRIP
    local from
    from=$(player_left)
    press Right
    until_seen 15 "$1" "after $1 the arrow key walked the figure" player_at $((from + 12))
}

# open_panel: the speed panel from the menu, shown
open_panel() {
    choose_menu Опции Скорость
    until_seen 15 speed-panel "the speed panel" eval '[[ $(pixel 291 266) == "212 208 200" && $(pixel 466 201) == "212 208 200" ]]'
    panel_shot=$shot
}
panel_closed() { until_seen 15 panel-closed "the speed panel closed" eval 'same "$start_shot" "$shot" $PANEL'; }
# boxes N WHAT: waits until N windows named КРОМБАТ show (the game's and its error boxes)
boxes() {
    for _ in $(seq 300); do
        (($(xdotool search --onlyvisible --name '^КРОМБАТ$' | wc -l) == $1)) && return 0
        sleep 0.05
    done
    fail "$2"
}
# kept_speed: the speed line of the settings file, or nothing (the recorder keeps none)
readonly SETTINGS_FILE=$XDG_CONFIG_HOME/krombat/krombat.conf
kept_speed() { grep '^speed=' "$SETTINGS_FILE" 2>/dev/null || true; }
readonly RADIO_BUTTONS="20 70 318 204"
# stays NAME WHAT TEST...: once the screen has come to rest, TEST holds
stays() {
    local name=$1 what=$2
    shift 2
    settled 20 "$name" 753 537 0 0
    "$@" || fail "$what ($shot)"
}
unmoved() { player_at 0 && same "$start_shot" "$shot" $AP_READOUT; }
# what a screen reader is told: the checked radio buttons, and who has the keys ("ROLE NAME")
checked_radios() { a11y checked "radio button" | paste -sd,; }
keys_at() { a11y focused | paste -sd,; }
# until_told SECONDS WHAT PATTERN READING: until the reading (checked_radios,
# keys_at) matches the pattern
until_told() {
    local limit=$1 what=$2 pattern=$3 reading=$4 told
    local deadline=$(($(now) + limit * 1000000))
    while :; do
        told=$($reading 2>/dev/null) || told=
        # shellcheck disable=SC2053 # a pattern
        [[ $told == $pattern ]] && return 0
        (($(now) > deadline)) && fail "$what: the screen reader is told \"$told\" ($(a11y tree 2>&1 | tr '\n' ';'))"
        sleep 0.05
    done
}

# the variants of a scenario: _wm with openbox, _ru on the Russian layout
base=$scenario
case $scenario in
box_keys_back* | panel_takes_keys*)
    keyboard_layout=us
    if [[ $base == *_ru ]]; then keyboard_layout=ru base=${base%_ru}; fi
    if [[ $base == *_wm ]]; then window_manager=1 base=${base%_wm}; fi
    ;;
esac

case $base in
held_key)
    play
    point 200 100
    xdotool keydown Right
    sleep 2
    xdotool keyup Right
    until_seen 15 step "the figure 12 pixels to the right" player_at 12
    stays held "a held key walked the figure on to $(player_left)" player_at 12
    # released, the next press is a step of its own
    press Right
    until_seen 15 next-step "the figure 24 pixels to the right" player_at 24
    ;;

panel_keys)
    play
    open_panel
    click_named "text" "*" # into the edit box
    for key in Up Down Left Right Up; do press $key; done
    xdotool type 7
    until_seen 15 typed "the typed text in the edit box" eval '! same "$panel_shot" "$shot" $EDIT_BOX'
    click_named "radio button" "Нормально" # the arrows now move the choice between the radio buttons
    for key in Up Up Up Down Down Down Down Left Right Right; do press $key; done
    stays keys-kept "keys typed into the speed panel moved the figure or cost points" unmoved
    click_done
    panel_closed
    press Right
    until_seen 15 step "the figure 12 pixels to the right" player_at 12
    ;;

battlefield_click)
    play
    open_panel
    click_named "text" "*" # the edit box
    click 200 100 # the battlefield, outside the panel
    press Right
    press Up
    stays focus-kept "after a click on the battlefield the arrows walked the figure" unmoved
    click_done
    panel_closed
    press Right
    until_seen 15 step "the figure 12 pixels to the right" player_at 12
    ;;

return_on_done)
    play
    open_panel
    click_named "text" "*" # the edit box
    press Tab
    press Return
    panel_closed
    press Right
    until_seen 15 step "the figure 12 pixels to the right" player_at 12
    ;;

escape_on_panel)
    play
    open_panel
    first_panel=$panel_shot
    click_named "radio button" "Медленно" # the keys to the panel with it
    until_seen 15 slow "\"Медленно\" chosen" eval '! same "$first_panel" "$shot" $RADIO_BUTTONS'
    press Escape
    panel_closed
    keys_walk escape
    [[ -z $(kept_speed) ]] || fail "Escape applied a speed: $(kept_speed)"
    # the panel again: the choice of the speed in use, not the one dropped
    open_panel
    same "$first_panel" "$panel_shot" $RADIO_BUTTONS || fail "the panel opened again without \"Нормально\" ($panel_shot)"
    click_done
    panel_closed
    ;;

return_in_edit)
    play
    open_panel
    click_named "text" "*" # the edit box
    xdotool type abc
    until_seen 15 typed "the typed text in the edit box" eval '! same "$panel_shot" "$shot" $EDIT_BOX'
    press Return
    boxes 2 "Return on \"abc\" brought no error box"
    press Return # the box has the keys
    boxes 1 "the error box did not close"
    stays panel-kept "the panel closed on text that is no number" eval '! same "$start_shot" "$shot" $PANEL'
    [[ -z $(kept_speed) ]] || fail "text that is no number applied a speed: $(kept_speed)"
    click_named "text" "*"
    xdotool key ctrl+a BackSpace
    xdotool type 150
    until_seen 15 typed-number "150 in the edit box" eval '! same "$panel_shot" "$shot" $EDIT_BOX'
    press Return
    panel_closed
    if [[ -z $recorder ]]; then
        for _ in $(seq 300); do [[ $(kept_speed) == speed=150 ]] && break; sleep 0.05; done
        [[ $(kept_speed) == speed=150 ]] || fail "Return in the edit box kept no speed 150: $(kept_speed)"
    fi
    keys_walk return
    ;;

help_escape)
    play # no window manager: nobody but the game gives the keys back
    # the pointer beside the window: X would otherwise send the keys of a
    # window that has none to the one under the pointer
    xdotool mousemove 5 5
    press F1
    help=$(timeout 15 xdotool search --sync --onlyvisible --name '^Как играть$' | head -n1) ||
        fail "no window \"Как играть\" after F1"
    press Escape
    for _ in $(seq 300); do [[ -z $(xdotool search --onlyvisible --name '^Как играть$') ]] && break; sleep 0.05; done
    [[ -z $(xdotool search --onlyvisible --name '^Как играть$') ]] || fail "Escape left \"Как играть\" open"
    keys_walk help-closed
    ;;

box_escape)
    damaged=$work/pics
    cp -r "$(dirname "$program")/../share/krombat/pics" "$damaged"
    truncate -s 3000 "$damaged/an/go1p.bmp"
    play "$damaged"
    xdotool mousemove 5 5
    press Right
    boxes 2 "no error box for the damaged an/go1p.bmp"
    press Escape
    boxes 1 "Escape left the error box open"
    keys_walk box-closed
    ;;

quick_clicks)
    play
    point 200 100
    # the upper and the right arm of the cross touch: up, then right, 3 pixels
    # apart; the step up is walking when the click on the right arm comes, so
    # that one is refused and costs nothing
    xdotool mousemove $((cx + 378)) $((cy + 405)) click 1 mousemove $((cx + 381)) $((cy + 407)) click 1
    until_seen 15 up "the point paid for the step up" eval '! same "$start_shot" "$shot" $AP_READOUT'
    settled 20 steps-done $PLAYER_STRIP
    player_at 0 || fail "the click on the right arm walked during the step up: the figure at $(player_left) ($shot)"
    from=0
    # the same arrow twice, quickly: one step
    xdotool mousemove $((cx + 389)) $((cy + 412)) click 1 click 1
    until_seen 15 one-more "the step to the right" player_at $((from + 12))
    stays double-click "a quick second click on the same arrow was a second step" player_at $((from + 12))
    # the weapons: the minigun's look, then the plasma gun again, slowly
    click $MINIGUN 478
    until_seen 15 minigun "the minigun chosen" eval '! same "$start_shot" "$shot" $WEAPON_CAPTION'
    minigun_shot=$shot
    click_plasma_gun
    until_seen 15 plasma-gun "the plasma gun chosen" eval 'same "$start_shot" "$shot" $WEAPON_CAPTION'
    sleep 1 # past the double-click time of that click
    # the two guns lie 2 pixels apart: the plasma gun, then the minigun, quickly
    xdotool mousemove $((cx + 376)) $((cy + 478)) click 1 mousemove $((cx + 379)) $((cy + 478)) click 1
    until_seen 15 quick-minigun "the minigun chosen by the quick second click" \
        eval 'same "$minigun_shot" "$shot" $WEAPON_CAPTION'
    ;;

right_double_press)
    play
    point 216 518
    xdotool click 3 mousedown 3
    until_seen 15 pressed "the pressed look of ХОД under the second right press" \
        eval '! same "$start_shot" "$shot" $END_TURN'
    xdotool mouseup 3
    until_seen 15 released "the released look of ХОД" eval 'same "$start_shot" "$shot" $END_TURN'
    ;;

box_mid_press)
    damaged=$work/pics
    cp -r "$(dirname "$program")/../share/krombat/pics" "$damaged"
    rm "$damaged/turnon.gif"
    play "$damaged"
    mudokop_start=$(mudokop_left)
    point 216 518
    xdotool mousedown 1
    xdotool mouseup 1
    # the box: a second window of the game
    for _ in $(seq 100); do
        (($(xdotool search --onlyvisible --name '^КРОМБАТ$' | wc -l) == 2)) && break
        sleep 0.05
    done
    (($(xdotool search --onlyvisible --name '^КРОМБАТ$' | wc -l) == 2)) || fail "no error box for the missing turnon.gif"
    xdotool key Return
    for _ in $(seq 100); do
        (($(xdotool search --onlyvisible --name '^КРОМБАТ$' | wc -l) == 1)) && break
        sleep 0.05
    done
    (($(xdotool search --onlyvisible --name '^КРОМБАТ$' | wc -l) == 1)) || fail "the error box did not close"
    until_seen 15 mudokop-walks "the turn ended: Mudokop walks" eval '[[ $(mudokop_left) != "$mudokop_start" ]]'
    # the next click goes to the arrow it is made on: refused in his turn
    click_right_arrow
    settled 20 refused $PLAYER_STRIP
    player_at 0 || fail "a step in Mudokop's turn ($shot)"
    (($(xdotool search --onlyvisible --name '^КРОМБАТ$' | wc -l) == 1)) || fail "a click on the cross opened a box"
    ;;

press_on_nothing)
    play
    mudokop=$(mudokop_left)
    # the window's last two rows hold no element
    xdotool mousemove $((cx + 100)) $((cy + 536)) mousedown 1
    point $((mudokop + 10)) 200
    until_seen 15 hover-mudokop "the distance under the held pointer" eval '! same "$start_shot" "$shot" $DISTANCE'
    xdotool mouseup 1
    ;;

focus_lost_mid_hold)
    window_manager=1
    play
    # another program's window, beside the game's on the left
    xmessage -geometry +0+0 -name elsewhere ' другое окно ' &
    cleanup_steps+=("kill $! 2>/dev/null")
    elsewhere=$(timeout 15 xdotool search --sync --onlyvisible --classname elsewhere | head -n1)
    read -r other_x other_y _ _ < <(geometry "$elsewhere")
    click 200 100 # the game has the keyboard again
    xdotool keydown Right
    until_seen 15 step "the figure 12 pixels to the right" player_at 12
    # the other window takes the keyboard, and gets the release
    xdotool mousemove $((other_x + 5)) $((other_y + 5)) click 1
    sleep 0.3 # the key held a little longer, over there
    xdotool keyup Right
    click 200 100
    keys_walk back-in-the-game
    ;;

escape_out_of_menu)
    window_manager=1
    play
    menus_closed
    point 200 100
    click_named "menu item" "Авторы" # the title: its menu opens
    until_popups 1 "the menu did not open"
    press Escape
    until_popups 0 "Escape left the menu open"
    keys_walk escape
    ;;

alt_alone)
    window_manager=1
    play
    menus_closed
    menu_bar_shot before
    bar_before=$shot
    press alt
    deadline=$(($(now) + 15000000))
    while menu_bar_shot alt && same "$bar_before" "$shot" "$win_w" "$menu_h" 0 0; do
        (($(now) < deadline)) || fail "Alt gave the menu bar the keys unseen ($shot)"
        sleep 0.05
    done
    press Right # along the menu bar, not across the battlefield
    stays on-the-bar "with the menu bar holding the keys the arrow walked the figure" player_at 0
    (($(popups | grep -c .) == 0)) || fail "Right opened a menu"
    press Escape
    keys_walk escape
    ;;

menu_keys)
    window_manager=1 keyboard_layout=ru
    play
    menus_closed
    # the mnemonics are the active window's: wait until the window manager has made it so
    for _ in $(seq 300); do [[ $(xdotool getactivewindow 2>/dev/null) == "$window" ]] && break; sleep 0.05; done
    [[ $(xdotool getactivewindow 2>/dev/null) == "$window" ]] || fail "the game's window never became the active one"
    press alt+Cyrillic_a
    until_popups 1 "Alt+А opened no menu"
    press Return
    until_seen 15 credits "the credits after Alt+А and Return" eval '! same "$start_shot" "$shot" $CREDITS'
    press alt+Cyrillic_o
    until_popups 1 "Alt+О opened no menu"
    press Return
    until_seen 15 speed-panel "the speed panel after Alt+О and Return" \
        eval '[[ $(pixel 291 266) == "212 208 200" && $(pixel 466 201) == "212 208 200" ]]'
    click_done
    panel_closed
    press F10
    until_popups 1 "F10 opened no menu"
    press Up # round to "Выход", the last item of "Игра"
    press Return
    wait_exit 15
    [[ $status -eq 0 ]] || fail "the program ended with code $status"
    echo "ok: $scenario in $(seconds_since "$started") s"
    exit 0
    ;;

other_button_off)
    play
    for button in 3 2; do
        point 216 518
        xdotool mousedown $button
        until_seen 15 pressed-$button "the pressed look of ХОД under button $button" \
            eval '! same "$start_shot" "$shot" $END_TURN'
        point 300 400
        xdotool mouseup $button
        until_seen 15 released-$button "the released look of ХОД after button $button went up off it" \
            eval 'same "$start_shot" "$shot" $END_TURN'
    done
    ;;

keys_together)
    play
    point 200 100
    xdotool keydown 1
    sleep 0.07
    xdotool keydown space keyup 1 keyup space
    until_seen 15 measured "the distance measured by Space while 1 was down" eval '! same "$start_shot" "$shot" $DISTANCE'
    ! same "$start_shot" "$shot" $WEAPON_CAPTION || fail "1 switched no fire mode ($shot)"
    # held past its step (and X's repeat delay), Up tapped while Right stays down
    xdotool keydown Right
    sleep 1
    xdotool key Up
    sleep 0.3
    xdotool keyup Right
    # the figure above its old top: the step up was taken
    until_seen 15 both-steps "a step right and one up" eval 'player_at 12 && [[ $(figure 60 10 0 157) != none ]]'
    stays one-step-each "the held Right walked on to $(player_left)" player_at 12
    ;;

layout_keys)
    window_manager=1 keyboard_layout=us,ru
    play
    menus_closed
    for _ in $(seq 300); do [[ $(xdotool getactivewindow 2>/dev/null) == "$window" ]] && break; sleep 0.05; done
    point 200 100
    press alt+56 # B
    until_popups 1 "Alt+B opened no menu"
    press Escape
    until_popups 0 "Escape left the menu open"
    set_layouts ru,us
    press 41 # F, "А" now
    until_seen 15 measured "the distance measured by the key of F" eval '! same "$start_shot" "$shot" $DISTANCE'
    mudokop=$(mudokop_left)
    press 26 # E, "У" now
    until_seen 30 enemies-turn "Mudokop walking after the key of E" eval '[[ $(mudokop_left) != "$mudokop" ]]'
    ;;

box_keys_back)
    play
    open_panel
    click_named "text" "*" # the edit box
    press 53               # the key of X
    until_seen 15 typed "the typed letter in the edit box" eval '! same "$panel_shot" "$shot" $EDIT_BOX'
    press Return
    boxes 2 "Return on a letter brought no error box"
    press Return # the box has the keys
    boxes 1 "the error box did not close"
    until_told 15 "the keys back in the edit box after the error box" "text *" keys_at
    xdotool type 25 # over the selected letter
    press Return
    panel_closed
    if [[ -z $recorder ]]; then
        for _ in $(seq 300); do [[ $(kept_speed) == speed=25 ]] && break; sleep 0.05; done
        [[ $(kept_speed) == speed=25 ]] || fail "25 typed after the error box kept no speed 25: \"$(kept_speed)\""
    fi
    stays after-box "keys typed after the error box reached the battle" eval 'unmoved &&
        same "$start_shot" "$shot" $WEAPON_CAPTION && same "$start_shot" "$shot" $MUDOKOP_STRIP'
    keys_walk box-closed
    ;;

panel_takes_keys)
    play
    open_panel
    until_told 15 "the keys on the checked radio button of the panel just opened" "radio button ${said[normal]}" keys_at
    press Down
    until_told 15 "Down checked the button below" "${said[slow]}" checked_radios
    until_told 15 "the keys with the checked button" "radio button ${said[slow]}" keys_at
    press Down # the last button: nothing more
    # Alt alone gives the menu bar the keys; a click on the battlefield takes
    # them back, to the panel
    press alt
    until_told 15 "Alt gave the menu bar the keys" "menu bar *" keys_at
    click 200 100
    until_told 15 "the keys back on the panel after Alt and a click on the battlefield" "radio button ${said[slow]}" keys_at
    press Down
    stays down "arrows on the panel walked the figure or cost points" unmoved
    [[ $(checked_radios) == "${said[slow]}" ]] || fail "Down past the last button checked \"$(checked_radios)\""
    press Escape # from a radio button
    panel_closed
    [[ -z $(kept_speed) ]] || fail "Escape applied a speed: $(kept_speed)"
    keys_walk escape
    walked=$shot
    # opened again from the keys: Alt with the key of О ("Опции"), Return on its first item
    press alt+44
    press Return
    until_seen 15 speed-panel-by-keys "the speed panel opened by Alt and the key of О" \
        eval '[[ $(pixel 291 266) == "212 208 200" && $(pixel 466 201) == "212 208 200" ]]'
    until_told 15 "the keys on the button of the speed in use" "radio button ${said[normal]}" keys_at
    press Up
    until_told 15 "Up checked the button above" "${said[fast]}" checked_radios
    press Up # the first button: nothing more
    press Tab
    until_told 15 "Tab from the radio buttons to the edit box" "text *" keys_at
    press Tab
    until_told 15 "Tab from the edit box to \"${said[done]}\"" "push button ${said[done]}" keys_at
    press Tab
    until_told 15 "Tab from \"${said[done]}\" to the checked button" "radio button ${said[fast]}" keys_at
    press shift+Tab
    until_told 15 "Shift+Tab back to \"${said[done]}\"" "push button ${said[done]}" keys_at
    [[ $(checked_radios) == "${said[fast]}" ]] || fail "Tab checked \"$(checked_radios)\""
    press Return
    panel_closed
    if [[ -z $recorder ]]; then
        for _ in $(seq 300); do [[ $(kept_speed) == speed=10 ]] && break; sleep 0.05; done
        [[ $(kept_speed) == speed=10 ]] || fail "\"${said[done]}\" kept no speed 10 for \"${said[fast]}\": \"$(kept_speed)\""
    fi
    stays panel-done "keys meant for the panel walked the figure, cost points or ended the turn" \
        eval 'player_at 12 && same "$walked" "$shot" $AP_READOUT && same "$walked" "$shot" $MUDOKOP_STRIP'
    keys_walk done
    ;;

*) fail "no scenario $scenario" ;;
esac

snap end
echo "ok: $scenario in $(seconds_since "$started") s"
