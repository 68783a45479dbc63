#!/usr/bin/env bash
# A whole battle in the real window with the keyboard alone (XTEST keys, the
# pointer never moved): arrows to come within range, Space and F to fire, 2
# and 1 to change weapons, Return and E to end the turn; the outcome banner
# over the field after the fall; Ctrl+N within its 3 s keeps the window open
# and the next battle is played.
# layouts, layouts_wm (with openbox): the keys by their place on the US and
# the Russian layout, switched mid-game: Alt with the key of B and И opens
# "Игра" on both; on the Russian one the keys of F (А), E (У), 1, 2 and
# Ctrl with the key of N (Т) do what F, E, 1, 2 and Ctrl+N do.
#   keyboard_test.sh keyboard_battle|layouts|layouts_wm <krombat> <ground picture> <artifacts folder>
# Every stage is kept as a screenshot: <artifacts>/window-keyboard_battle-<NN>-<stage>.png
scenario=$1 program=$2 ground=$3 artifacts=$4
source "$(dirname "${BASH_SOURCE[0]}")/play_lib.sh"

# the fastest speed and no sound, as a player would have left them: no mouse
# is needed to set them
mkdir -p "$XDG_CONFIG_HOME/krombat"
printf '[General]\nspeed=1\nsound=false\n' >"$XDG_CONFIG_HOME/krombat/krombat.conf"

readonly BANNER_BORDER="364 4 194 48" # the banner's lime top edge
# yellow_width: how wide the yellow letters of the banner's title are in $shot (0: none)
yellow_width() {
    local box
    box=$(convert "$shot" -crop "356x62+198+52" +repage -fx 'r>200/255 && g>200/255 && b<100/255' \
        -bordercolor black -border 1 -format '%@' info: 2>/dev/null)
    echo "${box%%x*}"
}
banner_shown() { (($(lime $BANNER_BORDER) > 1200 && $(yellow_width) > 60)); }
# banner_up: one pixel of the banner's border, read straight off the screen:
# quick enough to answer Ctrl+N well within the 3 s of a loaded machine
banner_up() {
    [[ $(import -window root -crop "1x1+$((cx + 196))+$((cy + 50))" -depth 8 txt:- 2>/dev/null | tail -n1) == *"(0,255,0)"* ]]
}
fallen() { [[ $(player_left) == none || $(mudokop_left) == none ]]; }

# One press, then what the player sees when it has been done.
step_right() {
    local from
    from=$(player_left)
    press Right
    until_seen 15 "step-to-$((from + 12))" "the figure 12 pixels further right" player_at $((from + 12))
}
# until_done SECONDS NAME WHAT TEST...: as until_seen, but a banner (a fall)
# ends the wait at once, with fell=yes
fell=
until_done() {
    local limit=$1 name=$2 what=$3
    shift 3
    local deadline=$(($(now) + limit * 1000000))
    while :; do
        if banner_up; then
            fell=yes
            return 0
        fi
        peek || fail "$what: the window closed"
        if "$@"; then
            keep "$name"
            return 0
        fi
        (($(now) > deadline)) && { keep "$name-timeout"; fail "$what: not seen within $limit s ($shot)"; }
    done
}
fire() { # fire KEY: a shot at Mudokop; over when its report is up or the figure stands again
    peek || fail "the window closed before the shot"
    local before=$work/before-shot.png fired
    cp "$shot" "$before"
    press "$1"
    fired=$(now)
    until_done 20 "turn-$turn-shot-$shots" "the end of the shot" eval '! same "$before" "$shot" $MESSAGES ||
        { (($(now) - fired > 1500000)) && same "$before" "$shot" 60 60 0 168; }'
    [[ -n $fell ]] || ! same "$before" "$shot" $AP_READOUT || fail "the shot by $1 cost no action points ($shot)"
}

new_battle_seen() { # new_battle_seen NAME: the figures at their places, the banner gone
    until_seen 15 "$1" "the new battle: the figures at their places, the banner gone" \
        eval 'drawn 0 && same "$start_shot" "$shot" 753 441 0 0'
}

