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
# Every stage is kept as a screenshot of the client area:
# <artifacts>/window-<scenario>-<NN>-<stage>.png
scenario=$1 program=$2 ground=$3 artifacts=$4
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
rm -f "$artifacts/window-$scenario"-[0-9][0-9]-*.png

# ---- places on the client area ----
readonly AP_READOUT="30 18 201 469"     # action points, "10" at a turn's start
readonly MESSAGES="129 57 24 464"       # the message screen
readonly DISTANCE="40 18 593 452"       # distance to Mudokop
readonly CONDITION="100 14 593 472"     # Mudokop's condition
readonly WEAPON_CAPTION="230 18 258 516"
readonly CREDITS="690 44 8 16"
readonly BEASTS="150 90 540 320"
readonly PANEL="185 145 286 196"
readonly EDIT_BOX="121 21 318 268"
# the figures' heads and shoulders: clear of the speed panel, the shouts
# above the figures and a fallen figure, which lies 24 pixels lower
readonly PLAYER_STRIP="300 20 0 172"
readonly MUDOKOP_STRIP="453 20 300 172"

now() { echo "${EPOCHREALTIME/./}"; } # microseconds
started=$(now)
seconds_since() { printf '%d.%03d' $((($(now) - $1) / 1000000)) $(((($(now) - $1) / 1000) % 1000)); }

# ---- screenshots ----
stage=0
# snap NAME: the client area now, kept as the next stage's screenshot in $shot
snap() {
    stage=$((stage + 1))
    shot=$(printf '%s/window-%s-%02d-%s.png' "$artifacts" "$scenario" "$stage" "$1")
    import -window root -crop "753x537+$cx+$cy" +repage -quality 10 "$shot"
}
# peek: the client area now, in $shot, not kept
peek() {
    shot=$work/peek.png
    import -window root -crop "753x537+$cx+$cy" +repage -quality 10 "$shot"
}
keep() { # keep NAME: keeps the last peek as the next stage's screenshot
    stage=$((stage + 1))
    local kept
    kept=$(printf '%s/window-%s-%02d-%s.png' "$artifacts" "$scenario" "$stage" "$1")
    cp "$shot" "$kept"
    shot=$kept
}
# until_seen SECONDS NAME WHAT TEST...: screenshots until TEST passes on one
# (kept as NAME); fails with "WHAT" after SECONDS. TEST is run again for each
# screenshot: a test that names $shot must be quoted for eval.
until_seen() {
    local limit=$1 name=$2 what=$3
    shift 3
    local deadline=$(($(now) + limit * 1000000))
    while :; do
        peek
        if "$@"; then
            keep "$name"
            return 0
        fi
        if (($(now) > deadline)); then
            keep "$name-timeout"
            fail "$what: not seen within $limit s ($shot)"
        fi
        sleep 0.05
    done
}

# settled SECONDS NAME W H X Y: screenshots until two in a row, a quarter of a
# second or more apart, show the place alike (kept as NAME): whatever an
# input set going has come to rest, however slow the machine. Fails after
# SECONDS. What must not have happened is checked on that screenshot.
settled() {
    local limit=$1 name=$2
    shift 2
    local deadline=$(($(now) + limit * 1000000)) last=$work/settled.png
    peek
    while :; do
        cp "$shot" "$last"
        sleep 0.25
        peek
        if same "$last" "$shot" "$@"; then
            keep "$name"
            return 0
        fi
        (($(now) > deadline)) && { keep "$name-timeout"; fail "$name: still changing after $limit s ($shot)"; }
    done
}