if [[ $scenario == layouts* ]]; then
    [[ $scenario == layouts_wm ]] && window_manager=1
    # X's codes of the keys' places, which every layout shares. xdotool sends
    # a key named by its letter as that letter whatever layout is active (from
    # the group that has it, or a spare code it maps): a player's key is a place.
    readonly KEY_1=10 KEY_2=11 KEY_E=26 KEY_F=41 KEY_B=56 KEY_N=57
    # game_menu_opens KEYS WHAT: KEYS open "Игра" (its "Новая игра" shows); Escape closes it
    game_menu_opens() {
        menus_closed
        press "$1"
        until_popups 1 "$2 opened no menu"
        a11y where --wait 15 "menu item" "Игра" "menu item" "Новая игра" >/dev/null ||
            fail "$2 opened another menu than \"Игра\""
        snap "menu-by-$1"
        press Escape
        until_popups 0 "Escape left the menu open"
    }
    keyboard_layout=us,ru
    open_battle
    if [[ -n ${window_manager:-} ]]; then
        # the menus' keys are the active window's: wait until the window manager has made it so
        for _ in $(seq 300); do [[ $(xdotool getactivewindow 2>/dev/null) == "$window" ]] && break; sleep 0.05; done
    fi
    # the US layout active: Alt with the key where И lies
    game_menu_opens "alt+$KEY_B" "Alt+B on the US layout"

    # the player switches to the Russian layout
    set_layouts ru,us
    game_menu_opens "alt+$KEY_B" "Alt+И on the Russian layout"
    press $KEY_2
    until_seen 15 minigun "the minigun by the key of 2" eval '! same "$start_shot" "$shot" $WEAPON_CAPTION'
    press $KEY_1
    until_seen 15 plasma-gun "the plasma gun by the key of 1" eval 'same "$start_shot" "$shot" $WEAPON_CAPTION'
    # the key of F (А) measures the distance first, as the pointer on Mudokop does;
    # from 56 steps no shot goes off
    press $KEY_F
    until_seen 15 distance "the distance after the key of F" eval '! same "$start_shot" "$shot" $DISTANCE'
    stays_unpaid() { settled 20 "$1" $AP_READOUT && same "$start_shot" "$shot" $AP_READOUT; }
    stays_unpaid out-of-reach || fail "the key of F fired from out of reach ($shot)"
    # walk within reach, the key of E (У) ending the turns, then the key of F fires
    turn=1 shots=0 ap=10
    while ((shots == 0)); do
        while ((ap > 0)); do
            if (($(mudokop_left) - $(player_left) > 33 * 12)); then
                step_right
                ap=$((ap - 1))
            elif ((ap >= 5)); then
                shots=1
                fire $KEY_F
                break
            else
                break
            fi
        done
        [[ -z $fell ]] || fail "a figure fell before the test was done ($shot)"
        ((shots == 0)) || break
        ((turn < 5)) || fail "not within reach in $turn turns"
        press $KEY_E
        until_done 60 "turn-$turn-back" "the player's turn back after the key of E" \
            eval 'same "$start_shot" "$shot" $AP_READOUT'
        turn=$((turn + 1)) ap=10
    done
    # the Russian layout alone: Qt finds no Latin letter for Ctrl with the key of N (Т)
    set_layouts ru
    press "ctrl+$KEY_N"
    new_battle_seen new-battle
    snap end
    echo "ok: $scenario in $(seconds_since "$started") s"
    exit 0
fi
open_battle

# ---- the first battle: walk within range, fire, end the turn ----
# the minigun taken and given back by its keys
press 2
until_seen 15 minigun "the minigun by 2" eval '! same "$start_shot" "$shot" $WEAPON_CAPTION'
press 1
until_seen 15 plasma-gun "the plasma gun by 1" eval 'same "$start_shot" "$shot" $WEAPON_CAPTION'
turn=1 shots=0 ap=10
while [[ -z $fell ]]; do
    while ((ap > 0)) && [[ -z $fell ]]; do
        if fallen; then
            # the shot's report came with the fall, before the banner was caught
            until_done 15 "turn-$turn-fall" "the banner after a fall" false
            [[ -n $fell ]] || fail "a figure lies on the ground but no banner came ($shot)"
            break
        fi
        # 33 steps of 12 pixels: inside the plasma gun's 35 whatever his picture's margin
        if (($(mudokop_left) - $(player_left) > 33 * 12)); then
            step_right
            ap=$((ap - 1))
        elif ((ap >= 5)); then
            shots=$((shots + 1))
            # Space and F by turns
            if ((shots % 2)); then fire space; else fire f; fi
            ap=$((ap - 5))
        else
            break
        fi
    done
    [[ -n $fell ]] && break
    ((turn < 12)) || fail "nobody fell in $turn turns"
    # Return and E by turns
    if ((turn % 2)); then press Return; else press e; fi
    until_done 60 "turn-$turn-back" "the player's turn back" eval 'same "$start_shot" "$shot" $AP_READOUT'
    turn=$((turn + 1)) ap=10
done

# ---- the outcome over the field, then Ctrl+N before the window closes ----
banner_at=$(now)
snap banner
press ctrl+n
echo "Ctrl+N $(seconds_since "$banner_at") s after the banner was seen"
banner_shown || fail "no whole banner over the field ($shot)"
if [[ $(mudokop_left) == none ]]; then won=yes fallen_one=Mudokop; else won= fallen_one="the player"; fi
[[ $(player_left) == none || -n $won ]] || fail "a banner, but nobody lies on the ground ($shot)"
echo "$fallen_one fell in turn $turn after $shots shots"
width=$(yellow_width)
# "Поражение" is the wider word at the title's size
if [[ -n $won ]]; then ((width < 190)) || fail "a victory's banner is $width pixels wide: not \"Победа!\" ($shot)"
else ((width >= 190)) || fail "a defeat's banner is $width pixels wide: not \"Поражение\" ($shot)"; fi
new_battle_seen new-battle

# ---- the next battle: its first actions, by the keys again ----
press 2
until_seen 15 next-minigun "the minigun by 2" eval '! same "$start_shot" "$shot" $WEAPON_CAPTION'
press 1
until_seen 15 next-plasma-gun "the plasma gun by 1" eval 'same "$start_shot" "$shot" $WEAPON_CAPTION'
step_right
turn=next
press Return
until_seen 60 next-turn-back "the player's turn back in the next battle" eval 'same "$start_shot" "$shot" $AP_READOUT'
# the old battle's countdown is gone: the window outlives its 3 s
until (($(now) - banner_at > 4000000)); do
    peek || fail "the window closed after Ctrl+N"
done
kill -0 "$game_pid" 2>/dev/null || fail "the window closed after Ctrl+N"
snap end
echo "ok: $scenario in $(seconds_since "$started") s"