# ---- reading a screenshot (places as "width height x y" on the client area) ----
# changed A B W H X Y: how many pixels of the place differ between two screenshots
changed() {
    compare -metric AE -extract "$3x$4+$5+$6" "$1" "$2" null: 2>&1 || true
}
same() { [[ $(changed "$@") == 0 ]]; }
# lime W H X Y: how many pixels of the place in $shot are bright green (text)
lime() {
    convert "$shot" -crop "$1x$2+$3+$4" +repage -fx 'g>200/255 && r<100/255' -format '%[fx:round(mean*w*h)]' info:
}
# figure W H X Y: the columns of the place in $shot that differ from the bare
# ground, as "first last" on the client area, or "none"
figure() {
    local box
    box=$(convert "$shot" -crop "$1x$2+$3+$4" +repage \( "$ground" -crop "$1x$2+$3+$4" +repage \) \
        -compose difference -composite -bordercolor black -border 1 -format '%@' info: 2>/dev/null)
    local w=${box%%x*} rest=${box#*+}
    local x=${rest%%+*}
    if ((w == 0)); then echo none; else echo "$((x - 1 + $3)) $((x - 2 + $3 + w))"; fi
}
player_left() { local f; f=$(figure $PLAYER_STRIP); echo "${f%% *}"; }
mudokop_left() { local f; f=$(figure $MUDOKOP_STRIP); echo "${f%% *}"; }
player_at() { [[ $(player_left) == "$1" ]]; }
drawn() { # the battle is on the screen: the player at his place, Mudokop and the panel
    [[ $(player_left) == "$1" && $(mudokop_left) != none && $(lime 20 14 233 469) -gt 10 ]]
}

# ---- a person's hands: client coordinates ----
point() { xdotool mousemove $((cx + $1)) $((cy + $2)); }
# A second click on the same spot soon after the first is a double click,
# which is no second click; like a person meaning two clicks, wait a little.
last_click_x=-100 last_click_y=-100 last_click_at=0
click() {
    if (($1 - last_click_x < 6 && last_click_x - $1 < 6 && $2 - last_click_y < 6 && last_click_y - $2 < 6)); then
        local wait=$((last_click_at + 800000 - $(now)))
        ((wait <= 0)) || sleep "$(printf '0.%06d' "$wait")"
    fi
    xdotool mousemove $((cx + $1)) $((cy + $2)) click 1
    last_click_x=$1 last_click_y=$2 last_click_at=$(now)
}
press() { xdotool key "$1"; }
# the cross: the middle of an arrow
click_right_arrow() { click 389 412; }
click_end_turn() { click 216 518; }
click_plasma_gun() { click 331 478; }
click_minigun() { click 424 478; }
click_done() { click 393 320; } # "Готово" on the speed panel

# set_speed fast|normal|slow|TEXT: chooses that radio button on the speed
# panel, or types TEXT into its edit box; then "Готово"
set_speed() {
    choose_menu 2
    until_seen 15 speed-panel "the speed panel" eval '[[ $(pixel 291 266) == "212 208 200" && $(pixel 466 201) == "212 208 200" ]]'
    local panel_shot=$shot
    case $1 in
    fast | normal | slow)
        local row
        case $1 in fast) row=212 ;; normal) row=236 ;; slow) row=260 ;; esac
        click 325 $row
        until_seen 15 "$1" "the radio button \"$1\" chosen" eval '! same "$panel_shot" "$shot" 20 70 318 204'
        ;;
    *)
        click 378 278
        xdotool type "$1"
        until_seen 15 typed "the typed text in the edit box" eval '! same "$panel_shot" "$shot" $EDIT_BOX'
        ;;
    esac
    click_done
    until_seen 15 panel-closed "the speed panel closed" eval 'same "$start_shot" "$shot" $PANEL'
}

# choose_menu N: the N-th title of the menu bar (0: "Игра", 1: "Авторы",
# 2: "Опции"), found by its dark letters, then the only item of its menu
choose_menu() {
    local bar=$work/menubar.png
    import -window root -crop "${win_w}x${menu_h}+$win_x+$win_y" +repage "$bar"
    local titles
    mapfile -t titles < <(convert "$bar" -colorspace gray -threshold 50% -negate -scale "${win_w}x1!" -depth 8 txt:- |
        awk -F'[(,)]' 'NR > 1 && $3 + 0 > 0 {print $1 + 0}' |
        awk '{ if (n == 0 || $1 - last > 6) { if (n) print (first + last) / 2; first = $1; n++ } last = $1 }
             END { if (n) print (first + last) / 2 }')
    ((${#titles[@]} == 3)) || fail "the menu bar shows ${#titles[@]} titles, not 3 ($bar)"
    local before
    before=$(xdotool search --onlyvisible --classname krombat | sort)
    xdotool mousemove $((win_x + ${titles[$1]%.*})) $((win_y + menu_h / 2)) click 1
    local popup=
    for _ in $(seq 300); do
        popup=$(comm -13 <(echo "$before") <(xdotool search --onlyvisible --classname krombat | sort) | head -n1)
        [[ -n $popup ]] && break
        sleep 0.05
    done
    [[ -n $popup ]] || fail "menu $1 did not open"
    local pop_x pop_y
    read -r pop_x pop_y _ _ < <(geometry "$popup")
    xdotool mousemove $((pop_x + 20)) $((pop_y + 11))
    snap "menu-$1"
    xdotool click 1
    for _ in $(seq 300); do
        xdotool search --onlyvisible --classname krombat | grep -qx "$popup" || return 0
        sleep 0.05
    done
    fail "menu $1 stayed open"
}

# ---- the game ----
start_display
start_game "$program"
find_window
until_seen 30 start "the battle drawn" drawn 0
start_shot=$shot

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
    choose_menu 2
    until_seen 15 speed-panel "the speed panel" eval '[[ $(pixel 291 266) == "212 208 200" && $(pixel 466 201) == "212 208 200" ]]'
    panel_shot=$shot
    click 378 278 # into the edit box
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
    choose_menu 1
    until_seen 30 credits "the credits" eval '(($(lime $CREDITS) > 300))'
    until_seen 30 credits-gone "the credits gone" eval '(($(lime $CREDITS) == 0))'
    ;;

enemy_turn)
    # slow: the enemies' turn lasts long enough for the clicks below to land
    # inside it on a loaded machine too
    set_speed slow
    click_right_arrow
    until_seen 15 step "the figure 12 pixels to the right" player_at 12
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
    fall_seen=
    turn=1 shots=0
    while [[ -z $fall_seen ]]; do
        # the plasma gun, 5 points a shot, fired by a click on the player's own figure
        while ((ap >= 5)) && [[ -z $fall_seen ]]; do
            peek
            before=$work/before-shot.png
            cp "$shot" "$before"
            click $(($(player_left) + 14)) 185
            point 200 100
            clicked=$(now) shots=$((shots + 1)) ap=$((ap - 5))
            # the shot is over when its report is up; a report can read as the
            # one before, so a second and a half later, with the figure
            # standing as before, it is over too
            until_seen 20 "turn-$turn-shot-$shots" "the end of the shot" eval 'fallen || ! same "$before" "$shot" $MESSAGES ||
                { (($(now) - clicked > 1500000)) && same "$before" "$shot" 60 60 0 168; }'
            same "$before" "$shot" $AP_READOUT && fail "the shot cost no action points ($shot)"
        done
        [[ -n $fall_seen ]] && break
        ((turn < 10)) || fail "nobody fell in $turn turns"
        # the enemies' turn (its duel is watched at a slower speed in enemy_turn)
        click_end_turn
        until_seen 40 "turn-$turn-back" "the player's turn back" eval 'fallen || same "$start_shot" "$shot" $AP_READOUT'
        turn=$((turn + 1)) ap=10
    done
    [[ $(mudokop_left) == none ]] && echo "Mudokop fell in turn $turn after $shots shots" ||
        echo "the player fell in turn $turn"
    keep fall

    # the window closes by itself after the fall (3 s on virtual time), and
    # the program ends with code 0
    wait_exit 30
    [[ $status -eq 0 ]] || fail "the program ended with code $status"
    echo "ok: $scenario in $(seconds_since "$started") s"
    exit 0
    ;;

*) fail "no scenario $scenario" ;;
esac

snap end
echo "ok: $scenario in $(seconds_since "$started") s"
